/*
 * Offers an object its next upgrade and moves down its list when one is started. The descriptor
 * prepares one initializer for each upgrade row when it is constructed, shared by the objects of
 * this kind, and its filter then picks the one that is first in the given controller's list.
 * "start_upgrade" drops that first entry, so the next one is offered from then on.
 */
#include "behaviours/economy/ControllerUpgrade.h"

#include "behaviours/economy/ControllerPanel.h"
#include "interaction/initializers/BuildingInitializerDescriptor.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/HUDDescriptor.h"
#include "script/interfaces/HUDPairDescriptor.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

Result startUpgrade(Action& action, ExecutionContext&) {
    if (const auto upgrade = action.behaviour<ControllerUpgrade>()) {
        // The panel's offer was chosen from the list as it still stands, so the panel is closed
        // before the list moves on.
        G::screens->closePanel();
        upgrade->update();
    }
    return Result::Ok;
}

struct ControllerUpgradeDescriptor final : script::DescriptorOf<ControllerUpgrade> {
    ControllerUpgradeDescriptor() {
        addAction("start_upgrade", startUpgrade);

        InitializerDescriptors offered;
        for (const Value row : G::cnt->getTable(T::OBJECT_CONSTRUCTIONS).items()) {
            if (row["macro"] == ControllerUpgrade::kUpgradeMacro)
                offered.push_back(make<interaction::BuildingInitializerDescriptor>(row));
        }
        addInitializerDescriptors(offered);
    }

    bool filter(script::BaseObjectController& controller, script::InitializerDescriptor& descriptor) const override {
        // With upgrades 7 and 9 in the list only the descriptor with id 7 passes, and after
        // update() only the one with id 9.
        return looseEquals(descriptor.getId(), dynamic_cast<ControllerUpgrade&>(controller).getCurrentUpgradeId());
    }
};

const script::KindRegistration<ControllerUpgradeDescriptor> kRegistration;

} // namespace

Result ControllerUpgrade::setData(const Value& data) {
    // Data without a list leaves the present one alone, which is empty at first, so indexing and
    // erasing have a list to work on.
    if (data["upgrades"].isList())
        _upgrades = data["upgrades"];
    return Result::Ok;
}

Value ControllerUpgrade::getStoredData() const {
    return entryWith(Value::record({{"upgrades", _upgrades}}));
}

Ref<script::IInterfaceDescriptor> ControllerUpgrade::getInterfaceDescriptor() {
    const auto half = make<script::HUDDescriptor>(getOwner(), offeredInitializers(*this));
    half->setGroup({getOwner()}).setHideOnClick();
    // The first half stays null because the upgrade belongs in the second.
    return make<script::HUDPairDescriptor>(nullptr, half);
}

} // namespace zanderly::behaviours
