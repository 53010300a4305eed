#pragma once

#include "vexlin/scene/Hitmask.h"
#include "vexlin/scene/Renderable.h"

namespace zanderly::vexlin {

class Material;
class TextureResource;

/// Any list of textured triangles. Its hit mask runs through the vertices in their order.
class Shape : public Renderable {
public:
    struct Corner {
        Point position;
        Point uv;
        double alpha = 0;
    };

    explicit Shape(Material& material);

    /// Starts anew with vertices that are all zero, their alpha included.
    void setVertexCount(std::size_t count) { _vertices.assign(count, {}); }
    void setPos(std::size_t vertex, double x, double y);
    void setPosUv(std::size_t vertex, double x, double y, double u, double v);
    void setPosUvAlpha(std::size_t vertex, double x, double y, double u, double v, double alpha);
    void setAlphaForAll(double alpha = 1);

    void setTriangleCount(std::size_t count) { _indices.assign(count * 3, 0); }
    void setTriangle(std::size_t triangle, std::uint32_t a, std::uint32_t b, std::uint32_t c);

    /// Makes the vertices and triangles of a polygon. Texture coordinates and alpha are still to be set.
    void setPath(std::span<const Point> path);
    /// The same from x0, y0, x1, y1 and so on.
    void setPath2(std::span<const double> coordinates);
    /// Replaces the triangles by those of the outline, as far as it is a simple polygon.
    void triangulate();
    /// Spreads the texture over the bounds.
    void makePlanarUv(double offX = 0, double offY = 0, double scaleX = 1, double scaleY = 1);

    /// Without one nothing is drawn.
    const Ref<TextureResource>& textureResource() const { return _textureResource; }
    void setTextureResource(Ref<TextureResource> texture) { _textureResource = std::move(texture); }
    Material& material() const { return *_material; }
    void setMaterial(Material& material);

    std::span<const Corner> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }

    /// Brings the bounds and the outline up to date with the positions.
    void updateBounds();
    Rect getBounds() final;
    Hitmask* getHitmask() final;

private:
    Ref<TextureResource> _textureResource;
    Ref<Material> _material;
    Hitmask _hitmask;
    Rect _bounds;
    bool _hasBoundsChanged = false;
    std::vector<Corner> _vertices;
    std::vector<std::uint32_t> _indices;
};

} // namespace zanderly::vexlin
