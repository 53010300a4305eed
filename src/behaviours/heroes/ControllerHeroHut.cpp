/*
 * Offers the jobs of one hero at their hut and keeps track of which are mastered. The descriptor
 * builds an initializer for each row of both job tables, and getInterfaceDescriptor() narrows them
 * to this hero. Ordinary jobs are on offer at all times, quest jobs just while updateQuestJobs()
 * finds an open requirement that they serve. That set is worked out again when data is set, when a
 * quest starts and when a job finishes. Mastery marks are persisted on the URI tree, and destroy()
 * takes them back.
 */
#include "behaviours/heroes/ControllerHeroHut.h"

#include "base/Numbers.h"
#include "behaviours/economy/ControllerPanel.h"
#include "interaction/initializers/HeroJobInitializerDescriptor.h"
#include "link/Content.h"
#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "script/Kind.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "script/properties/Properties.h"
#include "script/targets/IdTargets.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

using script::Action;
using script::ExecutionContext;
using script::Result;
using script::TargetHeroJob;

constexpr std::string_view kJobs = "hero_jobs";
constexpr std::string_view kMastered = "mastered";

/// Through the run, so that a simulation only records it.
void announce(ExecutionContext& context, std::string_view news, std::string_view table, const Value& jobId) {
    context.notification(*make<TargetHeroJob>(table, jobId.toText()), {kJobs, news}).dispatch();
}

// The job id is peeked at and stays on the stack. Without a hut the multiplier is 1, which leaves
// rewards as they are.
Result multiplier(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const auto hut = action.behaviour<ControllerHeroHut>();
    stack.push("multiplier", hut ? hut->getRewardsMultiplier(stack.peek("hero_job_id")) : 1);
    return Result::Ok;
}

// The news goes out first, so that a requirement it completes is already closed when
// updateQuestJobs() looks. With no hut to hold the mastery count, "mastered" is announced straight
// away.
Result finishJob(Action& action, ExecutionContext& context) {
    const Value id = context.getDataStack().peek("hero_job_id");
    announce(context, "finished", T::HERO_JOBS, id);
    if (const auto hut = action.behaviour<ControllerHeroHut>()) {
        hut->updateQuestJobs();
        hut->markIfMastered(G::cnt->getData(T::HERO_JOBS, id));
    } else {
        announce(context, kMastered, T::HERO_JOBS, id);
    }
    return Result::Ok;
}

// Quest jobs have no mastery to check, so just the set of active ones is renewed, again after the
// news.
Result finishQuestJob(Action& action, ExecutionContext& context) {
    announce(context, "finished", T::HERO_QUEST_JOBS, context.getDataStack().peek("hero_job_id"));
    if (const auto hut = action.behaviour<ControllerHeroHut>())
        hut->updateQuestJobs();
    return Result::Ok;
}

Result occupant(Action& action, ExecutionContext& context) {
    script::Stack& stack = context.getDataStack();
    const auto hut = action.behaviour<ControllerHeroHut>();
    // A target without a hut satisfies the condition; a hut does so if it belongs to the given
    // hero.
    stack.push("satisfies", !hut || stack.peek("occupant") == hut->getHeroId());
    return Result::Ok;
}

struct ControllerHeroHutDescriptor final : script::DescriptorOf<ControllerHeroHut> {
    ControllerHeroHutDescriptor() {
        addObtain("multiplier", multiplier);
        addAction("hero_job_finish", finishJob);
        addAction("hero_quest_job_finish", finishQuestJob);
        addSatisfies("occupant", occupant);

        InitializerDescriptors jobs;
        for (const Value row : G::cnt->getTable(T::HERO_JOBS).items()) {
            // Here the character is the hero, while rows of quest jobs get theirs in
            // updateQuestJobs(). Both rely on a Value sharing its row, so that what is set through
            // the loop's variable is seen by the initializers and by later readers of the table.
            row.set("character", row["hero"]);
            jobs.push_back(make<interaction::HeroJobInitializerDescriptor>(T::HERO_JOBS, row));
        }
        for (const Value row : G::cnt->getTable(T::HERO_QUEST_JOBS).items())
            jobs.push_back(make<interaction::HeroJobInitializerDescriptor>(T::HERO_QUEST_JOBS, row));
        addInitializerDescriptors(jobs);
    }
};

const script::KindRegistration<ControllerHeroHutDescriptor> kRegistration;

} // namespace

