/*
 * Wraps a PreviewView so that an object's assets can be placed like any interface element. The
 * preview is created in the constructor on this element's own node, and graying out only swaps its
 * material.
 */
#include "ui/widgets/rewards/ObjectPreview.h"

#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/animation/PreviewView.h"

namespace zanderly::ui {

ObjectPreview::ObjectPreview(const Value& assets, const Rect& area, bool allowAlpha)
    : _allowAlpha(allowAlpha), _preview(make<views::PreviewView>(node(), assets)) {
    // plainMaterial() reads _allowAlpha, which is already set here because it is declared before
    // _preview.
    _preview->setFitRect(area).setMaterial(plainMaterial()).create();
}

vexlin::Material& ObjectPreview::plainMaterial() const {
    const vexlin::MaterialManager& materials = G::device->materialMgr();
    return _allowAlpha ? materials.materialBasicAlphaDefault() : materials.materialBasicDefault();
}

void ObjectPreview::grayOut(double contrast, double brightness) {
    // The gray material must match the plain one in its handling of alpha, hence the two variants.
    if (_allowAlpha)
        _preview->setMaterial(*vexlin::MaterialManager::getMaterialGrayifiedAlpha(1, 1, 1, contrast, brightness));
    else
        _preview->setMaterial(*vexlin::MaterialManager::getMaterialGrayified(1, 1, 1, contrast, brightness));
}

void ObjectPreview::clearGrayOut() {
    _preview->setMaterial(plainMaterial());
}

void ObjectPreview::dispose() {
    // The preview was built on this element's node, so it is destroyed before the container is
    // disposed of.
    _preview->destroy();
    GUIContainer::dispose();
}

} // namespace zanderly::ui
