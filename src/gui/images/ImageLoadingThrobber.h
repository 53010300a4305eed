#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::gui {

class GUIImage;
class GUITexture;

/// Spins on an image whose picture is on its way. It is a plain node, so it counts in neither children nor bounds.
class ImageLoadingThrobber : public vexlin::Node {
public:
    /// Puts one in the middle of the picture that the image has, or at its origin.
    static Ref<ImageLoadingThrobber> showOn(GUIImage& image, bool allowAlpha);
    /// For an image that is given another picture.
    static void removeFrom(GUIImage& image);

    /// It leaves once that texture is on the GPU.
    void setImageTexture(GUITexture& texture);
};

} // namespace zanderly::gui
