/*
 * Shows one survey and takes the player's vote. The options block has two states: the answers with
 * their vote buttons, or the chosen answer with a notification switch. Which one appears depends
 * on a record kept in the player's properties under the survey's id, holding the chosen text id,
 * the app version and the notify flag. Voting and switching both write that record and report it
 * to the server, and the block is then updated from what was written, without waiting for a reply.
 */
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "link/analytics/AnalyticsManager.h"
#include "link/session/ClientToServer.h"
#include "platform/InputEvents.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/input/UserInputManager.h"
#include "ui/books/Book.h"
#include "ui/books/animal/AnimalPages.h"
#include "ui/widgets/alerts/AlertReceivers.h"

#include <functional>

namespace zanderly::ui {

using namespace gui;

namespace {

constexpr std::string_view kSurveys = "surveys";
constexpr Point kIconAt{0, -390};
constexpr Rect kDescriptionBox{-340, -300, 680, 150};
constexpr double kSeparatorY = -120;
// The block's origin lies where its notification choice begins; the answers, and after a vote the answer chosen,
// stand above it.
constexpr Point kOptionsAt{0, 160};
// Measured from the block's origin, which itself lies at 160 on the page. Three answers stand at
// -185, -78 and 29 in the block, so at -25, 82 and 189 on the page.
constexpr double kFirstOptionY = -185;
constexpr double kOptionPitch = 107;
constexpr Rect kAnswerBox{-340, -30, 360, 60};
constexpr Point kVoteAt{190, 0};
constexpr int kVoteWidth = 301;
constexpr std::string_view kVoteText = "VOTE !";

constexpr Rect kVotedBox{-340, -260, 680, 60};
constexpr Rect kChosenBox{-340, -195, 680, 60};
constexpr double kDotsY = -110;
constexpr Rect kHeadingBox{-340, -70, 500, 60};
constexpr Rect kNotifyBox{-340, 0, 500, 110};
constexpr Point kCheckAt{260, 0};
constexpr double kCheckBoxScale = 0.8;
/// Taps in here switch the notification: the heading, its text and the check box, from the options' origin.
constexpr Rect kSwitchArea{-325, -100, 700, 400};

// Gives a value that is not a record when there is no vote on this survey; callers test for that.
Value surveyRecord(std::string_view survey) {
    return G::property->getValue(kSurveys)[survey];
}

void storeRecord(std::string_view survey, const Value& record) {
    Value surveys = G::property->getValue(kSurveys);
    // Works on a copy, so the stored value is not altered behind the property's back, and starts
    // an empty record at the first vote. Entries of other surveys are carried over.
    surveys = surveys.isRecord() ? surveys.shallowCopy() : Value::record();
    surveys.set(survey, record);
    G::property->setValue(kSurveys, surveys);
}

/// The survey's icon and its question.
class SurveyHeaderSlot final : public AlertActiveReceiver {
public:
    explicit SurveyHeaderSlot(Value row) : _row(std::move(row)) {}

protected:
    void constructed() override {
        AlertActiveReceiver::constructed();
        add(asset(_row["icon"].textOr(), kWithAlpha), kIconAt);
        const auto text = GUIUtil::addLabel(*this, G::cnt->getLockit(_row["description_text_id"]), "book_text_ink_30",
                                            kDescriptionBox);
        text->setHAlign(HAlign::Center);
        text->setVAlign(VAlign::Middle);
    }

    void notify() override {
        AlertActiveReceiver::notify();
        // The right edge of the question's box, -340 + 680 = 340, at the height of the icon.
        setMarker({kDescriptionBox.x + kDescriptionBox.width, kIconAt.y});
    }

private:
    Value _row;
};

/// One answer and its vote button.
Ref<GUIContainer> optionSlot(const Value& option, std::function<void(const Value&)> vote) {
    // An answer is a list: entry 0 is its name, used for the button's control id and for
    // analytics, and entry 1 the id of its text, which is also what is stored and sent as the
    // vote.
    auto slot = make<GUIContainer>();
    const auto text = GUIUtil::addLabel(*slot, G::cnt->getLockit(option[1]), "book_text_36", kAnswerBox);
    text->setHAlign(HAlign::Right);
    text->setVAlign(VAlign::Middle);
    const auto button = gui::button("button_green", kVoteWidth, kVoteText, "buttons_40");
    button->containerId = ControlIds::named(ControlIds::VOTE_PREFIX, option[0].toText());
    button->tapped.add(slot.get(), [vote = std::move(vote), option] { vote(option); });
    slot->add(button, kVoteAt);
    return slot;
}

/// The answers, or after a vote the answer chosen and whether to be told about the survey.
class SurveyOptionsSlot final : public GUIContainer {
public:
    explicit SurveyOptionsSlot(std::string survey) : _survey(std::move(survey)) {}

