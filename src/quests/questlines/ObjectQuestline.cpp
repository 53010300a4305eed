/*
 * Builds a questline that also holds its own row of the object questlines table, whose type picks
 * its priority. The row must be loaded before the constructor body asks for that type.
 */
#include "quests/questlines/ObjectQuestline.h"

#include "gui/images/GUIAssets.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"

namespace zanderly::quests {

namespace {

constexpr Point kPictureAt{8, -30};

} // namespace

ObjectQuestline::ObjectQuestline(Value row)
    : Questline(std::move(row)), _objectData(G::cnt->getData(T::OBJECT_QUESTLINES, getId())) {
    setPriority(visualPriority(objectType()));
}

void ObjectQuestline::init(const Value& state) {
    Questline::init(state);
    // The base init completes a questline without quests at once, and such a one gets no popup.
    if (state.isNullish() && !isComplete())
        G::screens->openPopup(shell::PopupEnum::QUESTLINE_POPUP, *this);
}

Ref<gui::GUIContainer> ObjectQuestline::getQuestIcon(double rotation, std::function<void()> onTap) {
    auto icon = make<gui::GUIContainer>();
    placeIconImage(*icon, gui::GUIAssets::getImage(data()["img"].toText(), {.center = true, .allowAlpha = true}),
                   kPictureAt, rotation, true, onTap);
    return icon;
}

} // namespace zanderly::quests
