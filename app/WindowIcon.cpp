/*
 * Builds the icon once, on first call, from the generated pixels, checked at compile time to hold
 * four bytes a pixel.
 */
#include "app/WindowIcon.h"

#include <cstddef>

#include "KelvaroIcon.h"

namespace kelvaro {

const IconImage& WindowIcon() {
    static_assert(sizeof(kIconRgba) == static_cast<std::size_t>(kIconWidth) * kIconHeight * 4,
                  "the generated icon holds 4 bytes a pixel");
    static const IconImage icon{kIconWidth, kIconHeight, kIconRgba};
    return icon;
}

}  // namespace kelvaro
