// kelvaro-xwd-to-png IN.xwd OUT.png: turns an X screen dump into a PNG
// ("-" reads the dump from standard input).

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>

#include "XwdImage.h"

int main(int argc, char** argv) {
    // A wrong argument count gives status 2; read, decode and write failures give 1.
    if (argc != 3) {
        std::cerr << "usage: kelvaro-xwd-to-png IN.xwd|- OUT.png\n";
        return 2;
    }
    const std::string in = argv[1];
    std::vector<std::uint8_t> bytes;
    // The name "-" reads the whole dump from standard input.
    if (in == "-") {
        bytes.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        // Binary mode keeps the dump's bytes unchanged.
        std::ifstream file(in, std::ios::binary);
        if (!file) {
            std::cerr << "kelvaro-xwd-to-png: cannot read " << in << "\n";
            return 1;
        }
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    kelvaro::screenshot::RgbImage image;
    std::string error;
    // The error text says which check in ReadXwd failed.
    if (!kelvaro::screenshot::ReadXwd(bytes, image, error)) {
        std::cerr << "kelvaro-xwd-to-png: " << in << ": " << error << "\n";
        return 1;
    }
    if (!kelvaro::screenshot::WritePng(image, argv[2])) {
        std::cerr << "kelvaro-xwd-to-png: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
