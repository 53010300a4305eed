#include "script/simulation/DummyContext.h"

#include "script/BehaviourManager.h"
#include "script/behaviours/Action.h"
#include "script/behaviours/BehaviourDescriptor.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/requirements/RequirementTargetDescriptor.h"
#include "script/targets/TargetGame.h"
#include "script/targets/TargetStack.h"
#include "shell/G.h"

namespace zanderly::script {

namespace {

/// Whether one is the beginning of the other.
bool agree(const Uri& uri, UriPath path) {
    // Only the common depth is compared, so a/b agrees with a and with a/b/c, but not with a/c. An
    // empty path agrees with everything.
    for (std::size_t depth = 0; depth < std::min(uri.size(), path.size()); ++depth) {
        if (uri[depth] != path[depth])
            return false;
    }
    return true;
}

/// Runs the action without a behaviour, on the properties of the context's current target.
void play(ActionDescriptor& action, DummyContext& context) {
    // The current target must be a dummy. For the context itself execDummy sees to that, and for a
    // fork counterpartIn does.
    Properties& properties = context.getCurrentTarget().as<IDummy>()->properties();
    action.getBehaviour().getAction(action, nullptr)->setProperties(properties).exec(context);
}

} // namespace

void DummyContext::constructed() {
    ExecutionContext::constructed();
    _properties = make<DummyProperties>(*this);
    _properties->setCtx(*this);
}

void DummyContext::testRequirements(TargetDescriptors descriptors) {
    *_unfulfilled = std::move(descriptors);
}

DummyContext& DummyContext::init(const InitializerDescriptor& descriptor, Macro::Members members) {
    if (!descriptor.getSequence())
        return *this;
    // At least one dummy is made even if the descriptor lists no members, because the arguments
    // below are read from the first.
    const Macro::Members dummies =
        makeDummies(std::move(members), std::max<std::size_t>(descriptor.getMembers().size(), 1));
    getDataStack().pushMultiple(descriptor.getArgs(_dummies.front()->mock()));
    pushMacro().setMembers(dummies).addExpressions(*descriptor.getSequence());
    announce("start");
    return *this;
}

DummyContext& DummyContext::initSequence(const Sequence& sequence, Macro::Members members, const Value& args) {
    const std::size_t count = members.size();
    getDataStack().pushMultiple(args);
    pushMacro().setMembers(makeDummies(std::move(members), count)).copySequence(sequence);
    return *this;
}

Macro::Members DummyContext::makeDummies(Macro::Members members, std::size_t count) {
    // The members must be stored before nextDummy is called, as it picks them by the number of
    // dummies so far. Those beyond the count wait for categoriesTarget: with members A and B and a
    // count of 1, B is used by the first such request, and the second gets a blank.
    _members = std::move(members);
    _dummies.clear();
    Macro::Members dummies;
    while (dummies.size() < count)
        dummies.push_back(nextDummy());
    return dummies;
}

Ref<DummyObject> DummyContext::nextDummy() {
    const Ref<ITarget> member = _dummies.size() < _members.size() ? _members[_dummies.size()] : nullptr;
    Ref<DummyObject> dummy = member.as<DummyObject>();
    // A member that is a dummy already is taken over as it is. One with a world object is wrapped,
    // and anything else becomes a blank.
    if (!dummy)
        dummy = make<DummyObject>(member && member->worldObject() ? member : nullptr);
    dummy->setCtx(*this);
    _dummies.push_back(dummy);
    return dummy;
}

void DummyContext::destroy() {
    for (const Ref<DummyContext>& fork : std::exchange(_forks, {}))
        fork->destroy();
    for (const Ref<DummyObject>& dummy : _dummies)
        dummy->destroy();
    _properties->destroy();
    clean();
}

void DummyContext::explore(const std::function<void(DummyContext&)>& visit) {
    // The context comes before its forks, and each fork before its own.
    visit(*this);
    for (const Ref<DummyContext>& fork : _forks)
        fork->explore(visit);
}

Ref<IDummy> DummyContext::getDummyFor(const Ref<ITarget>& target) const {
    if (!target || target.as<IDummy>())
        return target.as<IDummy>();
    for (const Ref<DummyObject>& dummy : _dummies) {
        // A real target is found through the dummy that stands for it; one that no dummy wraps
        // gives none.
        if (dummy->mock() == target)
            return dummy;
    }
    return nullptr;
}

Result DummyContext::execDummy(IDummy& dummy, const ActionKey& key) {
    setCurrentTarget(dummy);
    const std::vector<Ref<ActionDescriptor>> alternatives = G::behaviours->getActionDescriptors(key);
    if (alternatives.empty())
        return Result::Failed;
    // The forks come first, while this context is still in the state before the action. Of three
    // alternatives, the third and then the second run to their end or pause in forks of their own,
    // and the first is played here, where the caller carries on.
    for (std::size_t other = alternatives.size() - 1; other > 0; --other) {
        const Ref<DummyContext> alternative = fork();
        play(*alternatives[other], *alternative);
        alternative->execute();
    }
    play(*alternatives.front(), *this);
    return Result::Ok;
}

Ref<DummyContext> DummyContext::fork() {
    auto fork = make<DummyContext>(getInitializer(), getId());
    _forks.push_back(fork);
    fork->_uris = _uris;
    // Shared and not copied, so a requirement met in one branch is met for all of them.
    fork->_unfulfilled = _unfulfilled;
    fork->_properties->setup(_properties->getRaw().shallowCopy());
    // The order must stay the same, because counterpartIn matches dummies by index. It also has to
    // happen before the current target and the macro members are translated below.
    for (const Ref<DummyObject>& dummy : _dummies)
        fork->_dummies.push_back(dummy->fork(*fork));
    fork->setDataStack(*getDataStack().clone());
    fork->setCurrentTarget(counterpartIn(*fork, getCurrentTarget()));
    for (const Ref<Macro>& macro : _macroStack) {
        Macro::Members members;
        for (const Ref<ITarget>& member : macro->getMembers())
            members.push_back(counterpartIn(*fork, member));
        fork->queueMacro().setMembers(std::move(members)).copySequence(*macro);
    }
    return fork;
}

Ref<ITarget> DummyContext::counterpartIn(DummyContext& fork, const Ref<ITarget>& target) const {
    if (target == this)
        return fork;
    if (target.as<TargetStack>())
        return fork.getTarget({.kind = TargetDescription::Kind::Stack});
    const auto dummy = target.as<DummyObject>();
    if (!dummy)
        return target;
    const auto listed = std::ranges::find(_dummies, dummy);
    // A dummy outside the list, such as the blank that getTarget makes, has no index to go by and
    // gets a fork of its own on each call.
    return listed == _dummies.end() ? dummy->fork(fork) : fork._dummies[listed - _dummies.begin()];
}

Ref<ITarget> DummyContext::mock() const {
    return make<TargetGame>();
}

std::string_view DummyContext::mockType() const {
    return TargetGame::TYPE;
}

void DummyContext::drop(Point, const Value& rewards) {
    // The rewards count as collected at once, wherever they would have fallen.
    _properties->multiAdd(rewards);
}

Notification DummyContext::notification(ITarget& notifier, UriPath path) {
    record(notifier, path);
    return {};
}

Notification DummyContext::notification(ITarget& notifier, UriPath path, UnheardPath&) {
    return notification(notifier, path);
}

void DummyContext::record(ITarget& notifier, UriPath path) {
    // The path is noted even if the notifier stands for nothing real; the requirements are checked
    // only against an actual target.
    _uris->update(path, getDataStack());
    const auto* dummy = dynamic_cast<const IDummy*>(&notifier);
    const Ref<ITarget> actual = dummy ? dummy->mock() : Ref<ITarget>(notifier);
    if (!actual)
        return;
    std::erase_if(*_unfulfilled, [&](const Ref<RequirementTargetDescriptor>& descriptor) {
        // The path is compared first, and the requirement must then also hold for the actual
        // target before it is struck off.
        return agree(descriptor->getUri(), path) && descriptor->holds(*actual, this);
    });
}

Ref<ITarget> DummyContext::getTarget(TargetDescription description) {
    if (description.kind == TargetDescription::Kind::Game)
        return this;
    if (description.kind != TargetDescription::Kind::Identity)
        return ExecutionContext::getTarget(description);
    // This blank is not added to _dummies, so it does not use up a member that nextDummy has yet
    // to hand out.
    const auto blank = make<DummyObject>();
    blank->setCtx(*this);
    return blank;
}

Ref<ITarget> DummyContext::categoriesTarget(const Value&) {
    return nextDummy();
}

void DummyContext::reset() {
    // The base class's reset is not called here; cleaning up is left to destroy.
    announce("finish");
}

void DummyContext::announce(std::string_view stage) {
    // A sequence begun without members has no dummy to act as the notifier, and its end is then
    // not recorded.
    if (!_dummies.empty())
        record(*_dummies.front(), {"initializers", stage, getInitializer(), getId().textOr()});
}

} // namespace zanderly::script
