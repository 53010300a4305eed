/*
 * Runs a queue of productions on an object. "start_production" appends an order,
 * "complete_production" moves the first order to the results and starts the next, and "collect"
 * drops the reward of one result. Both lists live in the object's properties, so the actions can
 * work on them even without the controller, which adds the queue limit, the indicator and the
 * interface. A tap collects while results wait, and otherwise opens the panel with the
 * productions.
 */
#include "behaviours/economy/ControllerProduction.h"

#include "behaviours/economy/ControllerPanel.h"
#include "behaviours/economy/FollowUpMacro.h"
#include "behaviours/economy/ProductionInitializerDescriptor.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "script/Kind.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/Properties.h"
#include "shell/G.h"
#include "shell/T.h"
#include "views/indicators/ImagesView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {

using script::Action;
using script::ExecutionContext;
using script::Result;

namespace {

constexpr std::string_view PRODUCTION_MACRO = "producing";

Value productionRow(const Value& id) {
    return G::cnt->getData(T::PRODUCTIONS, id);
}

/// The list under that key, which is made if there is none and then changed in place.
Value listIn(script::Properties& properties, std::string_view key) {
    if (!properties.getValue(key).isList())
        properties.setValue(key, Value::list());
    return properties.getValue(key);
}

/// The running schedule takes the production's name, so that one schedule carries a whole queue.
void produce(ExecutionContext& context, const Value& id) {
    // Queues the macro again for each order; the id and the interval that follow belong to the
    // order about to be produced.
    queueMacroOnTarget(context, PRODUCTION_MACRO);
    context.setId(id);
    context.getDataStack().push("interval", productionRow(id)["production_time"]);
}

Result startProduction(Action& action, ExecutionContext& context) {
    const Value id = context.getDataStack().pop("production_id");
    const auto production = action.behaviour<ControllerProduction>();
    const Value queue = listIn(*action.getProperties(), ControllerProduction::QUEUE);
    // The queue includes the order being produced, hence the comparison with "greater". With a
    // queue length of 2, an order is accepted at sizes 0, 1 and 2, which makes one in production
    // and two waiting; at size 3 it is ignored and the action still returns Ok.
    if (production && std::cmp_greater(queue.size(), production->getQueueLength()))
        return Result::Ok;
    // Tested before the push: an order that joins a queue already under way is started later by
    // completeProduction().
    if (queue.empty() || !production)
        produce(context, id);
    queue.push(id);
    return Result::Ok;
}

Result collect(Action& action, ExecutionContext& context) {
    const Value results = action.getProperties()->getValue(ControllerProduction::RESULTS);
    // Read before the erase, after which position 0 holds the next result. As results are listed
    // newest first, the newest is collected first.
    const Value id = results[0];
    Value reward = Value::list();
    if (!results.empty()) {
        results.erase(0);
        reward = productionRow(id)["reward"];
    }

    Point position;
    if (const auto production = action.behaviour<ControllerProduction>()) {
        position = production->getOwner()->getPosition();
        production->getOwner()->updateView();
        G::analyticsMgr->sendPropertyChangeArray(reward, id.text());
    }
    // With no result the list is empty, and without a controller the position is a default Point.
    context.drop(position, reward);
    return Result::Ok;
}

Result completeProduction(Action& action, ExecutionContext& context) {
    const Value queue = action.getProperties()->getValue(ControllerProduction::QUEUE);
    const Value results = listIn(*action.getProperties(), ControllerProduction::RESULTS);
    if (queue.empty())
        return Result::Ok;

    // Put in front so that collect(), when called below for want of a controller, takes this very
    // result. With A and B queued, the first completion leaves B queued and A as a result; the
    // second leaves an empty queue and the results B, A.
    results.insert(0, queue[0]);
    queue.erase(0);
    if (const auto production = action.behaviour<ControllerProduction>())
        production->showIndicator();
    else
        collect(action, context);

    // The next order is already first in the queue, so it is produced without being pushed again.
    if (!queue.empty())
        produce(context, queue[0]);
    return Result::Ok;
}

Result expandQueue(Action& action, ExecutionContext&) {
    if (const auto production = action.behaviour<ControllerProduction>())
        production->expandQueue();
    return Result::Ok;
}

Result productionType(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const auto production = action.behaviour<ControllerProduction>();
    // Without a controller the condition holds. The type is only peeked at and stays on the stack.
    stack.push("satisfies", !production || looseEquals(stack.peek("type"), production->getProductionType()));
    return Result::Ok;
}

struct ControllerProductionDescriptor final : script::DescriptorOf<ControllerProduction> {
    ControllerProductionDescriptor() {
        addAction("start_production", startProduction);
        addAction("complete_production", completeProduction);
        addAction("expand_queue", expandQueue);
        addAction("collect", collect);
        addSatisfies("production_type", productionType);

        InitializerDescriptors offered;
        for (const Value row : G::cnt->getTable(T::PRODUCTIONS).items())
            offered.push_back(make<ProductionInitializerDescriptor>(row));
        offered.push_back(make<interaction::SingleActionInitializerDescriptor>("collect"));
        addInitializerDescriptors(offered);
    }

    // "collect" has no row in the productions table and is let through by its id; the rest must
    // match the controller's type.
    bool filter(script::BaseObjectController& controller, script::InitializerDescriptor& descriptor) const override {
        const Value& type = dynamic_cast<ControllerProduction&>(controller).getProductionType();
        return descriptor.getId() == "collect" || looseEquals(descriptor.getData()["type"], type);
    }
};

const script::KindRegistration<ControllerProductionDescriptor> kRegistration;

} // namespace

Result ControllerProduction::setData(const Value& data) {
    _queueLength = data["queue_length"].toInt32();
    _productionType = data["type"];
    // The type must be set by now, as filter() reads it to choose the productions. The list is
    // kept, so a change of type would need it to be built again.
    _initializerDescriptors = getDescriptor().as<script::ControllerDescriptor>()->getInitializerDescriptors(*this);
    // Results may already be in the properties when the controller is set up, and they need their
    // pictures again.
    if (!listIn(*_owner->properties, RESULTS).empty())
        showIndicator();
    return Result::Ok;
}

Value ControllerProduction::getStoredData() const {
    return entryWith(Value::record({{"queue_length", _queueLength}, {"type", _productionType}}));
}

Ref<script::IInterfaceDescriptor> ControllerProduction::getInterfaceDescriptor() {
    const Value results = _owner->properties->getValue(RESULTS);
    // Results take precedence, so the panel for new orders is out of reach until they are
    // collected. The reward checked for room is that of results[0], the same one that collect()
    // takes.
    if (!results.empty())
        return collectingTap(*this, productionRow(results[0])["reward"]);
    return standardPanel(*this, initializersFor(*this, _initializerDescriptors));
}

std::vector<Ref<script::InitializerDescriptor>> ControllerProduction::getInitializerDescriptors() const {
    return _initializerDescriptors;
}

void ControllerProduction::destroy() {
    _initializerDescriptors.clear();
    _viewId = {};
    BaseObjectController::destroy();
}

void ControllerProduction::showIndicator() {
    // The previous view is hidden first, so that a further result replaces the pictures and
    // doesn't add a second set.
    if (_viewId)
        _owner->hideAdditionalViews(world::IMAGES_VIEW, _viewId);
    _viewId = _owner->showAdditionalView(views::ImagesView::request(views::ImagesView::Source::Production));
}

} // namespace zanderly::behaviours
