#include "platform/video/Presenter.h"

#include <algorithm>
#include <vector>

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

bool ScreenFramePacing() {
    return pacingEnabled;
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
    const std::uint64_t tick = frequency / 60;
    if (nextTick_ == 0 || now > nextTick_ + tick) nextTick_ = now;  // first frame, or far behind
    nextTick_ += tick;
    if (nextTick_ > now) {
        SDL_Delay(static_cast<Uint32>((nextTick_ - now) * 1000 / frequency));
    }
    lastPresent_ = SDL_GetPerformanceCounter();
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

ScreenResult Presenter::Open(WindowHandle window, std::shared_ptr<Presenter>& out) {
    SDL_Window* native = NativeWindow(window);
    if (native == nullptr) return ScreenErrInvalidParams;
    std::shared_ptr<Presenter> presenter(new Presenter(window, native));
    presenter->renderer_ = SDL_CreateRenderer(native, -1, RendererFlags(SDL_RENDERER_ACCELERATED));
    if (presenter->renderer_ == nullptr) {
        presenter->renderer_ = SDL_CreateRenderer(native, -1, RendererFlags(SDL_RENDERER_SOFTWARE));
    }
    if (presenter->renderer_ == nullptr) return ScreenErrFailed;
    out = std::move(presenter);
    return ScreenOk;
}

ScreenResult Presenter::CreateTexture() {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 width_, height_);
    if (texture_ == nullptr) return ScreenErrFailed;
    // Smooth scaling: the picture rarely fills the display by a whole factor.
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    textureGone_ = false;
    return ScreenOk;
}

ScreenResult Presenter::SetMode(std::int32_t width, std::int32_t height) {
    if (renderer_ == nullptr) return ScreenErrNoExclusiveMode;
    if (SDL_RenderSetLogicalSize(renderer_, width, height) != 0) return ScreenErrUnsupportedMode;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    width_ = width;
    height_ = height;
    const ScreenResult created = CreateTexture();
    if (created != ScreenOk) {
        width_ = height_ = 0;
        return created;
    }
    SetWindowPictureSize(handle_, width, height);
    return ScreenOk;
}

void Presenter::Track(const SurfacePtr& primary, const SurfacePtr& backBuffer) {
    primary_ = primary;
    backBuffer_ = backBuffer;
}

ScreenResult Presenter::Show(std::int32_t x, std::int32_t y, const Pixel565* pixels,
                             std::int32_t pitchPixels, std::int32_t width, std::int32_t height) {
    if (renderer_ == nullptr) return ScreenErrNoExclusiveMode;
    if (texture_ == nullptr || textureGone_) return ScreenErrSurfaceLost;
    const SDL_Rect area{x, y, width, height};
    if (SDL_UpdateTexture(texture_, &area, pixels, pitchPixels * 2) != 0) return ScreenErrFailed;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars beside a picture of another aspect
    if (SDL_RenderCopy(renderer_, texture_, nullptr, nullptr) != 0) return ScreenErrFailed;
    SDL_RenderPresent(renderer_);
    SDL_RendererInfo info{};
    const bool vsync =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    pacer_.AfterPresent(window_, vsync);
    return ScreenOk;
}

ScreenResult Presenter::Restore() {
    if (renderer_ == nullptr) return ScreenErrNoExclusiveMode;
    if (!textureGone_) return ScreenOk;
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    return CreateTexture();
}

void Presenter::MarkLost() {
    if (auto primary = primary_.lock()) primary->lost_ = true;
    if (auto back = backBuffer_.lock()) back->lost_ = true;
}

void Presenter::DropRenderer() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
}

void Presenter::ResetAll(bool deviceReset) {
    for (Presenter* presenter : LivePresenters()) {
        if (deviceReset) presenter->textureGone_ = true;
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

}  // namespace kelvaro
