/*
 * Checks the parts that draw a tutorial: the finder that looks up elements by id, the summaries
 * with a row or column of step slots, the hints with their clouds, and the signal of a step. The
 * fixture supplies the images and the step and hint tables, and the tests build steps through the
 * factory and hints through makeHint from rows of those tables or from records made in place.
 * Layout is checked by exact coordinates, so a change of a spacing or an offset shows up here.
 */
#include "gui/MobileUIScale.h"
#include "gui/images/GUIImage.h"
#include "quests/tutorial/TutorialContext.h"
#include "quests/tutorial/hud/TutorialHints.h"
#include "quests/tutorial/hud/TutorialSummary.h"
#include "quests/tutorial/steps/GUIElementFinder.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "support/GuiTest.h"

namespace zanderly::quests {
namespace {

using testing::ElementsAre;

class TutorialHudTest : public GuiTest {
protected:
    TutorialHudTest() {
        for (const char* name : {"tutorial_border_a", "tutorial_border_b", "tutorial_border_c", "tutorial_border_d",
                                 "tutorial_border_e", "tutorial_border_f", "tutorial_arrow",
                                 "container_sqr_small_hollow", "hud_rays_glow", "gui_icon_flat_ok_big"})
            addAsset(name, {0, 0, 10, 10});
        addImage("icons/step", {-5, -5, 10, 10});
        setTables(R"({
            "tutorial_steps": [
                {"id": "one", "type": ["wait"], "target": ["drop"], "img": "icons/step", "hints": ["corner"]},
                {"id": "two", "type": ["wait"], "target": ["drop"], "img": "icons/step"},
                {"id": "three", "type": ["wait"], "target": ["drop"], "img": "icons/step"}
            ],
            "tutorial_hints": [
                {"id": "corner", "type": "hint", "position": [-100, -50]},
                {"id": "middle", "type": "hint_right", "position": ["center", 10, 20]},
                {"id": "target", "type": "hint_left_bottom", "position": ["target", 0, 0]}
            ]
        })");
    }

    // Takes the content errors a test left behind while the fixture still stands, before the
    // GuiTest part is destroyed.
    ~TutorialHudTest() override { takeContentErrors(); }

    static std::vector<double> slotXs(const TutorialSummary& summary) {
        std::vector<double> xs;
        for (const Ref<StepSlot>& slot : summary.slots())
            xs.push_back(slot->x());
        return xs;
    }

    /// The summary's arrows, by where they stand.
    static std::vector<Point> arrowsOf(const TutorialSummary& summary, std::size_t pieces) {
        std::vector<Point> arrows;
        for (const Ref<gui::GUIContainer>& child : summary.children()) {
            if (std::ranges::find(summary.slots(), child.as<StepSlot>()) == summary.slots().end())
                arrows.push_back(child->position());
        }
        // What is left after the slots are sorted out begins with the summary's fixed pieces,
        // followed by the arrows. The caller says how many pieces there are, and the summary must
        // have at least that many children besides its slots.
        arrows.erase(arrows.begin(), arrows.begin() + static_cast<std::ptrdiff_t>(pieces));
        return arrows;
    }

