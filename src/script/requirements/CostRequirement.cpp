#include "script/requirements/CostRequirement.h"

#include "economy/costs/Packets.h"
#include "link/LockitUtil.h"
#include "shell/G.h"

namespace zanderly::script {

void CostRequirement::constructed() {
    RequirementDescription::constructed();
    update();
}

Value CostRequirement::getCost() const {
    return _packet ? _packet->getRawCost() : Value::list();
}

void CostRequirement::update(const Ref<world::WorldObject>& object) {
    _packet = G::packets->getPacket(_cost);
    RequirementDescription::update(object);
}

bool CostRequirement::isFullfilled() const {
    return _packet && _packet->canAfford();
}

void CostRequirement::commit(std::string_view source) {
    _packet->charge(source);
}

void CostRequirement::addFloatingTexts(std::vector<std::string>& texts) const {
    for (const Value pair : getCost().items())
        texts.push_back(link::LockitUtil::getSingleResourceText(pair[0].toText(), pair[1].toInt32()));
}

} // namespace zanderly::script