    void dispose() override {
        // Runs in either state, also when no vote was shown and nothing had been registered.
        // Without it a later tap would reach a block that is gone.
        G::inputMgr->unregisterForInputAction(this, &SurveyOptionsSlot::onTap);
        GUIContainer::dispose();
    }

protected:
    void constructed() override {
        GUIContainer::constructed();
        const Value record = surveyRecord(_survey);
        // A vote holds only for the app version it was cast in. After an update the same survey
        // offers its answers again, and a new vote replaces the old record.
        if (record.isRecord() && record["version"].toText() == shell::Common::getAppVersion())
            showVoted(record);
        else
            showOptions();
    }

private:
    void showOptions() {
        const Value options = G::cnt->getData(T::SURVEYS, _survey)["options"];
        int index = 0;
        for (const Value option : options.items())
            add(optionSlot(option, [this](const Value& chosen) { vote(chosen); }),
                {0, kFirstOptionY + kOptionPitch * index++});
    }

    void vote(const Value& option) {
        // A vote starts with notification switched on; the same 1 goes to the server below. The
        // version is stored so that constructed() can tell on a later opening whether the vote
        // still holds.
        const Value record =
            Value::record({{"vote_text_id", option[1]}, {"version", shell::Common::getAppVersion()}, {"notify", 1}});
        storeRecord(_survey, record);
        G::c2s->survey_vote(_survey, option[1].toUint32(), 1);
        G::analyticsMgr->sendSurveyVote(_survey, option[0].toText());
        // The answers make way for the voted state inside the same block, so the page around it
        // need not be rebuilt.
        removeAllChildren(true);
        showVoted(record);
    }

    // Expects an emptied or new block and a complete record. The tap handler is registered last,
    // once the tick and the cross exist, because it changes both.
    void showVoted(const Value& record) {
        auto centred = [this](int text, std::string_view style, const Rect& box) {
            auto field = GUIUtil::addLabel(*this, G::cnt->getLockit(text), style, box);
            field->setHAlign(HAlign::Center);
            field->setVAlign(VAlign::Middle);
            return field;
        };
        centred(TextIds::YOU_VOTED_FOR, "describe_black_40", kVotedBox);
        centred(record["vote_text_id"].toInt32(), "book_text_36", kChosenBox);
        add(asset("book_dots_2"), {-183, kDotsY});
        add(asset("book_dots_2"), {180, kDotsY})->setScaleX(-1);
        GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::STAY_IN_TOUCH), "poll_heading_50", kHeadingBox)
            ->setVAlign(VAlign::Middle);
        GUIUtil::addLabel(*this, G::cnt->getLockit(TextIds::TELL_ME_WHAT_COMES), "poll_text_36", kNotifyBox);
        add(asset("container_sqr_small_hollow", kWithAlpha), kCheckAt, kCheckBoxScale);
        // Tick and cross share one spot on the box; showChoice() keeps exactly one of them
        // visible.
        _tick = add(asset("gui_icon_flat_ok_big", kWithAlpha), kCheckAt);
        _cross = add(asset("gui_icon_flat_cancel", kWithAlpha), kCheckAt);
        showChoice(record["notify"].toInt32() == 1);
        // The stage's taps are already being dispatched when a vote lands here, so that tap is not heard.
        G::inputMgr->registerForInputAction(this, &SurveyOptionsSlot::onTap);
    }

    void showChoice(bool on) {
        _tick->setVisible(on);
        _cross->setVisible(!on);
    }

    void onTap(const platform::TouchEvent& touch) {
        // The switch area is worked out at each tap, in the stage's coordinates, so it follows the
        // page as it moves or the scale changes. With the origin at (100, 300) and a scale of 0.5
        // it starts at (-62.5, 250) and measures 350 by 200.
        const Point origin = node().derivedPosition();
        const double scale = G::uiScale->scale();
        const Rect area{origin.x + kSwitchArea.x * scale, origin.y + kSwitchArea.y * scale, kSwitchArea.width * scale,
                        kSwitchArea.height * scale};
        if (!area.contains(touch.position))
            return;
        // A copy again, so that the stored record changes only through storeRecord().
        const Value record = surveyRecord(_survey).shallowCopy();
        // A flag of 1 turns to 0, and whatever else is stored turns to 1.
        const int flag = record["notify"].toInt32() == 1 ? 0 : 1;
        record.set("notify", flag);
        storeRecord(_survey, record);
        // The server gets the same message as for a vote, with the answer unchanged and only the
        // flag new.
        G::c2s->survey_vote(_survey, record["vote_text_id"].toUint32(), flag);
        showChoice(flag == 1);
    }

    std::string _survey;
    // Null until showVoted() has run.
    Ref<GUIImage> _tick;
    Ref<GUIImage> _cross;
};

} // namespace

void QuestionnairePageContent::open(int alignment) {
    PageContent::open(alignment);
    const Value row = G::cnt->getData(T::SURVEYS, _surveyId);
    setHeader(G::cnt->getLockit(row["title_text_id"]));
    showBookPageNumber(*this);
    add(make<SurveyHeaderSlot>(row));
    addSeparator(kSeparatorY);
    add(make<SurveyOptionsSlot>(_surveyId), kOptionsAt);
}

} // namespace zanderly::ui
