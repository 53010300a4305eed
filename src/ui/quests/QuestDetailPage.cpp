/*
 * Fills one page of quest details: title, description, a line for each requirement, and the
 * rewards or a note that they were collected. Each line looks up its live listener through the
 * global quest manager; without one, or once the requirement is met, it shows as complete. Paying
 * and skipping work through that listener and may complete the quest, which can close the page in
 * the middle of a call, so the order of steps matters there. A page is built by init and emptied
 * by destroy, after which it can be built again.
 */
#include "ui/quests/QuestDetailPage.h"

#include "economy/costs/CostUtil.h"
#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "quests/core/Quest.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "quests/requirements/RequirementListener.h"
#include "quests/requirements/RequirementSpend.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/quests/RewardRow.h"

namespace zanderly::ui::quest_detail {
namespace {

// The page, seen from its middle.
constexpr Point kLeatherAt{0, 40};
constexpr Point kSheetAt{0, 40};
constexpr Rect kTitleBox{-700, -510, 1400, 80};
constexpr Rect kDescriptionBox{-700, -420, 1400, 120};
// The middle of the whole group of lines, not the place of the first one.
constexpr double kLinesY = 95;
constexpr double kLineSpacing = 198;
constexpr Rect kRewardedBox{-700, 420, 1400, 80};
constexpr Rect kRewardsLabelBox{-700, 392, 1400, 55};
constexpr Point kRewardRowAt{-41, 500};
constexpr RewardRowStyle kRewardRow{
    .spacing = 253, .amountStyle = "describe_black_40", .amountBox = {72, -36, 160, 72}};
constexpr Point kPortraitAt{740, 470};
constexpr double kPortraitScale = 0.7;

// A requirement line, seen from its middle.
constexpr Point kImageAt{-480, 0};
constexpr Rect kDescriptionLineBox{-400, -60, 340, 120};
constexpr Rect kProgressBox{-610, 22, 200, 50};
/// Wide enough for the longest caption, the skip price's in German, at its style's own size.
constexpr Point kButtonAt{190, 0};
constexpr int kButtonWidth = 480;
constexpr Point kShowMeAt{500, 0};
constexpr double kShowMeScale = 1.21;

/// The live listener of a requirement of an active quest, or none.
Ref<quests::RequirementListener> listenerFor(const Value& questData, std::string_view requirementId) {
    const std::string questId = questData["id"].toText();
    // Each link may be missing: the manager, the active quest, its questline or the quest in it.
    // The result is then null, which a line shows as complete.
    if (!G::questMgr || !G::questMgr->isQuestActive(questId))
        return nullptr;
    const Ref<quests::Questline> questline =
        G::questMgr->activeQuestline(G::cnt->getData(T::QUESTS, questId)["questline"].toText());
    const Ref<quests::Quest> quest = questline ? questline->getQuest(questId) : nullptr;
    return quest ? quest->getRequirement(requirementId) : nullptr;
}

} // namespace

/// One requirement's line: open, with its progress, a show-me square and perhaps a way to complete it at once; or
/// complete, with a tick.
class RequirementSlot final : public gui::GUIContainer {
public:
    RequirementSlot(Value questData, Value requirementData)
        : _questData(std::move(questData)), _requirementData(std::move(requirementData)),
          _requirement(listenerFor(_questData, _requirementData["id"].toText())) {
        // The packet exists only where the data names a skip cost, and addOpenControls offers a
        // skip only when it does.
        if (!_requirementData["skip_cost"].isNullish())
            _skipPacket = G::packets->getPacket(_requirementData["skip_cost"]);
    }

