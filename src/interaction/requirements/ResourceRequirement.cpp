/*
 * Compares one property of the player with the amount that an action needs, and charges that
 * amount on commit.
 */
#include "interaction/requirements/ResourceRequirement.h"

#include "link/Content.h"
#include "link/LockitUtil.h"
#include "script/properties/PlayerProperties.h"
#include "shell/G.h"
#include "shell/T.h"

namespace zanderly::interaction {

// The base is initialised before the members, so propertyId is still whole for the image lookup
// when _propertyId takes it over.
ResourceRequirement::ResourceRequirement(std::string propertyId, std::int32_t required)
    : MultiRequirementDescription(G::cnt->getData(T::PROPERTIES, propertyId)["img"].textOr(), required),
      _propertyId(std::move(propertyId)) {}

void ResourceRequirement::constructed() {
    MultiRequirementDescription::constructed();
    update();
}

void ResourceRequirement::update(const Ref<world::WorldObject>& object) {
    // This is a snapshot: a later change of the property counts only after the next update().
    setAvailable(G::property->getValue(_propertyId).toInt32());
    MultiRequirementDescription::update(object);
}

void ResourceRequirement::commit(std::string_view source) {
    MultiRequirementDescription::commit(source);
    // The charge is a list with one pair, so 50 of a property becomes [[id, 50]].
    G::property->charge(Value::list({Value::list({_propertyId, getRequired()})}), source);
}

void ResourceRequirement::addFloatingTexts(std::vector<std::string>& texts) const {
    texts.push_back(link::LockitUtil::getSingleResourceText(_propertyId, getRequired()));
}

} // namespace zanderly::interaction
