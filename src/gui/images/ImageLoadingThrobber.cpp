/*
 * Hangs a playing clip on an image's node while its picture loads. `showOn` builds and places it,
 * `setImageTexture` ties its removal to a texture, and `removeFrom` takes it off directly, finding
 * it by type among the node's children.
 */
#include "gui/images/ImageLoadingThrobber.h"

#include "gui/ToolkitContext.h"
#include "gui/atlas/GUITexture.h"
#include "gui/images/GUIImage.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"

namespace zanderly::gui {
namespace {

constexpr auto kClip = "fx_trobber";
constexpr auto kAnimation = "1";

} // namespace

Ref<ImageLoadingThrobber> ImageLoadingThrobber::showOn(GUIImage& image, bool allowAlpha) {
    const vexlin::MaterialManager& materials = ToolkitContext::installed()->device().materialMgr();
    vexlin::Material& material = allowAlpha ? materials.materialBasicAlphaDefault() : materials.materialBasicDefault();
    const auto clip =
        make<vexlin::Clip>(*ToolkitContext::installed()->device().clipDataMgr().getClipData(kClip), material);
    clip->playAnimation(kAnimation);

    auto throbber = make<ImageLoadingThrobber>();
    throbber->addRenderable(*clip);
    // A centred image has its middle at the origin, so the node stays there. Otherwise a 200 by
    // 100 picture at offset 10, 20 puts it at 110, 70.
    if (image.image() && !image.center())
        throbber->setPosition(image.offsetX + image.originalImageWidth / 2,
                              image.offsetY + image.originalImageHeight / 2);
    image.node().addChild(*throbber);
    return throbber;
}

void ImageLoadingThrobber::removeFrom(GUIImage& image) {
    for (const Ref<vexlin::Node>& child : image.node().children()) {
        // Returns at once, as detaching may change the list being walked; only the first one found
        // goes.
        if (const auto throbber = child.as<ImageLoadingThrobber>())
            return throbber->detachFromParent();
    }
}

void ImageLoadingThrobber::setImageTexture(GUITexture& texture) {
    texture.callWhenTextureReady(this, &ImageLoadingThrobber::detachFromParent);
}

} // namespace zanderly::gui