    // The listener may outlive the line, so the subscriptions must end with it.
    void dispose() override {
        stopListening();
        GUIContainer::dispose();
    }

private:
    void constructed() override {
        GUIContainer::constructed();
        add(gui::asset("quest_detail_line"))->setMouseEnabled(false);
        add(gui::icon(_requirementData["img"].textOr()), kImageAt)->setMouseEnabled(false);
        const auto description = add(gui::label(G::cnt->getLockit(_requirementData["description_text_id"]),
                                                "describe_black_36", kDescriptionLineBox.size()),
                                     kDescriptionLineBox.topLeft());
        description->setHAlign(gui::HAlign::Left);
        description->setVAlign(gui::VAlign::Middle);
        description->setMouseEnabled(false);
        if (!_requirement || _requirement->isCompleted()) {
            showComplete();
            return;
        }
        // The controls come before the subscriptions, because update writes into the progress text
        // made here.
        addOpenControls();
        _requirement->updated.add(this, &RequirementSlot::update);
        _requirement->completed.add(this, &RequirementSlot::update);
    }

    bool isSpend() const { return _requirementData["type"] == quests::RequirementSpend::TAG; }

    // Makes at most one button. A spend requirement gets the pay button even if it also has a skip
    // cost, another gets the skip button if it has one, and the rest have only the show-me square.
    void addOpenControls() {
        if (isSpend()) {
            _completeButton = add(gui::button("button_green", kButtonWidth, TextIds::PAY_QUEST), kButtonAt);
            _completeButton->containerId = ControlIds::SPEND;
            _completeButton->tapped.add(this, &RequirementSlot::spend);
        } else if (_skipPacket) {
            _completeButton = add(gui::button("button_orange", kButtonWidth, ""), kButtonAt);
            _completeButton->setText(G::cnt->getLockit(TextIds::SKIP_QUEST), {_skipPacket->getLabel()});
            _completeButton->containerId = ControlIds::SKIP;
            // Only asks the listener to skip. The line itself changes when the listener's signal
            // reaches update.
            _completeButton->tapped.add(this, [this] {
                if (_requirement)
                    _requirement->skip();
            });
        }
        _showMe = add(make<gui::GUITrigger>()->setStyle("trigger_sqr_wiki").create(), kShowMeAt, kShowMeScale);
        _showMe->containerId = _requirementData["id"].toText();
        _showMe->tapped.add(this, [this] {
            if (_requirement)
                _requirement->showMe();
        });
        _progressText = add(gui::label("", "buttons_30", kProgressBox.size()), kProgressBox.topLeft());
        _progressText->setHAlign(gui::HAlign::Right);
        _progressText->setMouseEnabled(false);
        updateText();
    }

    // Needs a live listener, so callers test for one first. The total comes from the requirement's
    // data, as it does in the completed text.
    void updateText() {
        _progressText->setText(text::format("{}/{}", _requirement->getProgress(), _requirementData["amount"]));
    }

    void update() {
        // A spend or skip that completes the page's quest closes the popup while the listener still notifies.
        if (disposed() || !_requirement)
            return;
        if (_requirement->isCompleted())
            showComplete();
        else
            updateText();
    }

    // Turns the line complete for good, from construction, from a signal or from a payment.
    // stopListening must come before the reset, as it needs the pointer. The text then shows the
    // full amount on both sides, such as 5/5 for an amount of 5, without asking the listener.
    void showComplete() {
        stopListening();
        _requirement = nullptr;
        discard(_completeButton);
        discard(_showMe);
        discard(_progressText);
        add(gui::asset("gui_icon_flat_ok_big"), kShowMeAt)->setMouseEnabled(false);
        const Value amount = _requirementData["amount"];
        _progressText = add(gui::label(text::format("{}/{}", amount, amount), "numbers_30", kProgressBox.size()),
                            kProgressBox.topLeft());
        _progressText->setHAlign(gui::HAlign::Right);
        _progressText->setMouseEnabled(false);
    }

