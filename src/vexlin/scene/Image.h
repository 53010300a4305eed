#pragma once

#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Renderable.h"

#include <array>

namespace zanderly::vexlin {

class Material;
class TextureResource;

/// The four corners of a quadrilateral, as positions or as texture coordinates.
struct Quad {
    static constexpr Quad of(const Rect& rect) {
        return {rect.topLeft(), {rect.right(), rect.top()}, {rect.left(), rect.bottom()}, rect.bottomRight()};
    }

    Point topLeft;
    Point topRight;
    Point bottomLeft;
    Point bottomRight;
};

/// One textured quadrilateral. Its corners lie on whole pixels, and its hit mask follows them.
class Image : public Renderable {
public:
    struct Corner {
        std::int32_t x = 0;
        std::int32_t y = 0;
        float u = 0;
        float v = 0;
        float alpha = 1;
    };

    explicit Image(Material& material);

    Rect getBounds() final { return _bounds; }
    Hitmask* getHitmask() final { return &_hitmask; }
    double width() const { return _bounds.width; }
    double height() const { return _bounds.height; }

    /// Without one nothing is drawn.
    const Ref<TextureResource>& textureResource() const { return _textureResource; }
    void setTextureResource(Ref<TextureResource> texture) { _textureResource = std::move(texture); }
    Material& material() const { return *_material; }
    void setMaterial(Material& material);

    void setUVRect(double u, double v, double width, double height) { setUVData(Quad::of({u, v, width, height})); }
    void setUVData(const Quad& uv);

    /// The corners are truncated; the bounds keep the fractions.
    void setShapeRect(double x, double y, double width, double height);
    void setShapeVertices(const Quad& shape);
    /// Turns by `rotation` radians about the negated origin, and truncates.
    void setShapeRotatedRect(const Rect& rect, double rotation, Point origin = {});
    /// Turns by `rotation` radians about the negated origin, and rounds.
    void setShapeRotatedVertices(const Quad& shape, double rotation, Point origin = {});

    void setVerticesAlpha(double topLeft = 1, double bottomLeft = 1, double bottomRight = 1, double topRight = 1);

    /// In the order of drawing: top left, bottom left, top right, bottom right.
    const std::array<Corner, 4>& corners() const { return _corners; }

private:
    Ref<TextureResource> _textureResource;
    Ref<Material> _material;
    Rect _bounds;
    std::array<Corner, 4> _corners;
    Hitmask _hitmask;
};

} // namespace zanderly::vexlin
