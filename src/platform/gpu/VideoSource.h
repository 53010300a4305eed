#pragma once

#include "base/Signal.h"

namespace zanderly::platform {

class Bitmap;

/// Moving pictures, as far as a texture that shows them needs to know.
class VideoSource : public virtual Object {
public:
    /// With each picture, when it is due.
    Signal<const Bitmap&> frameReady;

    /// Stops the pictures and their sound.
    virtual void close() = 0;
};

} // namespace zanderly::platform
