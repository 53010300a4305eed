#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::views {
class PreviewView;
}

namespace zanderly::vexlin {
class Material;
}

namespace zanderly::ui {

/// An object's assets as an element of the interface, fitted into a rectangle.
class ObjectPreview final : public gui::GUIContainer {
public:
    ObjectPreview(const Value& assets, const Rect& area, bool allowAlpha = false);

    void grayOut(double contrast, double brightness);
    void clearGrayOut();

    void dispose() override;

private:
    vexlin::Material& plainMaterial() const;

    bool _allowAlpha;
    Ref<views::PreviewView> _preview;
};

} // namespace zanderly::ui
