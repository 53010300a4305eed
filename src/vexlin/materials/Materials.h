#pragma once

#include "vexlin/materials/Material.h"

// Only the kinds that say so heed the alpha of their node; the others draw at full strength.

namespace zanderly::vexlin {

/// The texture as it is.
class MaterialBasic final : public Material {
public:
    MaterialBasic() : Material(ShaderId::Basic) {}
};

/// The texture, faded by the node's alpha.
class MaterialBasicAlpha final : public Material {
public:
    MaterialBasicAlpha() : Material(ShaderId::BasicAlpha) {}
};

/// Multiplies what lies below by the texture.
class MaterialExpansion final : public Material {
public:
    MaterialExpansion() : Material(ShaderId::Basic, Blending::Multiply) {}
};

/// A flat colour in the shape of the texture.
class MaterialColor final : public Material {
public:
    explicit MaterialColor(double r = 0, double g = 0, double b = 0);

    void setColor(double r = 0, double g = 0, double b = 0) { setConstant(0, r, g, b, 0); }
    void setColorFromRGB(std::uint32_t rgb);
    void setInvColorFromRGB(std::uint32_t rgb);
};

/// A flat colour with an alpha of its own in the shape of the texture, faded by the node's alpha.
class MaterialColorAlpha final : public Material {
public:
    explicit MaterialColorAlpha(double r = 0, double g = 0, double b = 0, double a = 0);

    void setColor(double r = 0, double g = 0, double b = 0, double a = 0) { setConstant(0, r, g, b, a); }
    void setColorFromRGB(std::uint32_t rgb, double alpha = 1);
    void setInvColorFromRGB(std::uint32_t rgb, double alpha = 1);
};

/// Brightens what lies below by a colour in the shape of the texture, faded by the node's alpha.
class MaterialSetColorAlpha final : public Material {
public:
    explicit MaterialSetColorAlpha(double r = 0, double g = 0, double b = 0);

    void setColor(double r = 0, double g = 0, double b = 0) { setConstant(0, r, g, b, 0); }
};

/// The base of the two grey materials. With the default weights the grey is the mean of the three channels.
class GrayMaterial : public Material {
public:
    void setWeights(double r = 1, double g = 1, double b = 1, double contrast = 1, double brightness = 0);

protected:
    using Material::Material;
};

/// The texture in grey.
class MaterialGrayified final : public GrayMaterial {
public:
    explicit MaterialGrayified(double r = 1, double g = 1, double b = 1, double contrast = 1, double brightness = 0);
};

/// The texture in grey, faded by the node's alpha.
class MaterialGrayifiedAlpha final : public GrayMaterial {
public:
    explicit MaterialGrayifiedAlpha(double r = 1, double g = 1, double b = 1, double contrast = 1,
                                    double brightness = 0);
};

/// The base of the two materials that shift the texture's colour by a constant.
class TintMaterial : public Material {
public:
    void setColor(double r = 0, double g = 0, double b = 0, double a = 0) { setConstant(0, r, g, b, a); }
    /// The top byte of the colour multiplies `alpha`.
    void setInvColorFromRGB(std::uint32_t argb, double alpha = 1);

protected:
    using Material::Material;
};

/// The texture plus a constant.
class MaterialTexAddConst final : public TintMaterial {
public:
    explicit MaterialTexAddConst(double r = 0, double g = 0, double b = 0, double a = 0);
};

/// The texture minus a constant.
class MaterialTexSubConst final : public TintMaterial {
public:
    explicit MaterialTexSubConst(double r = 0, double g = 0, double b = 0, double a = 0);
};

/// A glyph from a distance field, without an outline.
class MaterialDistanceFieldTest final : public Material {
public:
    MaterialDistanceFieldTest();

    void setColor(std::uint32_t argb);
};

/// The texture faded by the node's alpha, with a soft round hole in it. The hole is given in pixels of the back buffer.
class MaterialBlend final : public Material {
public:
    explicit MaterialBlend(double x = 0, double y = 0, double radius = 0)
        : Material(ShaderId::Blend), _blendX(x), _blendY(y), _blendRadius(radius) {}

    double blendX() const { return _blendX; }
    double blendY() const { return _blendY; }
    double blendRadius() const { return _blendRadius; }
    double blendFalloff() const { return _blendFalloff; }
    void setBlendRadius(double radius) { _blendRadius = radius; }

    void bind(Device& device, TextureResource& texture) override;

private:
    double _blendX;
    double _blendY;
    double _blendRadius;
    double _blendFalloff = 15;
};

} // namespace zanderly::vexlin
