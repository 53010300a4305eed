/*
 * Checks a draw the player can repeat for a price before accepting its item. The fixture supplies
 * the items, the redraw cost, the player's premium and a fixed random seed, and gathers completion
 * records and the script stack. Redraws replace the current item; accepting reports the number of
 * redraws and pushes the final item.
 */
#include "economy/draws/VisualDraw.h"
#include "economy/costs/Packets.h"
#include "script/language/Stack.h"
#include "shell/ConcurrentRandom.h"
#include "support/RecordingScreens.h"
#include "support/ScriptTest.h"
#include "ui/popups/PopupEnum.h"

namespace zanderly::economy {
namespace {

constexpr std::string_view kDraws = R"({"chance": 1, "normalized_children": true, "children": [
    {"chance": 1, "item": "fox"}, {"chance": 1, "item": "owl"}, {"chance": 2, "item": "hidden"}]})";

class VisualDraws : public ScriptTest {
protected:
    VisualDraws() {
        // The player owns no key, so "hidden" stays locked. The 4 premium pay for exactly two
        // redraws at 2 each.
        startScripts(R"({"random_spawns": [{"id": "fox"}, {"id": "owl"},
                                           {"id": "hidden", "locks": [{"type": "player_has", "param": ["key", 1]}]}],
                         "parameters": [{"id": "redraw_cost", "value": [["premium", 2]]}]})",
                     R"({"premium": 4})");
        shell::ConcurrentRandom::setSeed(7);
    }

    Ref<VisualDraw> draw(std::string_view definition = kDraws) {
        auto made = make<VisualDraw>(parse(definition), *stack);
        made->onComplete.add(made.get(), [this](const Value& record) { completions.push_back(record); });
        return made;
    }

    const RecordingScreens& screens = recordScreens();
    const Ref<script::Stack> stack = make<script::Stack>();
    std::vector<Value> completions;
};

TEST_F(VisualDraws, PaidRedrawsAreCountedAndOnlyTheLastItemIsPushed) {
    const Ref<VisualDraw> visual = draw();
    // The locked item is still listed with its chance, though it cannot be drawn.
    EXPECT_THAT(visual->getItems(), IsJson(R"({"fox": 1, "owl": 1, "hidden": 2})"));
    ASSERT_TRUE(visual->getCurrentDraw());
    EXPECT_NE(visual->getCurrentDraw()->getId(), "hidden");
    EXPECT_THAT(visual->getRedrawCost(), IsJson(R"([["premium", 2]])"));
    for (int redraw = 0; redraw < 2; ++redraw) {
        EXPECT_TRUE(visual->canRedraw());
        visual->redraw();
    }
    EXPECT_FALSE(visual->canRedraw());
    const std::string last = visual->getCurrentDraw()->getId();

    // Unpaid, nothing changes.
    visual->redraw();
    // The refused redraw keeps the item and reports the missing premium once. It is not counted
    // either: the record below says 2.
    EXPECT_EQ(visual->getCurrentDraw()->getId(), last);
    EXPECT_THAT(screens.missing, testing::SizeIs(1));

    visual->accept();
    EXPECT_THAT(completions, testing::ElementsAre(IsJson(R"({"redraws": 2})")));
    // Items replaced by a redraw leave no trace on the stack.
    EXPECT_THAT(stack->contentsRaw(), IsJson(text::format(R"([["random_spawns", "{}"]])", last)));
    EXPECT_EQ(G::property->getValue("premium"), 0);
}

TEST_F(VisualDraws, ADrawOfLockedItemsOnlyPushesNothing) {
    const Ref<VisualDraw> visual = draw(R"({"chance": 1, "item": "hidden"})");
    // With nothing to draw there is no current item, but accepting must still complete, so that
    // whoever waits for the draw goes on.
    EXPECT_FALSE(visual->getCurrentDraw());
    visual->accept();
    EXPECT_THAT(completions, testing::ElementsAre(IsJson(R"({"redraws": 0})")));
    EXPECT_THAT(stack->contentsRaw(), IsJson("[]"));
}

TEST_F(VisualDraws, OnlyTheSlotMachinePresentsADraw) {
    EXPECT_EQ(VisualDraw::popupFor("slot_machine"), ui::PopupEnum::SLOT_MACHINE_DRAW_POPUP);
    EXPECT_FALSE(VisualDraw::popupFor("wheel"));
}

} // namespace
} // namespace zanderly::economy
