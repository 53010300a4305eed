/*
 * Answers requirement requests by sending a narrower request or by moving the camera. Each handler
 * reads the descriptor from the event and declines with false when there is none or its URI does
 * not fit. Two of them only translate, to a shop item or an expansion; the third looks for placed
 * objects first and turns to the shop when it finds none.
 */
#include "quests/showme/RequirementRedirects.h"

#include "quests/showme/ShowMeInteractable.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/TargetObject.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "world/camera/CameraAnimation.h"
#include "world/objects/WorldObject.h"

namespace zanderly::quests {

using shell::ShowMeEvent;
using shell::ShowMeKind;

namespace {

constexpr std::string_view kPlace = "place";
constexpr std::string_view kShopObjects = "shop_objects";
constexpr std::string_view kExpansions = "expansions";
constexpr std::string_view kObject = "object";

Ref<script::RequirementTargetDescriptor> requirementOf(const ShowMeEvent& event) {
    return event.getData().as<script::RequirementTargetDescriptor>();
}

// The size is compared first, because `std::equal` reads as many entries of the URI as there are
// segments.
bool startsWith(const script::Uri& uri, std::initializer_list<std::string_view> segments) {
    return uri.size() >= segments.size() && std::equal(segments.begin(), segments.end(), uri.begin());
}

} // namespace

bool ShopCache::handleShow(const ShowMeEvent& event) {
    const auto requirement = requirementOf(event);
    // The target ["shop_objects", "bench"] passes and asks the shop for "bench".
    if (!requirement || !startsWith(requirement->getUri(), {kPlace}) ||
        requirement->getTarget()[0].textOr() != kShopObjects)
        return false;
    sendNestedShowMe(ShowMeEvent(ShowMeKind::SHOP, requirement->getTarget()[1]));
    return true;
}

bool ExpansionCache::handleShow(const ShowMeEvent& event) {
    const auto requirement = requirementOf(event);
    if (!requirement || !startsWith(requirement->getUri(), {kExpansions}))
        return false;
    sendNestedShowMe(ShowMeEvent(ShowMeKind::EXPANSION, requirement->getTarget()[1]));
    return true;
}

bool PersistentObjectHandler::handleShow(const ShowMeEvent& event) {
    const auto requirement = requirementOf(event);
    if (!requirement)
        return false;
    const script::Uri& uri = requirement->getUri();
    std::vector<Ref<world::WorldObject>> placed;
    for (const Ref<script::ITarget>& target : G::uris->persistingAt(uri).items(script::TargetObject::TYPE)) {
        // Targets without a world object are left out, as the camera has nothing to go to.
        if (const Ref<world::WorldObject> object = target->worldObject())
            placed.push_back(object);
    }
    if (placed.empty()) {
        // The third segment names the item: "object", "shop_objects", "bench" asks for "bench",
        // while the first two alone are declined.
        if (!startsWith(uri, {kObject, kShopObjects}) || uri.size() < 3)
            return false;
        sendNestedShowMe(ShowMeEvent(ShowMeKind::SHOP, uri[2]));
        return true;
    }
    const auto pointing = make<world::CameraAnimation>();
    pointing->addAction(*make<ShowMeInteractable>()).addPossibleTargets(placed);
    // The result of playing is the answer, so an animation that does not play leaves the request
    // unanswered.
    return pointing->play();
}

} // namespace zanderly::quests
