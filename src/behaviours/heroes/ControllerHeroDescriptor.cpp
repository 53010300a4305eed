// What scripts can do with a hero.

#include "base/Numbers.h"
#include "behaviours/heroes/BanterDraw.h"
#include "behaviours/heroes/ControllerHero.h"
#include "interaction/initializers/PredefinedInitializers.h"
#include "link/Content.h"
#include "script/BehaviourManager.h"
#include "script/Kind.h"
#include "script/language/Converter.h"
#include "script/properties/Properties.h"
#include "script/schedules/ClientAction.h"
#include "shell/G.h"
#include "world/tiles/Tile.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ClientAction;
using script::ExecutionContext;
using script::Result;

// Serves both as the id of the predefined initializer and as the name of the macro script that
// knockOut() queues.
constexpr std::string_view RECUPERATION = "recuperate";

// One body for both kinds of banter. The id is popped even if nothing comes of it, and a refusal
// still gives Ok, so the script goes on. The draw stands behind all the checks, so that a refused
// banter takes nothing from the hero's own sequence, whose state is banterSeed.
template <BanterDraw::Kind kKind>
Result startBanter(Action& action, ExecutionContext& context) {
    const Value id = context.getDataStack().pop("banter");
    const auto hero = action.behaviour<ControllerHero>();
    if (hero && id.truthy() && hero->isBanterAvailable() && BanterDraw::checkBanterLock(id)) {
        if (const auto state = BanterDraw::draw(kKind, id, hero->banterSeed, context))
            hero->banter(*state);
    }
    return Result::Ok;
}

// The member function is a template argument, so accept and cancel share this wrapper. Both check
// for an open banter themselves, which makes a late or repeated answer harmless.
template <void (ControllerHero::*kAnswer)()>
Result answerBanter(Action& action, ExecutionContext&) {
    if (const auto hero = action.behaviour<ControllerHero>())
        (hero.get()->*kAnswer)();
    return Result::Ok;
}

// Pushes null if the target is no hero, the same as for a hero without a banter.
Result obtainBanter(Action& action, ExecutionContext& context) {
    const auto hero = action.behaviour<ControllerHero>();
    context.getDataStack().push("banter", hero ? hero->getBanter() : nullptr);
    return Result::Ok;
}

Result obtainBanterCooldown(Action& action, ExecutionContext& context) {
    const auto hero = action.behaviour<ControllerHero>();
    context.getDataStack().push("banter_cooldown", hero ? hero->getBanterCooldown() : 0);
    return Result::Ok;
}

// Queues the recovery macro with two members: the hero, and a target made from the categories of
// its refuge. The interval grows with the maximum health and not with what was lost: at 30 per
// heart and a health_max of 5 it is 150. It is pushed before the macro is queued. If there is no
// script of that name, the interval and the initializer are still set, but nothing is queued.
Result knockOut(Action& action, ExecutionContext& context) {
    // Held as a double, so that the product below is worked out in floating point and not in
    // 32-bit integers.
    const double hearts = action.getProperties()->getValue("health_max").toInt32();
    context.getDataStack().push("interval",
                                toInt32(G::cnt->getParameter("heart_recuperation_time").toInt32() * hearts));
    const auto hero = action.behaviour<ControllerHero>();
    const script::Macro::Members members{context.getCurrentTarget(),
                                         context.categoriesTarget(hero ? hero->getRefugeCategories() : Value::list())};
    context.setInitializer("predefined").setId(RECUPERATION);
    if (const auto script = G::behaviours->macroScript(RECUPERATION))
        context.queueMacro().setMembers(members).initMembers().addExpressions(*script);
    return Result::Ok;
}

/// Nobody else hears of the arrival at the end of a scripted walk.
void awaitArrival(Action& action, ControllerHero& hero) {
    // This has to come before setInterceptSignal(), or it could remove the listener that has just
    // been set. It also drops an action still waiting for an earlier walk, which would otherwise
    // take this arrival for its own.
    hero.getArrivedSignal().removeAll();
    ClientAction::of(action)
        .setInterceptSignal(hero.getArrivedSignal())
        .setMacroUpdateCallback([hero = Weak(&hero)](ClientAction& walk) { hero->storeCoords(walk); });
}

// The tile is peeked at, so it stays on the stack for later actions. A value that is no tile fails
// before awaitArrival(), which leaves a walk in progress and its listeners untouched. Listening
// starts before the walk does.
Result walkTo(Action& action, ExecutionContext& context) {
    if (const auto hero = action.behaviour<ControllerHero>()) {
        const Ref<world::Tile> tile = script::Converter::toTile(context.getDataStack().peek("tile"));
        if (!tile)
            return Result::Failed;
        awaitArrival(action, *hero);
        hero->walkTo(*tile);
    }
    return Result::Paused;
}

// Follows the same order as walkTo(): convert, then listen, then move. The hero ends beside the
// point and not on it, as HeroWalk::toPoint() offers the two sides as ends.
Result walkToPoint(Action& action, ExecutionContext& context) {
    if (const auto hero = action.behaviour<ControllerHero>()) {
        const std::optional<Point> point = script::Converter::toPoint(context.getDataStack().peek("point"));
        if (!point)
            return Result::Failed;
        awaitArrival(action, *hero);
        hero->walkToPoint(*point);
    }
    return Result::Paused;
}

// Binds the script names to the functions above. The walks are added as client actions, because
// they go on until the hero arrives; the others finish within the call.
struct ControllerHeroDescriptor final : script::DescriptorOf<ControllerHero> {
    ControllerHeroDescriptor() {
        addAction("banter", startBanter<BanterDraw::Kind::Plain>);
        addAction("banter_resource", startBanter<BanterDraw::Kind::Request>);
        addAction("banter_accept", answerBanter<&ControllerHero::banterAccept>);
        addAction("banter_cancel", answerBanter<&ControllerHero::banterCancel>);
        addAction("KO", knockOut);
        addClient("walk_to", walkTo);
        addClient("walk_to_point", walkToPoint);
        addObtain("banter", obtainBanter);
        addObtain("banter_cooldown", obtainBanterCooldown);
        // ControllerHero::banter() hands the controller's initializers to the banter, which is how
        // a player's answer reaches the two actions of these names.
        addInitializerDescriptors({make<interaction::SingleActionInitializerDescriptor>("banter_accept"),
                                   make<interaction::SingleActionInitializerDescriptor>("banter_cancel")});
    }

    // Renames the "hero_id" argument to the "id" that setData() reads. The other keys are left
    // out, so a new hero starts without a banter or a refuge.
    Value prepareData(Action&, ExecutionContext& context) override {
        return Value::record({{"id", context.getDataStack().pop("hero_id")}});
    }
};

const script::KindRegistration<ControllerHeroDescriptor> kRegistration;

} // namespace
} // namespace zanderly::behaviours
