#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/image/Bitmap.h"

#include <string>

namespace zanderly::platform {

/// A bitmap on the display list, with its top left corner at the origin.
class Picture : public DisplayObject {
public:
    explicit Picture(Bitmap bitmap = {}) : _bitmap(std::move(bitmap)) {}

    Signal<> loaded;
    /// With the reason.
    Signal<const std::string&> failed;

    /// Reads and decodes a PNG or JPEG file of the package; the outcome arrives in a later turn.
    void load(std::string path);

    const Bitmap& bitmap() const { return _bitmap; }
    /// Abandons a load that is under way.
    void setBitmap(Bitmap bitmap);

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas) const override;

private:
    Bitmap _bitmap;
    unsigned _version = 0;
};

} // namespace zanderly::platform
