#pragma once

#include "platform/image/Glow.h"
#include "platform/text/TextFormat.h"
#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Renderable.h"
#include "vexlin/text/Alignment.h"

#include <optional>

namespace zanderly::platform {
class TextField;
}

namespace zanderly::vexlin {

class Device;
class Material;
class UncompressedTextureResource;

/// A string in any script, for what the bitmap fonts cannot show. The platform's text engine draws it into a texture of
/// its own in the first frame after a change; until a setter has been called it shows nothing. Touches pass through it,
/// unless `updateBounds` has been called.
class NativeText : public Renderable {
public:
    /// The longest side of the picture; a larger text is drawn at a lower resolution.
    static constexpr double kMaxPictureSide = 512;

    NativeText(Device& device, Material& material);

    std::string text() const;
    void setText(std::string_view text);
    bool multiline() const;
    /// Shows at the next redraw.
    void setMultiline(bool multiline);

    /// The box that the text is aligned in.
    double viewWidth() const { return _view.width; }
    double viewHeight() const { return _view.height; }
    void setViewWidth(double width) { write(_view.width, width); }
    void setViewHeight(double height) { write(_view.height, height); }
    void setHorizontalAlignment(Alignment alignment) { write(_horizontalAlignment, alignment); }
    void setVerticalAlignment(Alignment alignment) { write(_verticalAlignment, alignment); }
    /// A redraw then lowers the font size until the text fits the box, and it stays lowered until it is set again.
    bool downscaleToViewSize() const { return _downscaleToViewSize; }
    void setDownscaleToViewSize(bool shrinks) { write(_downscaleToViewSize, shrinks); }

    const std::string& fontFamily() const { return _textFormat.font; }
    double fontSize() const { return _textFormat.size; }
    void setFontSize(double size) { write(_textFormat.size, size); }
    /// As 0xRRGGBB; higher bits are ignored.
    std::uint32_t color() const { return _textFormat.color; }
    void setColor(std::uint32_t color) { write(_textFormat.color, color); }
    void setFilter(const std::optional<platform::Glow>& glow);

    /// The engine's measure of the text in its present format.
    double textWidth() const { return measure().width; }
    double textHeight() const { return measure().height; }

    Material& material() const { return *_material; }
    void setMaterial(Material& material);

    /// Makes the box, as it is now, take touches.
    void updateBounds() { _hitmask.emplace().setRect({0, 0, _view.width, _view.height}); }
    Hitmask* getHitmask() final { return _hitmask ? &*_hitmask : nullptr; }

    /// Releases the texture; nothing is drawn afterwards.
    void dispose();

    // For the renderer.
    /// Draws the text into its texture, if anything has changed.
    void revalidate();
    UncompressedTextureResource& textureResource() const { return *_textureResource; }
    /// Where the picture goes in the box.
    const Rect& quad() const { return _quad; }
    /// The share of the texture's width and height that the picture takes.
    Point uvExtent() const { return _uvExtent; }

protected:
    void constructed() override;

private:
    template <class T>
    void write(T& field, T value) {
        field = std::move(value);
        invalidateText();
    }

    void invalidateText() { _isInvalid = true; }
    Size measure() const;
    Size pictureSize() const;
    void shrinkToView();
    void drawPicture();

    Weak<Device> _device;
    Ref<Material> _material;
    Ref<UncompressedTextureResource> _textureResource;
    Ref<platform::TextField> _textField;
    platform::TextFormat _textFormat;
    Size _view;
    Rect _quad;
    Point _uvExtent;
    std::optional<Hitmask> _hitmask;
    Alignment _horizontalAlignment = Alignment::Start;
    Alignment _verticalAlignment = Alignment::Start;
    bool _downscaleToViewSize = false;
    bool _isInvalid = false;
    bool _isDisposed = false;
};

} // namespace zanderly::vexlin
