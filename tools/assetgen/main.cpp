// assetgen: draws the game's pictures and synthesizes its sounds.
//
//   assetgen FOLDER               writes FOLDER/Bmp/*.bmp and FOLDER/snd/*.WAV
//   assetgen --sheet FILE.png     every picture on one sheet, for review
//   assetgen --preview FILE.png   mock screens composed as the game does
//   assetgen --icon-png FILE.png  the window icon, 256 x 256
//   assetgen --icon-theme FOLDER  the icon at every usual size, FOLDER/NxN/apps/kelvaro.png
//   assetgen --icon-header FILE.h the window icon as a C++ header, 64 x 64 RGBA
//
// The options combine; everything is deterministic, byte for byte.

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/assetgen/Catalogue.h"
#include "tools/assetgen/ContactSheet.h"
#include "tools/assetgen/FileFormats.h"
#include "tools/assetgen/Icon.h"

namespace {

using namespace kelvaro::assetgen;

struct Options {
    std::string assetFolder;
    std::string sheet;
    std::string preview;
    std::string iconPng;
    std::string iconTheme;
    std::string iconHeader;
};

void PrintUsage() {
    std::fputs(
        "usage: assetgen [FOLDER] [--sheet FILE.png] [--preview FILE.png]\n"
        "                [--icon-png FILE.png] [--icon-theme FOLDER] [--icon-header FILE.h]\n",
        stderr);
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        std::string* target = nullptr;
        if (arg == "--sheet") target = &options.sheet;
        if (arg == "--preview") target = &options.preview;
        if (arg == "--icon-png") target = &options.iconPng;
        if (arg == "--icon-theme") target = &options.iconTheme;
        if (arg == "--icon-header") target = &options.iconHeader;
        if (target) {
            if (i + 1 >= argc) return false;
            *target = argv[++i];
        } else if (!arg.empty() && arg[0] != '-' && options.assetFolder.empty()) {
            options.assetFolder = arg;
        } else {
            return false;
        }
    }
    return !(options.assetFolder.empty() && options.sheet.empty() && options.preview.empty() &&
             options.iconPng.empty() && options.iconTheme.empty() && options.iconHeader.empty());
}

bool Report(bool ok, const std::string& what) {
    if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", what.c_str());
    return ok;
}

int Run(const Options& options) {
    bool ok = true;
    if (!options.assetFolder.empty())
        ok &= Report(WriteAssetSet(options.assetFolder), options.assetFolder);
    if (!options.sheet.empty() || !options.preview.empty()) {
        const std::vector<NamedPicture> pictures = RenderAllPictures();
        if (!options.sheet.empty())
            ok &= Report(WriteContactSheet(pictures, options.sheet), options.sheet);
        if (!options.preview.empty())
            ok &= Report(WritePreview(pictures, options.preview), options.preview);
    }
    if (!options.iconPng.empty()) ok &= Report(WriteIconPng(options.iconPng), options.iconPng);
    if (!options.iconTheme.empty())
        ok &= Report(WriteIconTheme(options.iconTheme), options.iconTheme);
    if (!options.iconHeader.empty())
        ok &= Report(WriteIconHeader(options.iconHeader), options.iconHeader);
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        PrintUsage();
        return 2;
    }
    const int status = Run(options);
    // Hand back the libraries' caches, so leak checkers see a clean exit.
    cairo_debug_reset_static_data();
    FcFini();
    return status;
}
