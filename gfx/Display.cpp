/*
 * Opens the device through DisplayDevice, then fills each picture slot: LoadImages walks
 * AssetLoadOrder, and SlotFor maps each spec's group, set and index to the member it belongs in.
 */
#include "gfx/Display.h"

namespace kelvaro {

Display::Display(WindowHandle displayWindow, std::int32_t width, std::int32_t height)
    : DisplayDevice(displayWindow, width, height) {
    // The game draws its own cursor picture.
    HideSystemCursor();
    LoadImages();
}

// Indexes without bounds checks, so each spec's set and index must fit the arrays sized by the
// counts in AssetTable.h. OptionDisabled, and any group value outside the switch, lands on
// optionDisabledImage.
std::unique_ptr<Image>& Display::SlotFor(const AssetSpec& spec) {
    const auto index = static_cast<std::size_t>(spec.index);
    switch (spec.group) {
        case AssetGroup::Cursor:
            return cursorImages[index];
        case AssetGroup::Background:
            return backgroundImages[index];
        case AssetGroup::BoardPicture:
            return boardImages[index];
        case AssetGroup::Piece:
            return pieceImages[static_cast<std::size_t>(spec.set)][index];
        case AssetGroup::Select:
            return selectImage;
        case AssetGroup::Banner:
            return bannerImages[index];
        case AssetGroup::Difficulty:
            return difficultyImages[index];
        case AssetGroup::Dialog:
            return dialogImage;
        case AssetGroup::DialogMark:
            return dialogMarkImage;
        case AssetGroup::SideMarker:
            return sideMarkerImages[static_cast<std::size_t>(spec.set)][index];
        case AssetGroup::LastMoveMark:
            return lastMoveImages[index];
        case AssetGroup::ButtonHover:
            return buttonHoverImages[index];
        case AssetGroup::ButtonPressed:
            return buttonPressedImages[static_cast<std::size_t>(spec.set)][index];
        case AssetGroup::OptionDisabled:
            break;
    }
    return optionDisabledImage;
}

void Display::LoadImages() {
    for (const AssetSpec& spec : AssetLoadOrder()) {
        // Assigning the new picture destroys any earlier one in the slot, so calling LoadImages
        // again reloads every picture.
        SlotFor(spec) = std::make_unique<Image>(screen, spec.fileName.c_str(), spec.width,
                                                spec.height, spec.hotX, spec.hotY, spec.colorKey);
    }
}

}  // namespace kelvaro
