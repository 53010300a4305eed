/*
 * Checks that a camera animation picks the nearest accepted target, travels there and performs its
 * action on arrival. The action notes the position of each target it performs on, so an empty list
 * means that nothing has happened yet.
 */
#include "world/camera/CameraAnimation.h"
#include "support/ScriptTest.h"
#include "world/camera/Camera.h"

namespace zanderly::world {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Accepts all things but one, and notes where it has performed.
class Pointing final : public BaseCameraAction {
public:
    // An empty reference matches no thing, so without a refused one all are accepted.
    bool isPossible(IInteractable& interactable) override { return refused != &interactable; }
    void perform() override { performedAt.push_back(getInteractable()->getPosition()); }

    Weak<IInteractable> refused;
    std::vector<Point> performedAt;
};

class CameraAnimationTest : public ScriptTest {
protected:
    CameraAnimationTest() {
        // An approach closes the popup that is open.
        recordScreens();
        startScripts();
        // Depths start at 1000, so the things lie below this centre and the shallowest is the
        // nearest.
        G::camera->setCenterPosition({0, 500});
    }

    /// The greater the depth, the farther below the camera.
    Ref<WorldObject> thingAt(int depth) {
        return makeObject(text::format(
            R"({{"assets": [], "positioning": {{"_type_": "positioning_point", "x": {0}, "y": {0}}}}})", depth));
    }

    Ref<Pointing> action = make<Pointing>();
};

TEST_F(CameraAnimationTest, GoesToTheNearestThingThatIsAcceptedAndPerformsOnArrival) {
    // Listed from far to near, so taking the first in the list would fail. With 1000 refused, 1500
    // is the one to reach.
    const std::vector things{thingAt(2000), thingAt(1500), thingAt(1000)};
    action->refused = *things[2];
    EXPECT_FALSE(make<CameraAnimation>()->addAction(*action).addPossibleTarget(*things[2]).play());
    EXPECT_TRUE(make<CameraAnimation>()->addAction(*action).addPossibleTargets(things).setOffsetX(40).play());
    EXPECT_THAT(action->performedAt, IsEmpty());

    wait(1s);
    EXPECT_THAT(action->performedAt, ElementsAre(things[1]->getPosition()));
    EXPECT_LT(distance(G::camera->getCenterPosition(), things[1]->getIngameHudCameraPosition() + Point{40, 0}), 1e-6);
    // The action lets go of its target once it has performed.
    EXPECT_FALSE(action->getInteractable());
}

TEST_F(CameraAnimationTest, ADragCancelsItUnlessItHasPerformedAtOnce) {
    const Ref<WorldObject> thing = thingAt(2000);
    make<CameraAnimation>()->addAction(*action).addPossibleTarget(*thing).play();
    frame();
    // Moving the centre by hand counts as a drag.
    G::camera->moveCenter({1, 0});
    wait(2s);
    EXPECT_THAT(action->performedAt, IsEmpty());

    // With false the action is performed within the call, before any frame. The single entry also
    // shows that the cancelled run added nothing.
    make<CameraAnimation>()->addAction(*action).addPossibleTarget(*thing).play(false);
    EXPECT_THAT(action->performedAt, ElementsAre(thing->getPosition()));
}

} // namespace
} // namespace zanderly::world
