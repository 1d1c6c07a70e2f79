#pragma once

// The display: the display device, the drawing state through which the rest
// of the program says what the screen shows, and every picture. Input
// handling writes the cursor, hover, selection, dialog and option fields
// between frames; the frame update writes boardView, capturedCount and
// gameResult; DrawScene reads them all and draws one frame.

#include <array>
#include <cstdint>
#include <memory>

#include "gfx/AssetTable.h"
#include "gfx/DisplayDevice.h"
#include "gfx/Image.h"
#include "gfx/ScreenLayout.h"

namespace kelvaro {

// boardView values besides the kinds 1..14.
inline constexpr std::uint8_t BoardViewFaceDown = 0;
inline constexpr std::uint8_t BoardViewEmpty = 255;

class Display : public DisplayDevice {
  public:
    // Takes the screen, hides the system's cursor, loads every picture and
    // sets the drawing state's start values.
    Display(WindowHandle displayWindow, std::int32_t width, std::int32_t height);

    // Creates every picture of the asset table into its slot.
    void LoadImages();
    // Draws one whole frame into the back buffer from the drawing state.
    void DrawScene();

    // Drawing state.
    std::int32_t cursorShape = 0;  // 0 plain cursor, 1 over something clickable
    std::int32_t cursorX = ScreenWidth / 2;
    std::int32_t cursorY = ScreenHeight / 2;
    std::int32_t backgroundIndex = 0;  // 0..5
    std::int32_t boardIndex = 0;       // 0..5
    std::int32_t pieceSetIndex = 0;    // 0..3
    // Per cell, row by row: 0 face down, 1..14 a face-up kind, 255 empty.
    std::array<std::uint8_t, 32> boardView{};
    // Entry kind - 1: pieces of that kind off the board.
    std::array<std::int8_t, 14> capturedCount{};
    std::int32_t hoverRow = -1;  // -1: no cell under the cursor
    std::int32_t hoverCol = 0;
    std::int32_t selectedRow = -1;  // -1: nothing selected
    std::int32_t selectedCol = 0;
    std::int32_t gameResult = 0;    // 0 going on, 1 or 2 over
    std::int32_t hoverButton = -1;  // -1 none, 0..5 side buttons, 6..10 dialog controls
    std::int32_t dialogState = -1;  // 0 the new-game dialog is open, -1 closed
    std::int32_t twoPlayerMode = 0;
    std::int32_t humanFirst = 1;
    std::int32_t difficulty = 1;  // 0..2

    // Pictures; a null slot or an empty image draws nothing.
    std::array<std::unique_ptr<Image>, CursorCount> cursorImages;
    std::array<std::unique_ptr<Image>, BackgroundCount> backgroundImages;
    std::array<std::unique_ptr<Image>, BoardCount> boardImages;
    std::array<std::array<std::unique_ptr<Image>, PiecePictureCount>, PieceSetCount> pieceImages;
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
    void SetStartValues();

    // Scene steps.
    void Draw(const Image* image, ScreenPoint at);
    void DrawPieces();
    void DrawCapturedStacks();
    void DrawResultBanner();
    void DrawDialog();
};

}  // namespace kelvaro
