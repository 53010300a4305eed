// Somebody whom a hero can drive off in a bout.

#include "link/analytics/AnalyticsManager.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "shell/G.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/scene/Node.h"
#include "vexlin/sound/Audible.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;

// Works with the "KO" action below: knockOut() calls flee(), the end of the clip's animation calls
// finished(), and that has the behaviour manager run "destroy" on the object. _knockedOut goes
// into the stored data, so an exit that a reload cuts short is completed by setData() and not
// played again.
class ControllerAntagonist final : public script::BaseObjectController {
public:
    static constexpr std::string_view kKind = "controller_antagonist";

    using BaseObjectController::BaseObjectController;

    Result setData(const Value& data) override {
        _id = data["id"].orElse(nullptr);
        // The game was left while it fled, with its loot paid already.
        if (data["knocked_out"].truthy() && _owner->getUId().getOrigin().empty())
            finished();
        return Result::Ok;
    }

    // _knockedOut is already true while the exit plays, so data stored in that time tells
    // setData() that nothing but the removal is left.
    Value getStoredData() const override {
        return entryWith(Value::record({{"id", _id}, {"knocked_out", _knockedOut}}));
    }

    void destroy() override {
        endSubscriptions();
        BaseObjectController::destroy();
    }

    /// Plays its exit, and then removes it.
    void flee() {
        _knockedOut = true;
        _owner->hudEnable(false);
        G::sndEffectMgr->addEffect(*_owner->getNode(), shell::SoundEnum::ESCAPE);
        // The listener is added before playAnimation(), so that the end of this animation can't be
        // missed.
        _owner->getClip()->addSingleTimeListener(vexlin::events::kAnimationFinished, this,
                                                 &ControllerAntagonist::finished);
        _owner->playAnimation("KO", true);
    }

private:
    void finished() {
        _knockedOut = true;
        // Removal waits for enterFrame because callers are still using the object: setData() is in
        // the middle of loading it, and the clip is in the middle of reporting its end.
        G::enterFrame.addOnce(this, [this] { G::behaviours->action(getTarget(), "destroy"); });
    }

    Value _id;
    bool _knockedOut = false;
};

// The loot drops at once, while the exit is still playing. The position is read before flee()
// starts that exit.
Result knockOut(Action& action, ExecutionContext& context) {
    const Value resources = context.getDataStack().pop("resources");
    Point position;
    if (const auto antagonist = action.behaviour<ControllerAntagonist>()) {
        position = antagonist->getOwner()->getPosition();
        antagonist->flee();
        G::analyticsMgr->sendPropertyChangeArray(resources, context.toString());
    } else {
        // A target without this controller has no exit to play and is destroyed directly.
        G::behaviours->action(Ref(context.getCurrentTarget()), "destroy", context);
    }
    context.drop(position, resources);
    return Result::Ok;
}

struct ControllerAntagonistDescriptor final : script::DescriptorOf<ControllerAntagonist> {
    ControllerAntagonistDescriptor() { addAction("KO", knockOut); }
};

const script::KindRegistration<ControllerAntagonistDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
