#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/image/Bitmap.h"

#include <string>

namespace zanderly::platform {

/// A bitmap on the display list, with its top left corner at the origin. Its detail is its pixels to a unit: a
/// picture that is only ever shown smaller can be kept smaller, at a detail below 1.
class Picture : public DisplayObject {
public:
    explicit Picture(Bitmap bitmap = {}, double detail = 1) : _bitmap(std::move(bitmap)), _detail(detail) {}

    Signal<> loaded;
    /// With the reason.
    Signal<const std::string&> failed;

    /// Reads and decodes a PNG or JPEG file of the package; the outcome arrives in a later turn.
    void load(std::string path);

    const Bitmap& bitmap() const { return _bitmap; }
    double detail() const { return _detail; }
    /// Abandons a load that is under way.
    void setBitmap(Bitmap bitmap, double detail = 1);

protected:
    Rect contentBounds() const override;
    void drawContent(Canvas& canvas) const override;

private:
    Bitmap _bitmap;
    double _detail;
    unsigned _version = 0;
};

} // namespace zanderly::platform
