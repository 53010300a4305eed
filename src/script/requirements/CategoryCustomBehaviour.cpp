/*
 * Turns a category's behaviour record into a progress text and a fallback tip. The constructor
 * checks both method names, so a bad record fails there and not when the text or tip is needed.
 * Each call of getText() fetches the category's objects again and hands them to the helper for the
 * chosen method.
 */
#include "script/requirements/CategoryCustomBehaviour.h"

#include "base/Text.h"
#include "link/Content.h"
#include "script/properties/Properties.h"
#include "shell/BehaviourConstants.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "world/categories/CategoryCache.h"
#include "world/objects/WorldObject.h"
#include "world/ownerships/OwnershipsManager.h"

namespace zanderly::script {

namespace {

using Objects = world::CategoryCache::Objects;

std::string shelterSlotText(const Objects& shelters) {
    // The totals have 64 bits, so adding up 32-bit values does not overflow in practice.
    std::int64_t occupied = 0;
    std::int64_t free = 0;
    for (const Ref<world::WorldObject>& shelter : shelters) {
        // A shelter with a building controller adds neither occupied nor free places.
        if (shelter->getController(shell::BehaviourConstants::CONTROLLER_BUILDING))
            continue;
        occupied += std::ssize(G::ownerships->getChildren(shelter->getUId()));
        free += shelter->properties->getValue("free_spots").toInt32();
    }
    // The second number is the capacity, not the free places: 3 children and 2 free spots give
    // 3/5.
    return text::format("{}/{}", occupied, occupied + free);
}

std::string propertyText(const Objects& objects, std::string_view property) {
    std::int64_t sum = 0;
    for (const Ref<world::WorldObject>& object : objects)
        sum += object->properties->getValue(property).toInt32();
    return std::to_string(sum);
}

std::string heroHealthText(const Objects& heroes) {
    // Without a hero there is no text, and front() must not be called on an empty list. With
    // several, the first one is shown.
    if (heroes.empty())
        return {};
    const Properties& hero = *heroes.front()->properties;
    return "%i{popups/gui_icon_heart}" + text::format("{}/{}", hero.getValue("health"), hero.getValue("health_max"));
}

} // namespace

// Members are initialised in the order of their declaration, so _data must stay declared before
// _textMethod, which is parsed from it. The parameter has been moved from by then.
CategoryCustomBehaviour::CategoryCustomBehaviour(std::string categoryId, Value data)
    : _categoryId(std::move(categoryId)), _data(std::move(data)), _textMethod(parseTextMethod(_data["text_method"])) {
    if (const Value method = _data["fallback_method"]; !method.isNullish() && method != "hero_tip")
        throw std::invalid_argument(text::format("Not supported fallback method '{}'.", method));
}

CategoryCustomBehaviour::TextMethod CategoryCustomBehaviour::parseTextMethod(const Value& name) {
    if (name.isNullish())
        return TextMethod::None;
    if (name == "shelter_slot")
        return TextMethod::ShelterSlot;
    if (name == "property")
        return TextMethod::Property;
    if (name == "hero_health")
        return TextMethod::HeroHealth;
    throw std::invalid_argument(text::format("Not supported text method '{}'.", name));
}

std::string CategoryCustomBehaviour::getText() const {
    const Objects objects = G::categories->getObjectsWithCategories({_categoryId});
    switch (_textMethod) {
    case TextMethod::ShelterSlot: return shelterSlotText(objects);
    case TextMethod::Property: return propertyText(objects, _data["text_args"][0].textOr());
    case TextMethod::HeroHealth: return heroHealthText(objects);
    // A record without a text method ends in an empty text; isDisplayingText() tells callers
    // beforehand.
    case TextMethod::None: break;
    }
    return {};
}

bool CategoryCustomBehaviour::fallback() const {
    // The constructor lets through just one method name, so a method that is present needs no
    // further comparison. A new name accepted there needs its own branch here.
    if (_data["fallback_method"].isNullish())
        return false;
    const Value args = _data["fallback_args"];
    // The arguments are the hero, then the text ids of the title and the text.
    G::screens->showTip(args[0].textOr(), G::cnt->getLockit(args[1]), G::cnt->getLockit(args[2]));
    return true;
}

} // namespace zanderly::script
