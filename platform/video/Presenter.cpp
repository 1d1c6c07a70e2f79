#include "platform/video/Presenter.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/video/ScreenFaults.h"
#include "platform/video/WindowInternal.h"

namespace kelvaro {
namespace {

std::vector<Presenter*>& LivePresenters() {
    static std::vector<Presenter*> live;
    return live;
}

bool pacingEnabled = true;

std::uint32_t RendererFlags(std::uint32_t kind) {
    return kind | (pacingEnabled ? static_cast<std::uint32_t>(SDL_RENDERER_PRESENTVSYNC) : 0u);
}

}  // namespace

void SetScreenFramePacing(bool enabled) {
    pacingEnabled = enabled;
    Presenter::ApplyPacingAll();
}

void FramePacer::AfterPresent(SDL_Window* window, bool vsyncReported) {
    if (!pacingEnabled) {
        nextTick_ = 0;
        return;
    }
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t now = SDL_GetPerformanceCounter();
    // Vertical sync counts only when presents really come a refresh apart;
    // some renderers report it and return at once (no display behind them).
    // Only two presents in a row say so: a left-out frame between them slept
    // on the tick.
    SDL_DisplayMode mode{};
    int refresh = 60;
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0) {
        refresh = mode.refresh_rate;
    }
    const std::uint64_t refreshPeriod = frequency / static_cast<std::uint64_t>(refresh);
    const bool vsyncBlocks =
        vsyncReported && lastPresent_ != 0 && now - lastPresent_ >= refreshPeriod * 3 / 4;
    if (vsyncBlocks) {
        lastPresent_ = now;
        nextTick_ = 0;
        return;
    }
    WaitForTick(now);
    lastPresent_ = SDL_GetPerformanceCounter();
}

void FramePacer::AfterSkip() {
    lastPresent_ = 0;
    if (!pacingEnabled) {
        nextTick_ = 0;
        return;
    }
    WaitForTick(SDL_GetPerformanceCounter());
}

void FramePacer::WaitForTick(std::uint64_t now) {
    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t tick = frequency / 60;
    if (nextTick_ == 0 || now > nextTick_ + tick) nextTick_ = now;  // first frame, or far behind
    nextTick_ += tick;
    if (nextTick_ > now) {
        SDL_Delay(static_cast<Uint32>((nextTick_ - now) * 1000 / frequency));
    }
}

Presenter::Presenter(WindowHandle window, SDL_Window* native) : handle_(window), window_(native) {
    LivePresenters().push_back(this);
}

Presenter::~Presenter() {
    auto& live = LivePresenters();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    DropRenderer();
    if (handle_ != nullptr && window_ != nullptr) SetWindowPictureSize(handle_, 0, 0);
}

PlatformResult Presenter::Open(WindowHandle window, std::shared_ptr<Presenter>& out) {
    SDL_Window* native = NativeWindow(window);
    if (native == nullptr) return PlatformError::InvalidArgument;
    std::shared_ptr<Presenter> presenter(new Presenter(window, native));
    presenter->renderer_ = SDL_CreateRenderer(native, -1, RendererFlags(SDL_RENDERER_ACCELERATED));
    if (presenter->renderer_ == nullptr) {
        presenter->renderer_ = SDL_CreateRenderer(native, -1, RendererFlags(SDL_RENDERER_SOFTWARE));
    }
    if (presenter->renderer_ == nullptr) return PlatformError::SystemRefused;
    out = std::move(presenter);
    return PlatformOk;
}

PlatformResult Presenter::CreateTexture() {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 width_, height_);
    if (texture_ == nullptr) return PlatformError::SystemRefused;
    textureGone_ = false;
    // A new texture holds nothing yet: the next frame uploads the whole
    // picture and shows it, and picks its scale mode.
    textureStale_ = true;
    repaintPending_ = true;
    outputWidth_ = outputHeight_ = 0;
    return PlatformOk;
}