    /// Pays the missing amount of the target resource, or asks for the shortfall.
    void spend() {
        // This copy keeps the listener alive: showComplete clears the member, and paid is still to
        // be called on it.
        const Ref<quests::RequirementListener> requirement = _requirement;
        if (!requirement)
            return;
        // The cast relies on addOpenControls, which connects this method only when the
        // requirement's type is the spend tag.
        const auto spend = requirement.as<quests::RequirementSpend>();
        // A cost is a list of pairs of property and amount. With 6 still missing it is one pair,
        // the property's id and 6.
        const Value cost = Value::list({Value::list({spend->getPropertyId(), requirement->getMissing()})});
        // When the charge doesn't go through, the line stays open and listening, and the player
        // can try again.
        if (!economy::CostUtil::checkAndCharge(cost, link::PropertySourcesEnum::QUEST))
            return;
        // Comes before paid, so the line has unsubscribed and the signals of its own payment don't
        // lead back into it. Nothing of the line is touched after paid.
        showComplete();
        // It sends after completing, which may close this popup: it holds its own ids.
        spend->paid();
    }

    void stopListening() {
        if (_requirement) {
            _requirement->updated.remove(this, &RequirementSlot::update);
            _requirement->completed.remove(this, &RequirementSlot::update);
        }
    }

    // These two must stay declared before _requirement. Members are initialised in order of
    // declaration, and its initialiser reads both of them, the constructor's arguments having been
    // moved away by then.
    Value _questData;
    Value _requirementData;
    Ref<quests::RequirementListener> _requirement;
    Ref<gui::GUITrigger> _completeButton;
    Ref<gui::GUITrigger> _showMe;
    Ref<gui::GUITextField> _progressText;
    Ref<economy::IPacket> _skipPacket;
};

// Adds the parts from back to front, leather and sheet first and the portrait last. It doesn't
// clear what is there, so a second init needs a destroy before it, or the parts would be doubled.
void QuestDetailSlot::init() {
    add(gui::asset("quest_detail_leather"), kLeatherAt)->setMouseEnabled(false);
    add(gui::asset("quest_detail_sheet"), kSheetAt)->setMouseEnabled(false);
    add(gui::label(G::cnt->getLockit(_questData["title_text_id"]), "vignette_50", kTitleBox.size()),
        kTitleBox.topLeft())
        ->setVAlign(gui::VAlign::Middle);
    const auto description = add(
        gui::label(G::cnt->getLockit(_questData["description_text_id"]), "describe_black_40", kDescriptionBox.size()),
        kDescriptionBox.topLeft());
    description->setVAlign(gui::VAlign::Middle);
    addRequirements();
    addRewards();
    const auto portrait = add(gui::asset("portrait_" + _questData["character"].toText()), kPortraitAt, kPortraitScale);
    portrait->setMouseEnabled(false);
    _isInited = true;
}

void QuestDetailSlot::addRequirements() {
    const Value requirements = _questData["requirements"];
    const double count = static_cast<double>(requirements.size());
    for (std::size_t index = 0; index < requirements.size(); ++index) {
        // Spreads the lines evenly around kLinesY: a single line stands at 95, two at -4 and 194,
        // three at -103, 95 and 293. The count is a double, so an even number keeps its half step.
        const double y = kLinesY + (static_cast<double>(index) - (count - 1) / 2) * kLineSpacing;
        add(make<RequirementSlot>(_questData, G::cnt->getData(T::REQUIREMENTS, requirements[index])), {0, y});
    }
}

void QuestDetailSlot::addRewards() {
    // Once the reward has been collected, the note takes the place of both the label and the row
    // of rewards.
    if (_isRewarded) {
        add(gui::label(TextIds::REWARD_COLLECTED, "boost_speedup_minutes", kRewardedBox.size()), kRewardedBox.topLeft())
            ->setVAlign(gui::VAlign::Middle);
        return;
    }
    add(gui::label(TextIds::YOUR_REWARDS, "describe_black_40", kRewardsLabelBox.size()), kRewardsLabelBox.topLeft());
    add(rewardRow(_questData["rewards"], kRewardRow), kRewardRowAt);
}

// Removing the children and clearing the flag go together, so that a later init starts from an
// empty page and its new lines look up their listeners afresh.
void QuestDetailSlot::destroy() {
    removeAllChildren(true);
    _isInited = false;
}

} // namespace zanderly::ui::quest_detail
