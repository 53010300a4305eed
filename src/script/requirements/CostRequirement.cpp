/*
 * Looks up the price of a raw cost through the script host at each update, and leaves the
 * questions of affording and charging to that price.
 */
#include "script/requirements/CostRequirement.h"

#include "link/LockitUtil.h"
#include "script/language/ScriptHost.h"
#include "script/requirements/Price.h"

namespace zanderly::script {

void CostRequirement::constructed() {
    RequirementDescription::constructed();
    update();
}

Value CostRequirement::getCost() const {
    // An unknown price yields an empty list, so it adds no floating texts.
    return _price ? _price->getRawCost() : Value::list();
}

void CostRequirement::update(const Ref<world::WorldObject>& object) {
    // The price comes first, because the base update may build a text that depends on
    // isFullfilled().
    _price = ScriptHost::installed().price(_cost);
    RequirementDescription::update(object);
}

bool CostRequirement::isFullfilled() const {
    return _price && _price->canAfford();
}

void CostRequirement::commit(std::string_view source) {
    _price->charge(source);
}

void CostRequirement::addFloatingTexts(std::vector<std::string>& texts) const {
    for (const Value pair : getCost().items())
        texts.push_back(link::LockitUtil::getSingleResourceText(pair[0].toText(), pair[1].toInt32()));
}

} // namespace zanderly::script
