/*
 * Helpers that either answer a question about a world object or descriptor, or build a control in
 * the style the panel components share. They keep no state of their own, so an answer is a
 * snapshot and has to be asked for again once the object changes. The stage text is built on the
 * centred text helper, which takes the middle of a box where the container wants its corner.
 */
#include "ui/ingame_hud/PanelSupport.h"

#include "behaviours/economy/ControllerBuilding.h"
#include "behaviours/economy/ControllerOwnership.h"
#include "behaviours/economy/ControllerProduction.h"
#include "gui/ControlIds.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "script/initializers/Initializer.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

#include <algorithm>

namespace zanderly::ui {
Ref<world::WorldObject> holderOf(const world::WorldObject& object) {
    // A missing ownership controller and an unset holder both end in null, so the id is
    // dereferenced only when there is one.
    const auto ownership = object.controller<behaviours::ControllerOwnership>();
    return ownership && ownership->getHolder() ? G::objects->getObject(*ownership->getHolder()) : nullptr;
}

std::vector<Value> visibleModifiersOf(const world::WorldObject& object) {
    const std::vector<std::string> categories = G::categories->getObjectCategories(object);
    std::vector<Value> rows;
    for (const Value row : G::cnt->getTable(T::MODIFIERS).items()) {
        // One affected category is enough, and a row that matches several of them is still added
        // once.
        const auto isAffected = [&](const std::string& category) { return row["affects"].contains(category); };
        if (row["visuals"].truthy() && std::ranges::any_of(categories, isAffected))
            rows.push_back(row);
    }
    // The sort is stable, so rows of equal priority keep their table order: priorities 2, 1, 2
    // give the second row, then the first, then the third.
    std::ranges::stable_sort(rows, {}, [](const Value& row) { return row["visuals"]["priority"].toInt32(); });
    return rows;
}

bool isProductionBuilding(const world::WorldObject& object) {
    return object.controller<behaviours::ControllerProduction>() &&
           !object.controller<behaviours::ControllerBuilding>();
}

bool offersBuilding(const script::IHUDDescriptor& descriptor) {
    const script::Initializers active = descriptor.getActiveInitializers();
    return !active.empty() && active.front()->getDescriptor().getType() == "building";
}

Ref<gui::GUITextField> addCentredText(gui::GUIContainer& parent, std::string_view text, std::string_view style,
                                      Size box, Point middle, gui::VAlign align) {
    // Half the box is taken off the point: a 600 by 50 box around (0, -392) is placed at (-300,
    // -417).
    auto field = parent.add(gui::label(text, style, box), middle - Point{box.width, box.height} / 2);
    field->setVAlign(align);
    return field;
}

void addConstructionStage(gui::GUIContainer& parent, const world::WorldObject& object) {
    constexpr Point kStageAt{0, -392};
    constexpr Size kStageBox{600, 50};
    const auto building = object.controller<behaviours::ControllerBuilding>();
    // A construction with a single step gets no text at all.
    if (!building || building->nextStep().count <= 1)
        return;
    const behaviours::ControllerBuilding::Step step = building->nextStep();
    const std::string words =
        link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::STAGE_OF), {step.number, step.count});
    addCentredText(parent, words, "title_and_data", kStageBox, kStageAt)->setMouseEnabled(false);
}

Ref<gui::GUITrigger> makeExpandButton() {
    auto button = make<gui::GUITrigger>();
    button->setStyle("button_orange_sqr").addTextField("buttons_30", gui::HAlign::Center, gui::VAlign::Middle);
    button->allowAlpha().create().containerId = ControlIds::EXPAND;
    return button;
}

std::string emptyCaption() {
    return G::cnt->getLockit(TextIds::EMPTY);
}

} // namespace zanderly::ui
