/*
 * Connects an object with the exchange of collections. The script obtains push the id, rewards and
 * picture of a collection onto the data stack, while the controller builds a popup with
 * initializers made from the collections table. Rewards and picture depend on the current tier,
 * which is worked out from the exchange count in the statistics whenever it is needed. The
 * controller itself stores only its categories and the popup's name.
 */
#include "behaviours/economy/ControllerCollection.h"

#include "behaviours/economy/ControllerPanel.h"
#include "economy/Statistics.h"
#include "interaction/initializers/CollectionInitializerDescriptor.h"
#include "link/Content.h"
#include "script/Kind.h"
#include "script/initializers/Initializer.h"
#include "script/interfaces/PopupInterfaceDescriptor.h"
#include "script/schedules/MacroManager.h"
#include "script/schedules/Schedule.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

Value tiers() {
    return G::cnt->getParameter("collections_tiers");
}

// These run in the schedule of an exchange, which bears the collection's id.

Result collectionId(Action&, ExecutionContext& context) {
    context.getDataStack().push("collection_id", context.getId());
    return Result::Ok;
}

// Looks up the rewards of the tier that holds at this moment, so an exchange counted before this
// runs may already select the next tier. Without a behaviour it pushes null, so "resources" is on
// the stack either way.
Result collectionRewards(Action& action, ExecutionContext& context) {
    Value rewards = nullptr;
    if (action.getBehaviour()) {
        const Value& id = context.getId();
        rewards = G::cnt->getData(T::COLLECTIONS, id)["rewards"][ControllerCollection::getCurrentTier(id)];
    }
    context.getDataStack().push("resources", rewards);
    return Result::Ok;
}

Result collectionImg(Action& action, ExecutionContext& context) {
    Value img = nullptr;
    if (action.getBehaviour())
        img = tiers()[ControllerCollection::getCurrentTier(context.getId())]["img"];
    context.getDataStack().push("img", img);
    return Result::Ok;
}

struct ControllerCollectionDescriptor final : script::DescriptorOf<ControllerCollection> {
    ControllerCollectionDescriptor() {
        addObtain("collection_id", collectionId);
        addObtain("collection_rewards", collectionRewards);
        addObtain("collection_img", collectionImg);

        InitializerDescriptors offered;
        for (const Value row : G::cnt->getTable(T::COLLECTIONS).items())
            offered.push_back(make<interaction::CollectionInitializerDescriptor>(row));
        addInitializerDescriptors(offered);
    }

    // Keeps a descriptor if the "tab" of its row is among the controller's categories.
    bool filter(script::BaseObjectController& controller, script::InitializerDescriptor& descriptor) const override {
        return dynamic_cast<ControllerCollection&>(controller).getCategories().contains(descriptor.getData()["tab"]);
    }
};

const script::KindRegistration<ControllerCollectionDescriptor> kRegistration;

} // namespace

Result ControllerCollection::setData(const Value& data) {
    _categories = data["categories"];
    _popup = data["popup"];
    return Result::Ok;
}

Value ControllerCollection::getStoredData() const {
    return entryWith(Value::record({{"categories", _categories}, {"popup", _popup}}));
}

bool ControllerCollection::onClick(const platform::TouchEvent&) {
    // False both when the object has no schedule and when its schedule has a timeout.
    const Ref<script::Schedule> schedule = G::macros->getScheduleForTarget(_owner->getUId());
    return schedule && !schedule->getTimeout();
}

Ref<script::IInterfaceDescriptor> ControllerCollection::getInterfaceDescriptor() {
    // Unfiltered: the popup sorts them into its tabs itself.
    return make<script::PopupInterfaceDescriptor>(getOwner(), initializersFor(*this, getInitializerDescriptors()))
        ->setPopupName(_popup.text());
}

std::size_t ControllerCollection::getCurrentTier(const Value& collectionId) {
    const double exchanged = G::statistics->getValue("collections_exchanged", collectionId.toText());
    const Value rows = tiers();
    std::size_t tier = 0;
    // The comparison is strict, so a row's "value" is the highest count that still belongs to it.
    // With values 5, 10 and 20, a count of 5 gives tier 0, 6 gives 1, and 11 or more gives 2. The
    // last row's value is never compared, and an empty table gives 0.
    while (tier + 1 < rows.size() && exchanged > rows[tier]["value"].toNumber())
        ++tier;
    return tier;
}

} // namespace zanderly::behaviours
