/*
 * Implements buffered RIFF reading over an SDL stream that wraps either a file or an owned copy of
 * memory. All reads pass through one 8192-byte window: bufferStart_ is its file offset, next_ the
 * read point inside it and end_ the count of loaded bytes, so Tell is bufferStart_ plus next_.
 * Seek only moves inside the window or empties it, and the next read refills it. Descend and
 * Ascend walk chunk headers with Read and Seek. GetInfo, Advance and SetInfo let callers consume
 * the window directly and report how far they got.
 */
#include "platform/audio/RiffFile.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace kelvaro::platform {

// An SDL stream over a file or over a private copy of memory.
struct RiffFile::Source {
    SDL_RWops* stream = nullptr;
    std::vector<std::uint8_t> memory;

    // The destructor body runs before the members are destroyed, so the stream is closed while the
    // memory it reads from still exists.
    ~Source() {
        if (stream != nullptr) SDL_RWclose(stream);
    }
};

namespace {

constexpr std::int64_t HeaderBytes = 8;

// Chunk data end plus RIFF's pad byte after odd-sized data; for example, data at offset 12 with
// size 5 ends at 12 + 5 + 1 = 18.
std::int64_t PaddedEnd(const ChunkInfo& chunk) {
    const std::int64_t size = chunk.size;
    return chunk.dataOffset + size + (size & 1);
}

bool Matches(const ChunkInfo& found, const ChunkInfo& wanted, DescendMode mode) {
    switch (mode) {
        case DescendMode::Next:
            return true;
        case DescendMode::FindChunk:
            return found.id == wanted.id;
        case DescendMode::FindRiff:
            return found.id == RiffId && found.formType == wanted.formType;
    }
    return false;
}

}  // namespace

std::unique_ptr<RiffFile> RiffFile::Open(const char* path) {
    if (path == nullptr) return nullptr;
    std::string localPath(path);
    std::replace(localPath.begin(), localPath.end(), '\\', '/');
    auto source = std::make_unique<Source>();
    source->stream = SDL_RWFromFile(localPath.c_str(), "rb");
    if (source->stream == nullptr) return nullptr;
    return std::unique_ptr<RiffFile>(new RiffFile(std::move(source)));
}

std::unique_ptr<RiffFile> RiffFile::OpenMemory(const void* bytes, std::size_t size) {
    // SDL takes the size as an int, so sizes at or above its maximum are refused before anything
    // is copied.
    if (size >= static_cast<std::size_t>(SDL_MAX_SINT32)) return nullptr;
    auto source = std::make_unique<Source>();
    const auto* first = static_cast<const std::uint8_t*>(bytes);
    // A null pointer gives an empty copy whatever size says, and size_ is set to 0 below.
    source->memory.assign(first, first + (bytes != nullptr ? size : 0));
    // A stream over zero bytes is refused by SDL, so an empty copy keeps one
    // byte of room that the size below never exposes.
    if (source->memory.empty()) source->memory.push_back(0);
    source->stream =
        SDL_RWFromConstMem(source->memory.data(), static_cast<int>(source->memory.size()));
    if (source->stream == nullptr) return nullptr;
    auto file = std::unique_ptr<RiffFile>(new RiffFile(std::move(source)));
    // Replaces the size the constructor took from SDL, which would count the one padding byte of
    // an empty copy.
    file->size_ = bytes != nullptr ? static_cast<std::int64_t>(size) : 0;
    return file;
}

RiffFile::RiffFile(std::unique_ptr<Source> source)
    : source_(std::move(source)), buffer_(new std::uint8_t[BufferSize]) {
    // A negative answer from SDL_RWsize is treated as an empty file.
    size_ = std::max<std::int64_t>(0, SDL_RWsize(source_->stream));
}

RiffFile::~RiffFile() = default;

// Moves the window to position and loads up to BufferSize bytes from there. Past the end it reads
// nothing and answers true. A failed seek or short read answers false.
bool RiffFile::Refill(std::int64_t position) {
    bufferStart_ = position;
    next_ = 0;
    end_ = 0;
    const std::int64_t wanted =
        std::clamp<std::int64_t>(size_ - position, 0, static_cast<std::int64_t>(BufferSize));
    if (wanted == 0) return true;
    if (SDL_RWseek(source_->stream, position, RW_SEEK_SET) != position) return false;
    end_ = SDL_RWread(source_->stream, buffer_.get(), 1, static_cast<std::size_t>(wanted));
    return end_ == static_cast<std::size_t>(wanted);
}

bool RiffFile::FillIfEmpty() {
    // A used-up window leaves Tell at bufferStart_ + end_, so the refill continues right after the
    // old window.
    return next_ < end_ || Refill(Tell());
}