    const Ref<TutorialContext> context = make<TutorialContext>();
};

TEST_F(TutorialHudTest, TheFinderWalksInPreOrderAndNeverTestsTheRoot) {
    const auto screen = make<gui::GUIContainer>();
    // The root bears the id searched for as well, so its absence from the results shows that the
    // search starts with its children.
    screen->containerId = "close";
    const auto outer = screen->add(make<gui::GUIContainer>());
    outer->containerId = "close";
    const auto inner = outer->add(make<gui::GUIContainer>());
    inner->containerId = "close";
    const auto other = screen->add(make<gui::GUIContainer>());
    other->containerId = "close";
    // A disposed element is still a child of the screen, and the finder is expected to return it
    // like the others.
    other->dispose();

    EXPECT_THAT(GUIElementFinder::findMultiple("close", *screen), ElementsAre(outer, inner, other));
    EXPECT_EQ(GUIElementFinder::find("close", *screen), outer);
    EXPECT_EQ(GUIElementFinder::find("accept", *screen), nullptr);
    for (const std::vector<std::string>& ids : {std::vector<std::string>{}, std::vector<std::string>{""}})
        EXPECT_THROW(
            {
                try {
                    GUIElementFinder::findMultipleArray(ids, *screen);
                } catch (const std::invalid_argument& error) {
                    EXPECT_STREQ(error.what(), "id must not be null");
                    // Thrown on after its message has been compared, because EXPECT_THROW must see
                    // the exception leave the block.
                    throw;
                }
            },
            std::invalid_argument);
}

TEST_F(TutorialHudTest, SummariesSpaceTheirSlotsByTheNumberOfSteps) {
    const Value three = Value::record({{"steps", Value::list({"one", "two", "three"})}});
    const auto horizontal = root->add(make<TutorialSummary>(three, TutorialSummary::HORIZONTAL));
    // Three slots stand 362 apart, and each arrow stands 336 to the right of the slot before it:
    // -528 + 336 = -192 and -166 + 336 = 170. The last slot has no arrow after it.
    EXPECT_THAT(slotXs(*horizontal), ElementsAre(-528, -166, 196));
    EXPECT_THAT(arrowsOf(*horizontal, 2), ElementsAre(Point{-192, 41}, Point{170, 41}));

    const Value two = Value::record({{"steps", Value::list({"one", "two"})}});
    const auto vertical = root->add(make<TutorialSummary>(two, TutorialSummary::VERTICAL));
    ASSERT_EQ(vertical->slots().size(), 2U);
    EXPECT_EQ(vertical->slots()[0]->position(), (Point{277, 607}));
    // Down the column the step is 457, from 607 to 1064, with the one arrow 247 below the first
    // slot.
    EXPECT_EQ(vertical->slots()[1]->position(), (Point{277, 1064}));
    EXPECT_THAT(arrowsOf(*vertical, 2), ElementsAre(Point{280, 854}));

    // The argument is a number of steps counted from the front, not an index: 2 ticks the first
    // and second slot and leaves the third.
    horizontal->setCompleted(2);
    std::vector<bool> ticks;
    for (const Ref<StepSlot>& slot : horizontal->slots())
        ticks.push_back(slot->completed());
    EXPECT_THAT(ticks, ElementsAre(true, true, false));
}

TEST_F(TutorialHudTest, ASummaryTooLongForItsFrameWidensItEvenlyAboutTheMiddle) {
    const auto frameOf = [this](std::initializer_list<Value> steps) {
        const Value row = Value::record({{"steps", Value::list(steps)}});
        // The frame is the summary's first child, which puts it behind the slots and arrows.
        return root->add(make<TutorialSummary>(row, TutorialSummary::HORIZONTAL))->children().front();
    };
    const Ref<gui::GUIContainer> three = frameOf({"one", "two", "three"});
    EXPECT_EQ(three->position(), (Point{-598, -254}));
    EXPECT_EQ(three->scaleX(), 2);

    // Five slots reach from 910 left of the middle to 891 right of it.
    const Ref<gui::GUIContainer> five = frameOf({"one", "two", "three", "one", "two"});
    EXPECT_EQ(five->position(), (Point{-960, -254}));
    // At a scale of 2 the frame reaches 598 to each side of the middle, so at scale s it reaches
    // 598 * s / 2. To reach 960, which is 50 more than the farther slot edge at 910, the scale has
    // to be about 3.21.
    EXPECT_DOUBLE_EQ(five->scaleX() * 598 / 2, 960) << "as far to the right";
    // The widening is sideways alone; the height keeps the scale that a frame for three steps has.
    EXPECT_EQ(five->scaleY(), 2);
}

TEST_F(TutorialHudTest, HintsCountNegativeCoordinatesFromTheFarEdgesAndFollowTheirAnchor) {
    resize(1024, 768);
    // The expected places are whole numbers, so the width is cut to one before any offset is
    // applied, and half of it is cut again.
    const double width = std::trunc(G::uiScale->effectiveWidth());
    const auto step = TutorialStepFactory::createStep(*context, G::cnt->getData("tutorial_steps", "one"));
    const auto place = [&](std::string_view hintId) {
        const auto hint = makeHint(*step, G::cnt->getData("tutorial_hints", hintId));
        hint->updatePosition();
        return std::pair{hint->position(), hint->visible()};
    };
    // A negative coordinate is added to the far edge: -50 against a height of 1536 gives 1486, and
    // -100 is taken from the width in the same way.
    EXPECT_EQ(place("corner"), std::pair(Point{width - 100, 1486}, true));
    // After "center" the two numbers are offsets from the middle, so 20 below half of 1536 is 768
    // + 20 = 788.
    EXPECT_EQ(place("middle"), std::pair(Point{std::trunc(width / 2) + 10, 788}, true));
    EXPECT_FALSE(place("target").second) << "a step without a target position hides it";
}

TEST_F(TutorialHudTest, CloudsTurnTheirBorderAndTextTowardsTheirDirection) {
    const auto step = TutorialStepFactory::createStep(*context, G::cnt->getData("tutorial_steps", "one"));
    const struct {
        std::string_view type;
        Point borderAt;
        Point borderScale;
        Point textAt;
    } cases[] = {
        {"hint", {0, 0}, {2, 2}, {-335, -85}},
        {"hint_right", {-370, -6}, {-2, 2}, {-729, -92}},
        {"hint_left", {370, -6}, {2, 2}, {55, -92}},
        {"hint_right_bottom", {-235, -140}, {-2, -2}, {-582, -240}},
        {"hint_x_right_top", {-568, -48}, {2, 2}, {-509, 66}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.type);
        const auto cloud = makeHint(*step, Value::record({{"type", each.type}, {"position", Value::list({0, 0})}}));
        ASSERT_EQ(cloud->numChildren(), 2);
        const Ref<gui::GUIContainer> border = cloud->getChildAt(0);
        EXPECT_EQ(border->position(), each.borderAt);
        EXPECT_EQ((Point{border->scaleX(), border->scaleY()}), each.borderScale);
        EXPECT_EQ(cloud->getChildAt(1)->position(), each.textAt);
    }
    // A type with more parts than a cloud understands still yields a hint, but one with neither
    // border nor text.
    const auto tooMany = makeHint(*step, Value::record({{"type", "hint_a_b_c_d"}}));
    EXPECT_EQ(tooMany->numChildren(), 0);
}

TEST_F(TutorialHudTest, AStepFiresEachTimeItIsMarkedDoneAndForgetsItsIdWhenCleaned) {
    const auto step = TutorialStepFactory::createStep(*context, G::cnt->getData("tutorial_steps", "one"));
    int fired = 0;
    step->completedSignal.add(owner.get(), [&] { ++fired; });
    step->setCompleted(true);
    step->setCompleted(true);
    step->setCompleted(false);
    // Marking an already completed step again fires again, so a listener must put up with repeats.
    // Setting it back to false fires nothing.
    EXPECT_EQ(fired, 2);
    EXPECT_EQ(step->getStepId(), "one");
    step->clean();
    EXPECT_EQ(step->getStepId(), "null");
}

} // namespace
} // namespace zanderly::quests
