/*
 * Checks which of several requested views an object shows. Each view adds its letter to a shared
 * text when shown and takes it out when hidden, so the text lists the visible views of all types
 * in the order they appeared.
 */
#include "support/ScriptTest.h"
#include "world/objects/IPositioning.h"

namespace zanderly::world {
namespace {

/// Keeps its letter in a text for as long as it is shown.
class LetterView final : public IAdditionalView {
public:
    LetterView(std::string& shown, char letter) : _shown(shown), _letter(letter) {}

    void show() override { _shown += _letter; }
    void hide() override { std::erase(_shown, _letter); }
    void update() override {}
    // Hiding twice does no harm, as erasing an absent letter changes nothing.
    void destroy() override { hide(); }
    Ref<vexlin::Node> getNode() const override { return nullptr; }

private:
    std::string& _shown;
    char _letter;
};

class AdditionalViewsTest : public ScriptTest {
protected:
    AdditionalViewsTest() {
        startScripts();
        object = makeObject(R"({"positioning": {"_type_": "positioning_tile", "col": 3, "row": 3}, "assets": []})");
    }
    // The views write to the text through a reference, so they have to go while that member still
    // exists.
    ~AdditionalViewsTest() override { object->destroy(); }

    WorldObjectViewId ask(char letter, AdditionalViewPriority priority, AdditionalViewType type = INDICATOR_VIEW) {
        return object->showAdditionalView(
            {type, priority, [this, letter](IObjectView&) { return make<LetterView>(shown, letter); }});
    }
    void hide(WorldObjectViewId handle) { object->hideAdditionalViews(handle.type, handle); }

    std::string shown;
    Ref<WorldObject> object;
};

TEST_F(AdditionalViewsTest, OfEachTypeTheMostUrgentIsShownAndTheNewestAmongEquals) {
    const auto a = ask('a', PRIORITY_NORMAL);
    const auto b = ask('b', PRIORITY_NORMAL);
    const auto high = ask('h', PRIORITY_HIGH);
    ask('l', PRIORITY_LOW);
    ask('i', PRIORITY_VERY_LOW, IMAGES_VIEW);
    // Types do not compete: "i" is shown despite its very low priority, while "l" loses to "h".
    EXPECT_EQ(shown, "hi");

    hide(high);
    // "b" is shown anew and so comes after "i".
    EXPECT_EQ(shown, "ib");
    hide(a);
    EXPECT_EQ(shown, "ib");
    hide(b);
    EXPECT_EQ(shown, "il");

    ask('c', PRIORITY_HIGH);
    object->hideAdditionalViews(INDICATOR_VIEW);
    EXPECT_EQ(shown, "i");
}

TEST_F(AdditionalViewsTest, RequestsWaitForAViewAndCanBeWithdrawnMeanwhile) {
    ask('a', PRIORITY_NORMAL);
    // Losing the view also drops the request for "a"; otherwise it would beat "b" on entering the
    // map.
    object->positioning->removeFromMap();
    object->destroyView();
    ask('b', PRIORITY_LOW);
    hide(ask('c', PRIORITY_HIGH));
    EXPECT_EQ(shown, "");

    object->enterMap();
    EXPECT_EQ(shown, "b");
}

} // namespace
} // namespace zanderly::world
