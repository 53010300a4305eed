/*
 * Animates one reward piece from its burst to its arrival in the interface. Control passes along a
 * chain of callbacks: drop waits for the picture, start plays the burst, land sets a timer,
 * pickupDrop begins the flight, and arrive announces the piece and cleans up. A touch can cut in
 * at any time after start and leads into the same pick-up. The list of pick-up tweens doubles as
 * the state flag: while it is filled, the piece is on its way home. What the piece is and how it
 * is stored is left to the behaviour.
 */
#include "economy/drops/Drop.h"

#include "economy/drops/DropBehaviours.h"
#include "gui/MobileUIScale.h"
#include "platform/InputEvents.h"
#include "platform/Random.h"
#include "platform/Timer.h"
#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/StageUtil.h"
#include "shell/events/WorldEvents.h"
#include "shell/input/UserInputManager.h"
#include "shell/sound/SoundEffectManager.h"
#include "shell/sound/SoundEnum.h"
#include "views/Layers.h"
#include "views/drops/DropView.h"
#include "world/camera/Camera.h"
#include "world/tiles/TransformationUtil.h"

namespace zanderly::economy {
namespace {

using platform::by;
using platform::Ease;
using platform::tween;

constexpr double kPictureScale = 1.3;
constexpr double kSecondsBetweenPieces = 0.13;
constexpr double kRestMs = 1000;
constexpr double kTopRestMs = 50;
/// A picture whose file cannot be read is never ready, and all popups wait for the drop.
constexpr double kLongestLoadSeconds = 5;

// The burst: a curve through two points, which are moved together by a random offset, and then two hops.
constexpr Point kCurveTop{17, -66};
constexpr Point kCurveEnd{28, 106};
// Shifts x by -10 to 60 and y by -50 to -20. The curve's top thus lies 7 to 77 to the side, so no
// offset carries it across to the other side.
constexpr Rect kCurveOffsets{-10, -50, 70, 30};
// The burst is timed in frames of a thirtieth of a second; the 14 frames of the curve last about
// 0.47 seconds.
constexpr double kFrame = 1.0 / 30;
constexpr double kCurveSeconds = 14 * kFrame;
constexpr double kHangSeconds = 0.1;
constexpr double kHopSeconds = 5 * kFrame + kHangSeconds / 2;
constexpr double kHopUp = -65;
// Larger than the way up, so the piece comes to rest 5 lower than the end of the curve.
constexpr double kHopDown = 70;
constexpr double kLastHopSeconds = 0.1;
constexpr double kLastHopUp = -15;

/// One change of shape during the burst, in shares of the resting scale.
struct Squash {
    double start;
    double seconds;
    platform::TweenGoal::Kind kind;
    double scaleX;
    double scaleY;
    Ease ease = Ease::linear();
};
// The last entry returns to the full resting scale at about 0.78 seconds, just before the landing
// squash begins at 0.8. Keep that order, or two tweens work on the same scale at once.
constexpr Squash kSquashes[] = {
    {3 * kFrame, 4 * kFrame, platform::TweenGoal::Kind::From, 0.58, 1.4, Ease::quintOut()},
    {7 * kFrame, 2 * kFrame, platform::TweenGoal::Kind::From, 1, 0.85},
    {11 * kFrame, 0.1, platform::TweenGoal::Kind::To, 1.33, 0.7},
    {17 * kFrame, 0.1, platform::TweenGoal::Kind::To, 0.8, 1.1},
    {20.5 * kFrame, 0.1, platform::TweenGoal::Kind::To, 1, 1},
};

/// When a tween begins, and how long one run of it takes.
struct Phase {
    double start;
    double seconds;
};
constexpr Phase kLanding{0.8, 0.15};
constexpr double kLandingScaleY = 0.5;

// The flight home.
constexpr Phase kSwell{0, 0.15};
// The swell takes 0.15 seconds each way, so the flight sets off just as it is over.
constexpr Phase kFlight{0.31, 0.7};
constexpr Phase kGrowth{0.8, 0.5};
// Ends at 1.41 seconds, after the flight at 1.01 and the growth at 1.3. It has to stay the last to
// end, because its completion cleans the drop and would cut the others short.
constexpr Phase kFade{1.2, 0.21};
constexpr double kSwellScale = 1.2;
constexpr double kBendShareX = 0.75;
constexpr double kBendY = 100;
constexpr double kHurryFactor = 5;

platform::TweenBuilder<views::DropView> tweenIn(views::DropView& view, Phase phase) {
    return tween(view, phase.seconds).delay(phase.start);
}

// An open panel's own place for the id wins over the HUD's; with neither, the piece flies to the
// stage origin.
Point destinationOf(const std::string& id) {
    if (const std::optional<Point> inPanel = G::screens->panelDropDestination(id))
        return *inPanel;
    return G::screens->hudDropDestination(id).value_or(Point{});
}

} // namespace

Drop::Drop(IDropBehaviour& behaviour) : _behaviour(behaviour) {}

void Drop::prepare(const Value& backendData) {
    _behaviour->prepare(backendData);
}

void Drop::addToStorage() {
    _behaviour->addToStorage();
}

void Drop::drop(Point position, int queueIndex) {
    _queueIndex = queueIndex;
    _view = _behaviour->getDropView();
    _view->setPosition(position);
    // Set before the view is asked, because the callback takes a missing timeout to mean that the
    // drop has already started. Whichever of the two comes first starts it, and the other then
    // does nothing.
    _loadTimeout = platform::delayedCall(this, kLongestLoadSeconds, &Drop::start);
    _view->callWhenReady([self = Weak(this)] {
        if (self && self->_loadTimeout)
            self->start();
    });
}

void Drop::start() {
    platform::cancel(_loadTimeout);
    // Stays hidden until its turn in the queue: the piece with index 3 bursts out 0.39 seconds
    // after the one with index 0.
    _view->setVisible(false);
    _view->setMouseEnabled(false);
    _view->setScale(kPictureScale * layerScale());
    // After the road has carried the touch: one that begins on a resting piece goes on to the game.
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kBegin, this, &Drop::hurry);
    layer().addChild(_view->node());

