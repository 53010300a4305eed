#pragma once

#include "platform/image/Bitmap.h"

namespace zanderly::platform {

/// A picture to show over the scene, and where on the stage its top left corner lies.
struct Overlay {
    Bitmap picture;
    int left = 0;
    int top = 0;
};

} // namespace zanderly::platform