PlatformResult Presenter::SetMode(std::int32_t width, std::int32_t height) {
    if (renderer_ == nullptr) return PlatformError::NoScreen;
    if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0)
        return PlatformError::UnsupportedMode;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = width;
    height_ = height;
    shown_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    const PlatformResult created = CreateTexture();
    if (created != PlatformOk) {
        width_ = height_ = 0;
        return created;
    }
    SetWindowPictureSize(handle_, width, height);
    return PlatformOk;
}

void Presenter::Track(const SurfacePtr& front, const SurfacePtr& backBuffer) {
    front_ = front;
    backBuffer_ = backBuffer;
}

PlatformResult Presenter::Show(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                               std::int32_t pitchPixels, std::int32_t width, std::int32_t height) {
    if (renderer_ == nullptr) return PlatformError::NoScreen;
    if (texture_ == nullptr || textureGone_) return PlatformError::SurfaceLost;
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > width_ - x || height > height_ - y) {
        return PlatformError::OutsideSurface;
    }
    const bool changed = KeepPixels(x, y, pixels, pitchPixels, width, height);
    if (!changed && !textureStale_ && !repaintPending_) {
        ++ScreenFrameCounter().skips;
        pacer_.AfterSkip();
        return PlatformOk;
    }
    if (textureStale_ || changed) {
        const PlatformResult uploaded =
            Upload(textureStale_ ? SDL_Rect{0, 0, width_, height_} : SDL_Rect{x, y, width, height});
        if (uploaded != PlatformOk) return uploaded;
    }
    if (!Draw()) return PlatformError::SystemRefused;
    SDL_RendererInfo info{};
    const bool vsync =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    pacer_.AfterPresent(window_, vsync);
    return PlatformOk;
}

// The texture onto the whole window, with black bars beside a picture of
// another aspect, and presented. Between whole factors the picture goes
// through the sharp step first (see FollowOutputSize).
bool Presenter::Draw() {
    FollowOutputSize();
    SDL_Texture* shown = texture_;
    if (sharp_ != nullptr) {
        if (SDL_SetRenderTarget(renderer_, sharp_) != 0 ||
            SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) {
            SDL_SetRenderTarget(renderer_, nullptr);
            DropSharpStep();  // this renderer cannot: scale in one linear step
        } else {
            SDL_SetRenderTarget(renderer_, nullptr);
            shown = sharp_;
        }
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    if (SDL_RenderCopy(renderer_, shown, nullptr, nullptr) != 0) return false;
    SDL_RenderPresent(renderer_);
    repaintPending_ = false;
    ++ScreenFrameCounter().presents;
    return true;
}

// Copies the rows that differ from what the screen shows into shown_; true
// when any did. A row is 1280 bytes of a 640-pixel picture: comparing a whole
// frame costs some tens of microseconds, far less than showing it.
bool Presenter::KeepPixels(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                           std::int32_t pitchPixels, std::int32_t width, std::int32_t height) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel565);
    bool changed = false;
    for (std::int32_t row = 0; row < height; ++row) {
        const Pixel565* from = pixels + static_cast<std::ptrdiff_t>(row) * pitchPixels;
        Pixel565* to = shown_.data() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        if (std::memcmp(to, from, rowBytes) == 0) continue;
        std::memcpy(to, from, rowBytes);
        changed = true;
    }
    return changed;
}

PlatformResult Presenter::Upload(const SDL_Rect& area) {
    const Pixel565* first = shown_.data() + static_cast<std::ptrdiff_t>(area.y) * width_ + area.x;
    const int pitchBytes = width_ * static_cast<int>(sizeof(Pixel565));
    if (SDL_UpdateTexture(texture_, &area, first, pitchBytes) != 0) {
        textureStale_ = true;  // shown_ has moved on; the texture must catch up in full
        return PlatformError::SystemRefused;
    }
    textureStale_ = false;
    ++ScreenFrameCounter().uploads;
    return PlatformOk;
}

