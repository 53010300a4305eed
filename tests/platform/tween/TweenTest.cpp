/*
 * Plays tweens, delayed calls and timelines frame by frame and checks the values and callbacks
 * they leave behind. The free functions that make them are handed no manager, yet advancing the
 * fixture's manager drives them. Callbacks append letters to one shared log, so a single
 * comparison shows which of them ran, how often and in what order.
 */
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

namespace zanderly::platform {
namespace {

class Sprite : public virtual Object {
public:
    int x() const { return _x; }
    int y() const { return _y; }
    double alpha() const { return _alpha; }
    void setX(int x) { _x = x; }
    void setY(int y) { _y = y; }
    void setAlpha(double alpha) { _alpha = alpha; }

private:
    int _x = 0;
    int _y = 0;
    double _alpha = 1;
};

class TweenTest : public testing::Test {
protected:
    // Steps in whole frames of 1/30 second, so play(1.2) is 36 frames, and drains released objects
    // after each.
    void play(double seconds) {
        for (int frame = 0; frame < toInt32(roundHalfUp(seconds * 30)); ++frame) {
            manager.advance(1.0 / 30);
            Object::drainReleased();
        }
    }

    auto note(char letter) {
        return [this, letter] { log += letter; };
    }

    Tweens manager;
    Ref<Sprite> sprite = make<Sprite>();
    Ref<Sprite> owner = make<Sprite>();
    std::string log;
};

TEST(EaseTest, CurvesHaveTheirShapes) {
    const std::pair<Ease, double> halfway[] = {
        {Ease::linear(), 0.5},
        {Ease::quadOut(), 0.75},
        {Ease::cubicIn(), 0.125},
        {Ease::quintOut(), 0.96875},
        {Ease::sineOut(), 0.70711},
        {Ease::sineInOut(), 0.5},
        {Ease::expoOut(), 0.96875},
        {Ease::backOut(), 1.08770},
        {Ease::bounceOut(), 0.765625},
        {Ease::elasticOut(), 1.01563},
        {Ease::elasticOut(2, 0.5), 0.96875},
    };
    for (const auto& [ease, progress] : halfway) {
        EXPECT_NEAR(ease(0.5), progress, 1e-5);
        EXPECT_NEAR(ease(1e-6), 0, 2e-3);
        // expoOut has reached 1 - 2^-10 here, about 0.001 short of 1, hence the wider tolerance at
        // the ends.
        EXPECT_NEAR(ease(1 - 1e-6), 1, 2e-3);
    }
}

TEST_F(TweenTest, ReadsStartValuesAfterTheDelayAndKeepsItsOwnReals) {
    tween(*sprite, 2)
        .x(by(3))
        .alpha(from(0))
        .delay(1)
        .onStart(owner.get(), note('s'))
        .onComplete(owner.get(), note('c'));
    play(0.5);
    sprite->setX(10);
    EXPECT_EQ(log, "");
    play(1.5);
    // One second into the two, progress is 0.75: x is 10 + 3 * 0.75 = 12.25, which the sprite's
    // int holds as 12. The 10 was set during the delay.
    EXPECT_EQ(sprite->x(), 12);
    EXPECT_NEAR(sprite->alpha(), 0.75, 1e-9);
    play(1);
    EXPECT_EQ(sprite->x(), 13);
    EXPECT_EQ(log, "sc");
    EXPECT_FALSE(manager.isBusy());
}

TEST_F(TweenTest, NoDurationStillSetsTheValueAndCompletes) {
    tween(*sprite, -1).x(5).onComplete(owner.get(), note('c'));
    play(1.0 / 30);
    EXPECT_EQ(sprite->x(), 5);
    EXPECT_EQ(log, "c");
}

TEST_F(TweenTest, PlaysBackAndAlongCurves) {
    tween(*sprite, 1).alpha(0).ease(Ease::linear()).yoyo(1);
    tween(*sprite, 2).through({{100.5, -80.5}, {200, 0}}).ease(Ease::linear());
    play(1);
    EXPECT_EQ(sprite->x(), 100);
    EXPECT_EQ(sprite->y(), -80);
    play(0.5);
    // The path curves: the parabola through 0, -80.5 and 0 gives -80.5 * 4 * 0.75 * 0.25 = -60.375
    // here, where a straight leg would give -40.25.
    EXPECT_EQ(sprite->y(), -60);
    EXPECT_NEAR(sprite->alpha(), 0.5, 1e-9);
    play(0.5);
    EXPECT_EQ(sprite->alpha(), 1);
}

TEST_F(TweenTest, TheNewestTweenTakesAPropertyOver) {
    tween(*sprite, 2).x(100).y(100).onComplete(owner.get(), note('a'));
    tween(*sprite, 2).alpha(0).onComplete(owner.get(), note('b'));
    play(0.5);
    tween(*sprite, 0.5).x(-7).alpha(0.25);
    play(2);
    EXPECT_EQ(sprite->x(), -7);
    EXPECT_EQ(sprite->y(), 100);
    EXPECT_EQ(sprite->alpha(), 0.25);
    // The first tween still had y to finish, so it completes; the second lost alpha, its one
    // property, and never does.
    EXPECT_EQ(log, "a");
}

TEST_F(TweenTest, KillingOrLosingTheTargetNeverCompletes) {
    tween(*make<Sprite>(), 1).x(1).onComplete(owner.get(), note('a'));
    timeline(*owner)->append(tween(*sprite, 1).x(1).onComplete(owner.get(), note('b')));
    Ref<Animation> call = delayedCall(owner.get(), 1, note('c'));
    delayedCall(sprite.get(), 1, note('d'));
    play(0.5);
    manager.killTweensOf(*sprite);
    cancel(call);
    play(1);
    // The delayed call on the sprite survives killTweensOf, because the sprite is its owner and
    // not a tweened target.
    EXPECT_EQ(log, "d");
}

TEST_F(TweenTest, TimelinesSequenceStaggerNestAndGrow) {
    const Ref<Timeline> inner = timeline(*owner);
    inner->appendTogether({delayedCall(owner.get(), 0, note('b')), delayedCall(owner.get(), 0, note('d'))}, 1);
    const Ref<Timeline> outer = timeline(*owner);
    outer->append(tween(*sprite, 1).x(by(10)).onComplete(owner.get(), note('c'))).append(inner, -0.5);
    outer->completed.add(owner.get(), note('!'));
    outer->pause();
    play(1);
    EXPECT_EQ(sprite->x(), 0);

    outer->play();
    play(1.2);
    // The inner timeline starts half a second before the tween ends, so b falls at 0.5, c at 1 and
    // d at 1.5. The tween appended next runs from 1.5 to 2 and puts off the completion.
    EXPECT_EQ(log, "bc");
    outer->append(tween(*sprite, 0.5).x(by(10)));
    play(0.8);
    EXPECT_EQ(log, "bcd!");
    EXPECT_EQ(sprite->x(), 20);
}

TEST_F(TweenTest, ATimelineRestartsFromItsOwnCompletion) {
    const Ref<Timeline> pulse = timeline(*owner);
    pulse->appendSequence({tween(*sprite, 0.5).x(by(10)), delayedCall(owner.get(), 0.5, note('p'))});
    pulse->completed.add(pulse.get(), &Timeline::restart);
    play(3);
    EXPECT_EQ(log, "ppp");
    // Each restart replays from the start value read the first time, so three rounds leave 10 and
    // not 30.
    EXPECT_EQ(sprite->x(), 10);
    manager.killAllOf(*owner);
    play(2);
    EXPECT_EQ(log, "ppp");
}

} // namespace
} // namespace zanderly::platform