std::int64_t RiffFile::Read(void* destination, std::int64_t count) {
    auto* out = static_cast<std::uint8_t*>(destination);
    std::int64_t copied = 0;
    while (copied < count) {
        if (!FillIfEmpty()) return -1;
        // An empty window after a successful refill means the position is at or past size_.
        if (next_ == end_) break;  // end of file
        const std::size_t run =
            std::min<std::size_t>(end_ - next_, static_cast<std::size_t>(count - copied));
        std::memcpy(out + copied, buffer_.get() + next_, run);
        next_ += run;
        copied += static_cast<std::int64_t>(run);
    }
    return copied;
}

std::int64_t RiffFile::Seek(std::int64_t offset, SeekFrom origin) {
    const std::int64_t base = origin == SeekFrom::Start     ? 0
                              : origin == SeekFrom::Current ? Tell()
                                                            : size_;
    // Refuses a target before the start; for example, from Current at 10, an offset of -11 is
    // refused.
    if (offset < -base) return -1;
    const std::int64_t position = base + offset;
    // A target inside the window, including its end, keeps the loaded bytes and only moves next_.
    if (position >= bufferStart_ && position <= bufferStart_ + static_cast<std::int64_t>(end_)) {
        next_ = static_cast<std::size_t>(position - bufferStart_);
    } else {
        // The buffer is filled lazily by the next read.
        bufferStart_ = position;
        next_ = 0;
        end_ = 0;
    }
    return position;
}

bool RiffFile::ReadWord(std::uint32_t& word) {
    std::uint8_t bytes[4];
    if (Read(bytes, 4) != 4) return false;
    // Little-endian like FourCc: the first byte lands in the lowest bits.
    word = static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
    return true;
}

PlatformResult RiffFile::Descend(ChunkInfo& chunk, const ChunkInfo* parent, DescendMode mode) {
    // Offsets are 64-bit, so a size near 4 GiB can never wrap the search
    // back onto a chunk already passed.
    const std::int64_t limit = parent != nullptr ? PaddedEnd(*parent) : size_;
    for (;;) {
        ChunkInfo found;
        // Fewer than eight bytes before the limit means no further header fits.
        if (Tell() + HeaderBytes > limit) return PlatformError::ChunkNotFound;
        if (!ReadWord(found.id) || !ReadWord(found.size)) return PlatformError::ChunkNotFound;
        // For RIFF and LIST this offset comes before the form type, so PaddedEnd counts the form
        // type as part of the data.
        found.dataOffset = Tell();
        if ((found.id == RiffId || found.id == ListId) && !ReadWord(found.formType)) {
            return PlatformError::CannotRead;
        }
        if (Matches(found, chunk, mode)) {
            chunk = found;
            return PlatformOk;
        }
        // Skips a chunk that does not match as a whole, data and pad byte included, without
        // searching inside a RIFF or LIST.
        if (Seek(PaddedEnd(found), SeekFrom::Start) < 0) return PlatformError::CannotSeek;
    }
}

PlatformResult RiffFile::Ascend(const ChunkInfo& chunk) {
    return Seek(PaddedEnd(chunk), SeekFrom::Start) < 0 ? PlatformError::CannotSeek : PlatformOk;
}

PlatformResult RiffFile::GetInfo(BufferInfo& info) const {
    // Both pointers address buffer_, whose contents change at the next refill, so they describe
    // only the current window.
    info.next = buffer_.get() + next_;
    info.endRead = buffer_.get() + end_;
    return PlatformOk;
}

PlatformResult RiffFile::AdoptPointer(const std::uint8_t* next) {
    // Compare as addresses so a stray pointer is refused without forming an
    // out-of-range pointer difference.
    const auto first = reinterpret_cast<std::uintptr_t>(buffer_.get());
    const auto at = reinterpret_cast<std::uintptr_t>(next);
    // at may equal first + end_, the point just past the loaded bytes.
    if (at < first || at > first + end_) return PlatformError::InvalidPointer;
    next_ = static_cast<std::size_t>(at - first);
    return PlatformOk;
}

PlatformResult RiffFile::Advance(BufferInfo& info) {
    if (const PlatformResult result = AdoptPointer(info.next); result != PlatformOk) return result;
    // Drops the bytes before info.next and loads from there; at the end of the file the window
    // comes back empty.
    const bool read = Refill(Tell());
    // info is refreshed even when the read fails, so it shows whatever the window now holds.
    GetInfo(info);
    return read ? PlatformOk : PlatformError::CannotRead;
}

PlatformResult RiffFile::SetInfo(const BufferInfo& info) {
    // Only moves the read point within the current window; no bytes are read.
    return AdoptPointer(info.next);
}

}  // namespace kelvaro::platform