    _flyOut = platform::timeline(*this);
    _flyOut->setDelay(kSecondsBetweenPieces * _queueIndex);
    _flyOut->started.add(this, [this] { _view->setVisible(true); });
    addBounce(*_flyOut);
    addSquash(*_flyOut);
}

// Picks a side at random and mirrors the curve to it. The parts are appended, so each follows the
// one before.
void Drop::addBounce(platform::Timeline& timeline) const {
    const double side = platform::randomNumber() < 0.5 ? -1 : 1;
    const Point offset{kCurveOffsets.x + platform::randomNumber() * kCurveOffsets.width,
                       kCurveOffsets.y + platform::randomNumber() * kCurveOffsets.height};
    const auto onSide = [&](Point point) { return Point{side * (point.x + offset.x), point.y + offset.y}; };

    timeline.append(tween(*_view, kCurveSeconds)
                        .through({onSide(kCurveTop), onSide(kCurveEnd)}, platform::TweenGoal::Kind::By)
                        .ease(Ease::sineInOut()));
    timeline.append(tween(*_view, kHopSeconds).y(by(kHopUp)).ease(Ease::sineOut()));
    timeline.append(tween(*_view, kHopSeconds).y(by(kHopDown)).ease(Ease::sineIn()), kHangSeconds);
    timeline.append(tween(*_view, kLastHopSeconds).y(by(kLastHopUp)).ease(Ease::linear()).yoyo(1));
}

void Drop::addSquash(platform::Timeline& timeline) {
    // Read once, before any tween runs, as the measure for all the shares. The squashes are
    // inserted at fixed times and so run alongside the bounce.
    const double resting = _view->scaleX();
    for (const Squash& squash : kSquashes) {
        timeline.insert(tween(*_view, squash.seconds)
                            .scaleX({squash.scaleX * resting, squash.kind})
                            .scaleY({squash.scaleY * resting, squash.kind})
                            .ease(squash.ease),
                        squash.start);
    }
    // The end of this tween, not of the whole timeline, starts the rest on the ground.
    timeline.insert(tween(*_view, kLanding.seconds)
                        .scaleY(kLandingScaleY)
                        .ease(Ease::linear())
                        .yoyo(1)
                        .onComplete(this, &Drop::land),
                    kLanding.start);
}

void Drop::land() {
    _autoPickup = make<platform::Timer>(autoPickupMs(), 1);
    _autoPickup->ticked.add(this, &Drop::pickupDrop);
    _autoPickup->start();
}

// The listener goes first, so the tweens are shortened only once. If the timer has already sent
// the piece off, pickupDrop returns early and the flight under way is sped up; at a fifth of the
// time, a whole flight takes about 0.28 seconds instead of 1.41.
void Drop::hurry() {
    G::inputMgr->everyTouch.removeEventListener(platform::TouchEvent::kBegin, this, &Drop::hurry);
    pickupDrop();
    for (const Ref<platform::Animation>& animation : _pickupTweens) {
        animation->setDelay(animation->delay() / kHurryFactor);
        animation->setDuration(animation->duration() / kHurryFactor);
    }
}

