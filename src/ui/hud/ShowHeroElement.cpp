/*
 * Shows how many heroes are free out of all and moves the camera along a tour of them, one hero
 * per tap. A recount refills both lists and marks the tour stale, but the sorting waits for the
 * next tap. `create` attaches the listeners through `reinitAfterReload`, and `cleanBeforeReload`
 * drops them again, so a reload has to call those two as a pair.
 */
#include "ui/hud/ShowHeroElement.h"

#include "behaviours/heroes/ControllerHero.h"
#include "gui/text/GUITextField.h"
#include "script/behaviours/Macros.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/events/WorldEvents.h"
#include "world/camera/Camera.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectUtil.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::ui {

using shell::WorldObjectModifiedEvent;
using world::TransformationUtil::getTileUnderPoint;

gui::GUITrigger& ShowHeroElement::create() {
    HudElementItem::create();
    reinitAfterReload();
    return *this;
}

void ShowHeroElement::cleanBeforeReload() {
    _heroes.clear();
    _freeHeroes.clear();
    _tour.clear();
    _lastShownIndex = 0;
    // `_tapIndex` needs no reset, because a stale tour is ordered anew before it is read, and that
    // sets the index to 0.
    _dirty = true;
    G::eventBus->removeEventListeners(this);
    G::villageInited.removeOwner(this);
    tapped.removeOwner(this);
}

void ShowHeroElement::reinitAfterReload() {
    countHeroes();
    G::eventBus->addEventListener(WorldObjectModifiedEvent::WORLD_OBJECT_MODIFIED, this, &ShowHeroElement::countHeroes);
    G::villageInited.add(this, &ShowHeroElement::countHeroes);
    tapped.add(this, &ShowHeroElement::showNextHero);
}

void ShowHeroElement::countHeroes() {
    _dirty = true;
    _heroes = G::categories->getObjectsFromCategories({"hero"});
    _freeHeroes.clear();
    for (const Ref<world::WorldObject>& hero : _heroes) {
        Signal<>& arrived = hero->controller<behaviours::ControllerHero>()->getArrivedSignal();
        // The same heroes come by at each recount, so the old listener goes before a new one is
        // added. A busy hero is left with none.
        arrived.removeOwner(this);
        if (hero->macros->busy())
            continue;
        _freeHeroes.push_back(hero);
        arrived.add(this, &ShowHeroElement::onHeroArrived);
    }

    // Most changes in the village concern no hero, and laying a text out is dear.
    const std::string count = text::format("{}/{}", _freeHeroes.size(), _heroes.size());
    // The style depends only on the free count, which is part of the text, so an equal text needs
    // no new style either.
    if (count == _label->getText())
        return;
    _label->setStyle(_freeHeroes.empty() ? kNoneFreeStyle : kSomeFreeStyle);
    setText(count);
}

void ShowHeroElement::orderHeroes() {
    if (_freeHeroes.empty()) {
        _tour = _heroes;
        world::WorldObjectUtil::sortObjectsByTimeout(_tour);
    } else {
        _tour = _freeHeroes;
        world::WorldObjectUtil::sortObjectsByDistanceFromCamera(_tour);
    }
    _tapIndex = 0;
    _dirty = false;
}

void ShowHeroElement::showNextHero() {
    if (_heroes.empty())
        return;
    if (_dirty)
        orderHeroes();
    _lastShownIndex = _tapIndex;
    _lastShownPosition = _tour[_tapIndex]->getPosition();
    // With three heroes the index runs 0, 1, 2, 0.
    _tapIndex = (_tapIndex + 1) % _tour.size();
    G::camera->animateTo(_lastShownPosition);
}

void ShowHeroElement::onHeroArrived() {
    // A tour that isn't stale was built by a tap, so the index is valid. It goes stale once the
    // hero last shown stands on another tile than when the camera went there; a move within the
    // tile changes nothing.
    if (!_dirty)
        _dirty = &getTileUnderPoint(_lastShownPosition) != &getTileUnderPoint(_tour[_lastShownIndex]->getPosition());
}

} // namespace zanderly::ui