// _heroId comes first, since the quest jobs and the marks are both filtered by it. Jobs mastered
// earlier get their marks again here, because the stored data holds just the hero's id.
Result ControllerHeroHut::setData(const Value& data) {
    _heroId = data["hero_id"].textOr();
    updateQuestJobs();
    if (G::questMgr)
        G::questMgr->questStarted.add(this, &ControllerHeroHut::updateQuestJobs);
    for (const Value job : G::cnt->getTable(T::HERO_JOBS).items())
        if (job["hero"] == _heroId)
            markIfMastered(job);
    return Result::Ok;
}

void ControllerHeroHut::destroy() {
    // unpersist() gets the whole list and the member is left empty, so a second call would have
    // nothing to withdraw.
    if (!_masteryMarks.empty())
        G::uris->unpersist({kJobs, kMastered}, std::exchange(_masteryMarks, {}));
    if (G::questMgr)
        G::questMgr->questStarted.remove(this, &ControllerHeroHut::updateQuestJobs);
    BaseObjectController::destroy();
}

Ref<script::IInterfaceDescriptor> ControllerHeroHut::getInterfaceDescriptor() {
    auto jobs = getInitializerDescriptors();
    std::erase_if(jobs, [this](const Ref<script::InitializerDescriptor>& job) {
        const Value& row = job->getData();
        // A row with "mastery" is an ordinary job and passes for its own hero. A row without it is
        // a quest job and also needs its id in the active set.
        return row["hero"] != _heroId || !(row.has("mastery") || _activeQuestJobIds.contains(row["id"].toText()));
    });
    return standardPanel(*this, initializersFor(*this, jobs));
}

std::int32_t ControllerHeroHut::masteryOf(const Value& job) const {
    return _owner->properties->getValue(job["id"].toText()).toInt32();
}

// The steps are equal parts of the job's mastery, and a part not yet completed doesn't count. With
// mastery 10, 5 steps and a maximum of 2, a step takes 2 jobs: after 5 jobs, 5 / 2 is cut to 2
// steps, which gives 2 * 0.2 + 1 = 1.4. After 30 jobs the sum would be 4, and min() holds it at 2.
double ControllerHeroHut::getRewardsMultiplier(const Value& jobId) const {
    const Value job = G::cnt->getData(T::HERO_JOBS, jobId);
    const double steps = G::cnt->getParameter("hero_jobs_mastery_steps").toInt32();
    const double most = G::cnt->getParameter("hero_jobs_max_multiplier").toNumber();
    const double reached = toInt32(masteryOf(job) / (job["mastery"].toNumber() / steps));
    return std::min(most, reached * ((most - 1) / steps) + 1);
}

// Works in two passes: it first collects the open requirements of the active questlines, then
// matches the hero's quest jobs against them. The set is cleared before the manager is checked, so
// without one no quest job stays on offer.
void ControllerHeroHut::updateQuestJobs() {
    _activeQuestJobIds.clear();
    if (!G::questMgr)
        return;
    // The character of the last started quest that still needs each requirement.
    text::Map<Value> characters;
    for (const Ref<quests::Questline>& questline : G::questMgr->activeQuestlines()) {
        for (const std::string& questId : questline->quests()) {
            const Ref<quests::Quest> quest = questline->getQuest(questId);
            if (!quest)
                continue;
            for (const auto& [requirementId, listener] : quest->getRequirements()) {
                if (!listener->isCompleted())
                    characters[requirementId] = quest->getData()["character"];
            }
        }
    }
    for (const Value row : G::cnt->getTable(T::HERO_QUEST_JOBS).items()) {
        if (row["hero"] != _heroId)
            continue;
        // One match is enough to activate a job. If several requirements match, the last of them
        // decides the character, while the set holds the id once.
        for (const Value requirementId : row["requirements"].items()) {
            const auto character = characters.find(requirementId.toText());
            if (character == characters.end())
                continue;
            row.set("character", character->second);
            _activeQuestJobIds.insert(row["id"].toText());
        }
    }
}

// Does nothing for a hut whose id has an origin. The negated >= also turns away a mastery that is
// not a number, which a plain < would let through. A job finished again after it was mastered gets
// a further mark, and the list keeps them all so that destroy() withdraws as many as were
// persisted.
void ControllerHeroHut::markIfMastered(const Value& job) {
    const bool isPlayersOwn = _owner->getUId().getOrigin().empty();
    if (!isPlayersOwn || !(masteryOf(job) >= job["mastery"].toNumber()))
        return;
    const auto mark = make<TargetHeroJob>(T::HERO_JOBS, job["id"].toText());
    _masteryMarks.push_back(mark);
    G::uris->persist({kJobs, kMastered}, *mark);
}

} // namespace zanderly::behaviours