void Drop::pickupDrop() {
    // Timer, touch and outside callers all end up here; only the first of them starts a flight.
    if (!_view || !_pickupTweens.empty())
        return;
    const bool isGold = _behaviour->getId() == shell::GameEnum::GOLD;
    G::sndEffectMgr->playEffect(isGold ? shell::SoundEnum::PICKUP_GOLD : shell::SoundEnum::PICKUP_RESOURCE);
    _view->removeGlow();
    _view->removeText();
    if (_autoPickup)
        _autoPickup->stop();
    // A bounce still running would pull the view against the flight tweens.
    platform::cancel(_flyOut);
    // It may still have been waiting for its turn to burst out.
    _view->setVisible(true);
    // A second tap there, once the piece has flown off, is meant for the piece as much as the first.
    _pickedUpFrom = _view->getBounds();
    // Has to come before flyHome, which measures the way from the view's position to a destination
    // on the stage and so needs both in the same coordinates.
    leaveMap(*_view);
    flyHome(destinationOf(_behaviour->getId()));
}

void Drop::flyHome(Point destination) {
    const double scale = kPictureScale * G::uiScale->scale();
    const Point way = destination - _view->position();
    // Bends the path three quarters of the way across, 100 beyond the start in the direction of
    // travel: from (100, 400) to (500, 50) it passes through (400, 300).
    const Point bend = _view->position() + Point{way.x * kBendShareX, way.y < 0 ? -kBendY : kBendY};
    // The camera's zoom no longer counts on the new layer, so the scale is set afresh without it.
    _view->setScale(scale);
    _pickupTweens = {
        tweenIn(*_view, kSwell).scale(scale * kSwellScale).yoyo(1),
        tweenIn(*_view, kFlight).through({bend, destination}).ease(Ease::quintOut()),
        tweenIn(*_view, kGrowth)
            .property("dropScaleX", &views::DropView::dropScaleX, &views::DropView::setDropScaleX, 1)
            .property("dropScaleY", &views::DropView::dropScaleY, &views::DropView::setDropScaleY, 1),
        tweenIn(*_view, kFade).alpha(0).onComplete(this, &Drop::arrive),
    };
}

void Drop::arrive() {
    // A list with a single pair of id and amount. This only announces the piece; the storage is
    // filled separately by addToStorage.
    const Value piece = Value::list({_behaviour->getId(), _behaviour->getAmount()});
    G::eventBus->dispatchEvent(shell::RewardsEvent(shell::RewardsEvent::REWARDS_PICKED_UP, Value::list({piece})));
    clean();
}

void Drop::clean() {
    endSubscriptions();
    platform::cancel(_loadTimeout);
    platform::cancel(_flyOut);
    _autoPickup.reset();
    _pickupTweens.clear();
    // Taking the view out of the member first keeps a second call from disposing of it twice. The
    // signal below goes out on every call, even if there never was a view.
    if (const Ref<views::DropView> view = std::exchange(_view, nullptr)) {
        view->node().detachFromParent();
        view->dispose();
    }
    ended.dispatch(*this);
}

// The resting place counts only during the flight; before the pick-up and after clean the answer
// is false.
bool Drop::coversOnItsWayHome(Point stagePoint) const {
    return _view && !_pickupTweens.empty() &&
           (_view->covers(stagePoint) || (_pickedUpFrom && _pickedUpFrom->contains(stagePoint)));
}

vexlin::Node& Drop::layer() const {
    return *G::layers->dropLayer;
}

double Drop::layerScale() const {
    // Dividing by the zoom cancels the camera's effect on the map layer: an interface scale of 1.5
    // at zoom 2 gives 0.75.
    return G::uiScale->scale() / G::camera->currentZoom();
}

double Drop::autoPickupMs() const {
    return kRestMs;
}

void Drop::leaveMap(views::DropView& view) const {
    // Converted while the position still refers to the map layer, before the node changes parents.
    view.setPosition(world::TransformationUtil::worldToStage(view.position()));
    view.node().detachFromParent();
    G::layers->fxLayer->addChild(view.node());
}

// This layer is not part of the map, so the position given to drop must already be in stage
// coordinates; nothing converts it later.
vexlin::Node& TopDrop::layer() const {
    return *G::layers->popupLayer;
}

double TopDrop::layerScale() const {
    return G::uiScale->scale();
}

double TopDrop::autoPickupMs() const {
    return kTopRestMs;
}

} // namespace zanderly::economy
