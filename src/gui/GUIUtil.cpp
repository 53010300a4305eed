#include "gui/GUIUtil.h"

#include "gui/text/GUITextField.h"

namespace zanderly::gui::GUIUtil {
namespace {

void transform(GUIContainer& child, Point at, double scaleX, double scaleY) {
    child.setPosition(at);
    if (scaleX != 1)
        child.setScaleX(scaleX);
    if (scaleY != 1)
        child.setScaleY(scaleY);
}

} // namespace

void addTo(GUIContainer& parent, GUIContainer& child, double x, double y, double scaleX, double scaleY) {
    transform(child, {x, y}, scaleX, scaleY);
    parent.addChild(child);
    child.node().dispatch(kAdded);
}

void addToAt(GUIContainer& parent, GUIContainer& child, double x, double y, double scaleX, double scaleY, int index) {
    transform(child, {x, y}, scaleX, scaleY);
    parent.addChildAt(child, index);
    child.node().dispatch(kAdded);
}

Ref<GUITextField> addLabel(GUIContainer& parent, std::string_view text, std::string_view style, const Rect& box,
                           HAlign hAlign) {
    auto field = parent.add(make<GUITextField>(style, box.width, box.height, text), box.topLeft());
    field->setHAlign(hAlign);
    field->setVAlign(VAlign::Middle);
    return field;
}

Ref<GUIContainer> alignTexts(const std::vector<Ref<GUITextField>>& texts, HAlign hAlign, VAlign vAlign, double offset) {
    Ref<GUIContainer> row = make<GUIContainer>();
    double x = 0;
    for (const Ref<GUITextField>& field : texts) {
        field->setHAlign(HAlign::Left);
        field->setVAlign(vAlign);
        row->add(field, {x, -vexlin::alignedOffset(forRenderer(vAlign), field->getTextHeight())});
        x += field->getProperTextWidth() + offset;
    }
    row->setX(-vexlin::alignedOffset(forRenderer(hAlign), x - offset));
    return row;
}

} // namespace zanderly::gui::GUIUtil
