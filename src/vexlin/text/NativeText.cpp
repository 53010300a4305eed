/*
 * Draws a string with the platform's text field into a bitmap and loads that into a texture, along
 * with a quad that says where the picture lies in the box. A change only marks the picture as
 * stale; the work waits for `revalidate`, so several changes before it cost one drawing. The order
 * there counts: alignment and font size are settled first, the quad is placed from the measured
 * size, and the drawing reads the quad.
 */
#include "vexlin/text/NativeText.h"

#include "base/Numbers.h"
#include "platform/display/TextField.h"
#include "platform/image/Bitmap.h"
#include "vexlin/Device.h"
#include "vexlin/materials/Material.h"
#include "vexlin/textures/UncompressedTextureResource.h"

#include <algorithm>
#include <cmath>

namespace zanderly::vexlin {
namespace {

/// The picture is this much larger than the measured text, which leaves room for a glow.
constexpr double kMarginFactor = 1.1;

platform::TextAlign textAlignOf(Alignment alignment) {
    using enum platform::TextAlign;
    return alignment == Alignment::Start ? Left : alignment == Alignment::Center ? Center : Right;
}

/// One more than the picture covers, so that filtering does not wrap one edge around to the other.
int texelsFor(double extent) {
    return toInt32(std::ceil(extent)) + 1;
}

} // namespace

NativeText::NativeText(Device& device, Material& material)
    : Renderable(RenderableType::NativeText), _device(device), _material(material),
      _textureResource(make<UncompressedTextureResource>(device)), _textField(make<platform::TextField>()) {}

void NativeText::constructed() {
    Renderable::constructed();
    _device->addListener(events::kContextRecreated, this, &NativeText::invalidateText);
}

std::string NativeText::text() const {
    return _textField->text();
}

void NativeText::setText(std::string_view text) {
    if (text == _textField->text())
        return;
    _textField->setText(text);
    invalidateText();
}

bool NativeText::multiline() const {
    return _textField->isMultiline();
}

void NativeText::setMultiline(bool multiline) {
    _textField->setMultiline(multiline);
}

void NativeText::setFilter(const std::optional<platform::Glow>& glow) {
    _textField->setGlow(glow);
    invalidateText();
}

void NativeText::setMaterial(Material& material) {
    _material = material;
}

void NativeText::dispose() {
    _isDisposed = true;
    _textureResource->dispose();
    if (_device)
        _device->removeListeners(this);
}

Size NativeText::measure() const {
    // The format setters write only to `_textFormat`, so the field has to take it over here before
    // it is asked for sizes.
    if (_textField->format() != _textFormat)
        _textField->setFormat(_textFormat);
    return {_textField->textWidth(), _textField->textHeight()};
}

Size NativeText::pictureSize() const {
    const Size measured = measure();
    return {kMarginFactor * measured.width, kMarginFactor * measured.height};
}

void NativeText::revalidate() {
    // The flag is cleared even for a disposed text, whose released texture must not be loaded
    // again.
    if (!std::exchange(_isInvalid, false) || _isDisposed)
        return;
    _textFormat.align = textAlignOf(_horizontalAlignment);
    if (_downscaleToViewSize)
        shrinkToView();
    const Size size = pictureSize();
    _quad = {alignedOffset(_horizontalAlignment, _view.width - size.width),
             alignedOffset(_verticalAlignment, _view.height - size.height), size.width, size.height};
    drawPicture();
}

void NativeText::shrinkToView() {
    const Size size = pictureSize();
    // The margin counts too: a text of 200 by 20 makes a picture of 220 by 22, so a box of 100 by
    // 50 gives min(0.45, 2.27), and a font size of 20 becomes about 9.1.
    const double fit = std::min(_view.width / size.width, _view.height / size.height);
    // A box without room would take the font size to zero for good.
    if (fit > 0 && fit < 1)
        _textFormat.size *= fit;
}

void NativeText::drawPicture() {
    // At most 1, so small texts keep their size. A quad of 1024 by 256 gives 0.5: 512 by 128 are
    // drawn into a bitmap of 513 by 129, and `_uvExtent` leaves out the spare texels.
    const double scale = kMaxPictureSide / std::max({_quad.width, _quad.height, kMaxPictureSide});
    const Size drawn{_quad.width * scale, _quad.height * scale};
    platform::Bitmap picture(texelsFor(drawn.width), texelsFor(drawn.height));
    _textField->setBox(_view);
    // The field aligns the text across the whole box, so the picture's left edge is moved to 0.
    // Vertical alignment is left to the quad.
    _textField->drawInto(picture, Matrix().translate(-_quad.x, 0).scale(scale, scale));
    _uvExtent = {drawn.width / picture.width(), drawn.height / picture.height()};
    _textureResource->loadFromBitmapData(picture);
}

} // namespace zanderly::vexlin
