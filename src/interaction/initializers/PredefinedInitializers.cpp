/*
 * Runs scripts that are chosen by name in code, either a single action or a whole macro. The
 * descriptor carries the sequence, and the initializer prepares a run, adds the expressions, fills
 * the schedule with arguments and report fields, and executes it last, when everything is in
 * place.
 */
#include "interaction/initializers/PredefinedInitializers.h"

#include "script/schedules/Schedule.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

PredefinedInitializer& PredefinedInitializer::setBackendArgs(Value args) {
    // Replaces what an earlier call set; nothing is appended.
    _backendArgs = std::move(args);
    return *this;
}

Value PredefinedInitializer::getBackendArgs() const {
    // The cast is to a reference, so an initializer made with another kind of descriptor throws
    // std::bad_cast here.
    const auto& descriptor = dynamic_cast<const PredefinedInitializerDescriptor&>(getDescriptor());
    // For a key in both lists, the descriptor's pair comes later and is set last by perform.
    return script::joinLists({_backendArgs, descriptor.getBackendArgs()});
}

bool PredefinedInitializer::perform(const Ref<world::IInteractable>& interactable) {
    // Without a sequence the base check isn't even asked, and the dereference below relies on this
    // test.
    if (!getDescriptor().getSequence() || !Initializer::perform(interactable))
        return false;
    const Run run = prepareRun();
    run.macro->addExpressions(*getDescriptor().getSequence());
    for (const Value pair : getArgs(run.owner).items())
        run.schedule->push(pair[0], pair[1]);
    for (const Value pair : getBackendArgs().items())
        run.schedule->setArg(pair[0].toText(), pair[1]);
    run.schedule->execute();
    return false;
}

Ref<script::Initializer> PredefinedInitializerDescriptor::create(script::ITarget& target) {
    return createFor(*target.worldObject());
}

Ref<PredefinedInitializer> PredefinedInitializerDescriptor::createFor(world::WorldObject& object) {
    return make<PredefinedInitializer>(object, *this);
}

PredefinedInitializerDescriptor& PredefinedInitializerDescriptor::setBackendArgs(Value args) {
    _backendArgs = std::move(args);
    return *this;
}

SingleActionInitializerDescriptor::SingleActionInitializerDescriptor(std::string_view actionName)
    : PredefinedInitializerDescriptor(actionName) {
    // The list holds one empty entry, the member 0 that the script's call targets.
    setMembers(Value::list({Value::list()})).setSequence(singleActionScript(actionName));
}

MacroPredefinedInitializerDescriptor::MacroPredefinedInitializerDescriptor(std::string_view macroId)
    : PredefinedInitializerDescriptor(macroId) {
    parseMacro(macroId);
}

Ref<const script::Sequence> singleActionScript(std::string_view actionName) {
    const Value call =
        Value::record({{"type", "action"}, {"name", actionName}, {"target", 0}, {"args", Value::list()}});
    return make<script::Sequence>()->parseExpressions(Value::list({call}));
}

} // namespace zanderly::interaction
