#pragma once

// The display: the display device and every picture, and the scene drawn
// from them. What a frame shows is told by the application's UiState and
// BoardView (gfx/SceneState.h), which the scene only reads.

#include <array>
#include <cstdint>
#include <memory>

#include "gfx/AssetTable.h"
#include "gfx/DisplayDevice.h"
#include "gfx/Image.h"
#include "gfx/SceneState.h"
#include "gfx/ScreenLayout.h"

namespace kelvaro {

// One piece set: the face-down back, then the kinds 1..KindCount.
using PieceSetImages = std::array<std::unique_ptr<Image>, PiecePictureCount>;

class Display : public DisplayDevice {
  public:
    // Takes the screen, hides the system's cursor and loads every picture.
    Display(WindowHandle displayWindow, std::int32_t width, std::int32_t height);

    // Creates every picture of the asset table into its slot.
    void LoadImages();
    // Draws one whole frame into the back buffer.
    void DrawScene(const UiState& ui, const BoardView& view);

    // Pictures; a null slot or an empty image draws nothing.
    std::array<std::unique_ptr<Image>, CursorCount> cursorImages;
    std::array<std::unique_ptr<Image>, BackgroundCount> backgroundImages;
    std::array<std::unique_ptr<Image>, BoardCount> boardImages;
    std::array<PieceSetImages, PieceSetCount> pieceImages;
    std::unique_ptr<Image> selectImage;
    std::array<std::unique_ptr<Image>, BannerCount> bannerImages;
    std::array<std::unique_ptr<Image>, DifficultyCount> difficultyImages;
    std::unique_ptr<Image> dialogImage;
    std::unique_ptr<Image> dialogMarkImage;
    std::array<std::array<std::unique_ptr<Image>, SideMarkerCount>, PieceSetCount> sideMarkerImages;
    std::array<std::unique_ptr<Image>, LastMoveMarkCount> lastMoveImages;
    std::array<std::unique_ptr<Image>, BackgroundCount> buttonHoverImages;
    std::array<std::array<std::unique_ptr<Image>, SideButtonCount>, BackgroundCount>
        buttonPressedImages;
    std::unique_ptr<Image> optionDisabledImage;

  private:
    std::unique_ptr<Image>& SlotFor(const AssetSpec& spec);

    // Scene steps (DrawScene.cpp).
    void Draw(const Image* image, ScreenPoint at);
    void DrawPieces(const PieceSetImages& set, const BoardView& view);
    void DrawCapturedStacks(const PieceSetImages& set, const BoardView& view);
    void DrawButtonLook(const UiState& ui);
    void DrawDialog(const UiState& ui);
};

}  // namespace kelvaro
