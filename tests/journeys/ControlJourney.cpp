/*
 * Tests three small widgets on a bare board: a radio group under a sliding finger, a list that
 * opens upwards, and an arrow that points at marked actions. The group and the list write what
 * they report into one shared log, so a single comparison covers both the events and their order.
 * Touch points are given on the board and turned into stage positions by onStage.
 */
#include "gui/Elements.h"
#include "journeys/WidgetBoard.h"
#include "script/initializers/Initializer.h"
#include "support/Journey.h"
#include "ui/widgets/controls/DropList.h"
#include "ui/widgets/controls/RadioButtonGroup.h"
#include "ui/widgets/hints/PopupArrow.h"

namespace zanderly::ui {
namespace {

using testing::ElementsAre;

/// Writes down when a sliding finger comes and goes.
class Tab final : public IRadioButton {
public:
    // Both pictures go to the same point of the parent. The log is held by reference and must
    // outlive the tab.
    Tab(std::string name, gui::GUIContainer& parent, Point at, std::vector<std::string>& log)
        : _name(std::move(name)), _off(parent.add(gui::asset("trigger_sqr_gold"), at)),
          _on(parent.add(gui::asset("gui_icon_flat_ok"), at)), _log(log) {}

    void onSelected() override { _log.push_back("on " + _name); }
    void onDeselected() override { _log.push_back("off " + _name); }
    std::string id() const override { return _name; }
    gui::GUIContainer& onGraphic() const override { return *_on; }
    gui::GUIContainer& offGraphic() const override { return *_off; }

private:
    std::string _name;
    Ref<gui::GUIContainer> _off;
    Ref<gui::GUIContainer> _on;
    std::vector<std::string>& _log;
};

struct ControlJourney : Journey {
    ControlJourney() {
        start();
        board = make<WidgetBoard>();
    }
    // Runs while the log is still alive, since members are destroyed only after this body.
    ~ControlJourney() override { board->dispose(); }

    Ref<WidgetBoard> board;
    std::vector<std::string> heard;
};

TEST_F(ControlJourney, ASlidingFingerSelectsEachTabThatItCrosses) {
    const auto group = board->add(make<RadioButtonGroup>(board->node()));
    group->addCustomButtonToGroup(*make<Tab>("a", *board, Point{0, 0}, heard));
    group->addCustomButtonToGroup(*make<Tab>("b", *board, Point{200, 0}, heard));
    group->selected.addUnowned([&](const Value& id) { heard.push_back(id.toText()); });
    group->select(0);
    frame(2);

    drag(board->onStage({0, 0}), board->onStage({200, 0}));
    // Bare ids come from the group's signal, the "on" and "off" lines from the tabs. Tab a is left
    // before b is entered, and a is not reported a second time.
    EXPECT_THAT(heard, ElementsAre("a", "on a", "off a", "on b", "b", "off b"));
}

TEST_F(ControlJourney, AListThatOpensUpwardsIsChosenFromAboveItsRow) {
    const auto list = board->add(make<DropList>(420, DropList::DROP_DIRECTION_UP));
    list->initialize({0, 128}, 4);
    for (const std::string name : {"one", "two", "three"})
        list->addItem(*make<LanguageDropListItem>(Value::record({{"id", name}, {"name", name}})));
    // The listener is added after create, so the initial choice of "three" cannot appear in the
    // log.
    list->create("three").onChosen.addUnowned([&](const std::string& id) { heard.push_back(id); });
    frame(2);

    tap(board->onStage({0, 0}));
    tap(board->onStage({0, -256}));
    EXPECT_THAT(heard, ElementsAre("one"));
}

TEST_F(ControlJourney, AnArrowPointsOnlyAtAMarkedActionAndGoesAtTheNextTap) {
    const auto descriptor = make<script::InitializerDescriptor>();
    const auto marked = make<script::Initializer>(nullptr, *descriptor);
    marked->setMark();
    const PopupArrow arrows({{"plain", make<script::Initializer>(nullptr, *descriptor)}, {"marked", marked}});

    // "plain" is known but carries no mark, and "unknown" is not in the table, so no arrow is
    // added.
    EXPECT_FALSE(arrows.showArrow({"plain", "unknown"}, board->node()));
    EXPECT_TRUE(arrows.showArrow({"plain", "marked"}, board->node()));
    EXPECT_EQ(board->node().numChildren(), 1);
    // The tap lands away from the arrow, which shows that a touch elsewhere removes it too.
    tap(board->onStage({0, 400}));
    EXPECT_EQ(board->node().numChildren(), 0);
}

} // namespace
} // namespace zanderly::ui
