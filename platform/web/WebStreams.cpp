// Streams over files (the page's preloaded files) and memory, under the SDL
// names the shared RIFF reader uses.

#include <algorithm>
#include <cstring>

#include "SDL.h"

// The stream owns the FILE; SDL_RWclose closes it. Its size and position fields stay unused.
SDL_RWops* SDL_RWFromFile(const char* path, const char* mode) {
    std::FILE* file = std::fopen(path, mode);
    if (file == nullptr) return nullptr;
    auto* stream = new SDL_RWops;
    stream->file = file;
    return stream;
}

// The memory is not copied and must outlive the stream.
SDL_RWops* SDL_RWFromConstMem(const void* memory, int size) {
    if (memory == nullptr || size <= 0) return nullptr;
    auto* stream = new SDL_RWops;
    stream->memory = static_cast<const std::uint8_t*>(memory);
    stream->size = size;
    return stream;
}

int SDL_RWclose(SDL_RWops* stream) {
    if (stream == nullptr) return -1;
    if (stream->file != nullptr) std::fclose(stream->file);
    delete stream;
    return 0;
}

// Finds the size by seeking to the end, then puts the file position back.
Sint64 SDL_RWsize(SDL_RWops* stream) {
    if (stream->file == nullptr) return stream->size;
    const long here = std::ftell(stream->file);
    std::fseek(stream->file, 0, SEEK_END);
    const long size = std::ftell(stream->file);
    std::fseek(stream->file, here, SEEK_SET);
    return size;
}

Sint64 SDL_RWseek(SDL_RWops* stream, Sint64 offset, int whence) {
    if (stream->file != nullptr) {
        if (std::fseek(stream->file, static_cast<long>(offset), whence) != 0) return -1;
        return std::ftell(stream->file);
    }
    // A memory seek may land past the end: reads there return 0, since left clamps to 0.
    const Sint64 base = whence == SEEK_SET   ? 0
                        : whence == SEEK_CUR ? stream->position
                                             : stream->size;
    const Sint64 target = base + offset;
    if (target < 0) return -1;
    stream->position = target;
    return target;
}

std::size_t SDL_RWread(SDL_RWops* stream, void* destination, std::size_t size, std::size_t count) {
    if (size == 0) return 0;
    // File reads go straight to fread.
    if (stream->file != nullptr) return std::fread(destination, size, count, stream->file);
    const Sint64 left = std::max<Sint64>(0, stream->size - stream->position);
    // Only whole items are read: with size 4, count 3 and 10 bytes left, whole is 2, so 8 bytes
    // are copied and position moves by 8.
    const std::size_t whole = std::min<std::size_t>(count, static_cast<std::size_t>(left) / size);
    std::memcpy(destination, stream->memory + stream->position, whole * size);
    stream->position += static_cast<Sint64>(whole * size);
    return whole;
}