// Sharp scaling at any size. At a whole factor every picture pixel becomes a
// square of screen pixels (nearest). Between whole factors, scaling the
// picture in one smooth step would blur every edge over several screen
// pixels; instead it is first enlarged by the largest whole factor that
// fits with the nearest pixel into the sharp step's texture, and only the
// small rest (2x to 2.25x at 1920 x 1080, say) is smoothed, which leaves at
// most one blended pixel at each edge; between 1x and 2x the picture is
// enlarged twice and the rest shrinks it. Below the picture's own size there
// is no whole factor: one smooth step. SDL keeps the aspect, so the smaller
// ratio decides.
void Presenter::FollowOutputSize() {
    int outputWidth = 0;
    int outputHeight = 0;
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight) != 0) return;
    if (outputWidth == outputWidth_ && outputHeight == outputHeight_) return;
    outputWidth_ = outputWidth;
    outputHeight_ = outputHeight;
    DropSharpStep();
    const bool widthDecides = static_cast<std::int64_t>(outputWidth) * height_ <=
                              static_cast<std::int64_t>(outputHeight) * width_;
    const int output = widthDecides ? outputWidth : outputHeight;
    const int picture = widthDecides ? width_ : height_;
    const int factor = output / picture;
    if (factor >= 1 && output % picture == 0) {
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
        return;
    }
    if (factor >= 1) {
        // Below twice the size the whole factor would be 1, no step at all:
        // enlarge twice and let the smooth step shrink a little instead.
        const int enlarged = std::max(factor, 2);
        sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   width_ * enlarged, height_ * enlarged);
    }
    SDL_SetTextureScaleMode(texture_,
                            sharp_ != nullptr ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (sharp_ != nullptr) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
}

void Presenter::DropSharpStep() {
    if (sharp_ != nullptr) SDL_DestroyTexture(sharp_);
    sharp_ = nullptr;
    if (texture_ != nullptr) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
}

PlatformResult Presenter::Restore() {
    if (renderer_ == nullptr) return PlatformError::NoScreen;
    if (!textureGone_) return PlatformOk;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    return CreateTexture();
}

void Presenter::MarkLost() {
    if (auto front = front_.lock()) front->lost_ = true;
    if (auto back = backBuffer_.lock()) back->lost_ = true;
}

void Presenter::DropRenderer() {
    if (sharp_ != nullptr) SDL_DestroyTexture(sharp_);
    sharp_ = nullptr;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
}

void Presenter::ResetAll(bool deviceReset) {
    for (Presenter* presenter : LivePresenters()) {
        if (deviceReset) presenter->textureGone_ = true;
        presenter->repaintPending_ = true;  // what the renderer drew may be gone
        presenter->MarkLost();
    }
}

void Presenter::ForgetWindow(SDL_Window* window) {
    for (Presenter* presenter : LivePresenters()) {
        if (presenter->window_ != window) continue;
        // The renderer must go before its window does.
        presenter->DropRenderer();
        presenter->window_ = nullptr;
        presenter->handle_ = nullptr;
        presenter->MarkLost();
    }
}

void Presenter::ApplyPacingAll() {
    for (Presenter* presenter : LivePresenters()) {
        if (presenter->renderer_ != nullptr) {
            SDL_RenderSetVSync(presenter->renderer_, pacingEnabled ? 1 : 0);
        }
    }
}

void Presenter::RequestRepaint(SDL_Window* window) {
    for (Presenter* presenter : LivePresenters()) {
        if (presenter->window_ == window) presenter->repaintPending_ = true;
    }
}

void Presenter::ShowPendingRepaints() {
    for (Presenter* presenter : LivePresenters()) {
        const bool canShow = presenter->renderer_ != nullptr && presenter->texture_ != nullptr &&
                             !presenter->textureGone_ && !presenter->textureStale_;
        if (presenter->repaintPending_ && canShow) presenter->Draw();
    }
}

}  // namespace kelvaro
