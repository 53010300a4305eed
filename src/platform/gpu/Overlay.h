#pragma once

#include "platform/image/Bitmap.h"

namespace zanderly::platform {

/// A picture to show over the scene, and where on the stage its top left corner lies.
struct Overlay {
    Bitmap picture;
    int left = 0;
    int top = 0;
    /// Every pixel of the picture is opaque, so that whatever lies under it does not show.
    bool isOpaque = false;

    /// Whether it hides the whole of a stage of that size.
    bool covers(int width, int height) const {
        return isOpaque && left <= 0 && top <= 0 && left + picture.width() >= width && top + picture.height() >= height;
    }
};

} // namespace zanderly::platform
