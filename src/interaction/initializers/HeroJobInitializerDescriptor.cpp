/*
 * Sends a hero to work from a hut, for ordinary jobs and quest jobs alike. The table given to the
 * constructor becomes the type, and that type selects the macro and the look of the button. The
 * initializer adds a cost and a hero as requirements where the job calls for them, and passes the
 * hero found on as a further member.
 */
#include "interaction/initializers/HeroJobInitializerDescriptor.h"

#include "base/Text.h"
#include "interaction/requirements/HeroRequirement.h"
#include "script/initializers/Initializer.h"
#include "script/properties/Properties.h"
#include "script/requirements/CostRequirement.h"
#include "script/targets/TargetObject.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::interaction {

namespace {

constexpr double kMasteryScale = 4;

std::string_view macroOf(const script::InitializerDescriptor& job) {
    return job.getType() == T::HERO_QUEST_JOBS ? "hero_work_quest" : "hero_work";
}

class HeroJobInitializer final : public script::Initializer {
public:
    HeroJobInitializer(world::WorldObject& target, script::InitializerDescriptor& descriptor)
        : Initializer(target, descriptor) {
        const Value& job = descriptor.getData();
        if (!job["cost"].empty())
            addRequirements({make<script::CostRequirement>(job["cost"])});
        // A job with a single member gets no hero requirement, so _hero stays null and getMembers
        // must test it.
        if (descriptor.getMembers().size() > 1) {
            _hero = make<HeroRequirement>(job["hero"].textOr());
            addRequirements({_hero});
        }
    }

    bool perform(const Ref<world::IInteractable>& interactable) override {
        if (Initializer::perform(interactable))
            runMacro(macroOf(getDescriptor()));
        return false;
    }

    std::vector<Ref<script::ITarget>> getMembers() override {
        auto members = Initializer::getMembers();
        if (_hero)
            members.push_back(script::TargetObject::of(_hero->getObject()));
        return members;
    }

private:
    Ref<HeroRequirement> _hero;
};

} // namespace

HeroJobInitializerDescriptor::HeroJobInitializerDescriptor(std::string_view table, const Value& row)
    : InitializerDescriptor(table, row["id"]) {
    setData(row).setLocks(row["lock"]).setVisibilityLocks(row["visual"]).setTooltipDetails(row["tooltip_details"]);
    setWidgetDescriptor(script::WidgetDescriptor().setIcon(row["img"].textOr())).parsePosition(row["position"]);
    // Works on the half-built object because macroOf reads just the type, which the base
    // constructor has already been given.
    parseMacro(macroOf(*this));
}

Ref<script::Initializer> HeroJobInitializerDescriptor::create(script::ITarget& target) {
    const Ref<world::WorldObject> hut = target.worldObject();
    const std::string image = getData()["img"].textOr();
    // Built afresh on every call, so a mastery background set for one hut doesn't carry over to
    // the next.
    script::WidgetDescriptor widget;
    if (getType() == T::HERO_QUEST_JOBS)
        widget.additionalsShown |= script::WidgetDescriptor::kExclamationMark;
    else if (hut->properties->getValue(getId().toText()).toNumber() >= getData()["mastery"].toNumber())
        widget.addBackground(text::replaceFirst(image, "popups/", "popups/job_mastery_"), kMasteryScale, kMasteryScale);
    setWidgetDescriptor(widget.setIcon(image));
    return make<HeroJobInitializer>(*hut, *this);
}

std::uint32_t HeroJobInitializerDescriptor::getActionTime() const {
    return script::findArg(getData()["args"], "interval").toUint32();
}

Value HeroJobInitializerDescriptor::getArgs(const Ref<script::ITarget>&) const {
    Value args = script::joinLists({getData()["args"]});
    args.push(Value::list({"hero_job_id", getId()}));
    // Names the job's id, the same key under which create reads the hut's mastery. For id 7 the
    // added pairs are ["hero_job_id", 7] and ["operator", [7, "add", "job_mastery"]].
    args.push(Value::list({"operator", Value::list({getId(), "add", "job_mastery"})}));
    return args;
}

} // namespace zanderly::interaction
