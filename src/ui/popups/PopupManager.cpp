/*
 * Decides which popup is shown, which wait, and what backdrop lies behind the top one. A request
 * is checked, then either shown at once or queued; each removal leads through handleRemoval to
 * showNext, which brings back a covered popup before it takes one from the queue. While a popup is
 * being built, calls that would change this state are stored by postpone and run afterwards in
 * order. The lock and a finger on the screen hold back the queue.
 */
#include "ui/popups/PopupManager.h"

#include "base/ScopeGuard.h"
#include "base/Text.h"
#include "gui/MobileUIScale.h"
#include "platform/Loop.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/StageUtil.h"
#include "shell/events/ScreenEvents.h"
#include "shell/input/UserInputManager.h"
#include "ui/popups/PopupEntry.h"
#include "vexlin/Device.h"
#include "views/Layers.h"
#include "world/objects/WorldObject.h"

#include <algorithm>

#include <cmath>

namespace zanderly::ui {
namespace {

using shell::ClosedEvent;
using shell::OpenedEvent;
using shell::OpeningEvent;

constexpr std::size_t kMostArguments = 6;

void reportProblem(std::string_view name, std::string_view problem) {
    G::handleContentError(shell::InfoType::SCRIPT_ERROR,
                          Value::record({{"problem", text::format("Popup \"{}\": {}", name, problem)}}));
}

/// Whether the popup would show a world object that went while the popup waited, sold or released, say. It would
/// have nothing left to show.
bool showsAnObjectGone(const Value& arguments) {
    // Only the arguments themselves are looked at; an object inside a list that is an argument is
    // not found.
    for (const Value argument : arguments.items()) {
        if (const auto object = argument.as<world::WorldObject>(); object && object->isDestroyed())
            return true;
    }
    return false;
}

Point stageCenter() {
    return {std::trunc(shell::StageUtil::stageWidth() / 2), std::trunc(shell::StageUtil::stageHeight() / 2)};
}

/// How much a picture that reaches `before` and `after` units either side of its origin, at `scale`, must grow so
/// that both sides reach `half` pixels.
double coverFactor(double before, double after, double scale, double half) {
    // The shorter side decides. Reaching 100 and 120 units at scale 2, towards a half of 300,
    // gives a reach of 200 and a factor of 301 / 200 = 1.505. The added pixel covers rounding, and
    // a reach of 0 answers 1 rather than dividing by it.
    const double reach = std::min(before, after) * std::abs(scale);
    return reach > 0 && reach < half ? (half + 1) / reach : 1;
}

} // namespace

// Reports the first problem found and answers false. createPopup relies on this check, since it
// looks the name up again without testing the result.
bool PopupManager::PopupData::isValid() const {
    const std::optional<PopupClass> popupClass = PopupClass::find(name);
    if (!popupClass)
        reportProblem(name, "There is no such popup.");
    else if (arguments.size() > kMostArguments)
        reportProblem(name, "Not supported number of parameters!");
    else if (!popupClass->accepts(arguments))
        reportProblem(name, "The arguments do not fit.");
    else
        return true;
    return false;
}

bool PopupManager::PopupData::duplicates(const PopupData& other) const {
    if (name != other.name || arguments.size() != other.arguments.size())
        return false;
    // Each describes its shortfall afresh, and one of them waiting is enough.
    if (name == PopupEnum::MISSING_REQUIREMENTS_POPUP)
        return true;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // Callbacks are left out of the comparison, so two requests that differ only in a callback
        // count as the same and the later one is dropped.
        const bool isFunction = static_cast<bool>(arguments[index].as<shell::popup_arguments::AnyCallback>());
        if (!isFunction && !deepEquals(arguments[index], other.arguments[index]))
            return false;
    }
    return true;
}

void PopupManager::constructed() {
    GUIContainer::constructed();
    G::layers->popupLayer->addChild(node());
    shell::StageUtil::screenResized().add(this, [this] {
        if (_blend)
            fitBlend();
    });
}

void PopupManager::addPopupWithList(std::string_view name, const Value& arguments) {
    request({std::string(name), Value::listOf(arguments.items().toVector())});
}

void PopupManager::request(PopupData data) {
    if (postpone([this, data] { request(data); }) || !data.isValid())
        return;
    // waitsForTheFinger comes last because it also subscribes to the frame's end, which is wanted
    // only when nothing else stands in the way. If a finger is down, the popup goes to the queue
    // and showNext picks it up.
    if (numChildren() == 0 && !_locked && !_currentPopup && !waitsForTheFinger()) {
        showPopup(data, true);
    } else if (std::ranges::none_of(_queuedPopups, [&](const PopupData& held) { return held.duplicates(data); })) {
        _queuedPopups.push_back(data);
        G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_POPUP, data.name));
    }
}

// Checks neither the queue nor the lock, unlike request: the new popup is shown directly.
void PopupManager::replaceCurrent(PopupData data) {
    if (postpone([this, data] { replaceCurrent(data); }) || !data.isValid())
        return;
    removeCurrentPopup();
    showPopup(data, true);
}

bool PopupManager::waitsForTheFinger() {
    // A popup that a tap asks for comes after the touch's end, once its point has gone.
    if (!G::inputMgr || G::inputMgr->getTouchPointsNum() == 0)
        return false;
    // The tap follows the touch's end within the same turn: a later frame comes after it.
    platform::loop().frameExit.addOnce(this, &PopupManager::showNext);
    return true;
}

// Answers whether the action was stored, in which case the caller must return at once. The action
// calls the same method again later with the same data.
bool PopupManager::postpone(std::function<void()> action) {
    if (_building)
        _postponed.push_back(std::move(action));
    return _building;
}

void PopupManager::showPopup(const PopupData& data, bool announce) {
    Ref<PopupWindow> popup;
    {
        // The flag is up while listeners and the popup's constructor run, as they may ask for
        // other popups. The guard lowers it at the end of the block, exceptions included; the
        // stored actions must run after that, or they would only be postponed again.
        _building = true;
        const ScopeGuard built([this] { _building = false; });
        if (announce)
            G::eventBus->dispatchEvent(OpeningEvent(OpeningEvent::TYPE_POPUP, data.name));
        popup = showsAnObjectGone(data.arguments) ? nullptr : createPopup(data);
        if (popup)
            present(*popup);
    }
    if (!popup)
        G::eventBus->dispatchEvent(OpenedEvent(OpenedEvent::TYPE_POPUP_FAILED, data.name));
    // The list is emptied before the first action runs, so actions stored meanwhile go into a
    // fresh one and do not disturb this loop.
    for (const std::function<void()>& action : std::exchange(_postponed, {}))
        action();
    // With no popup there will be no removal to move the queue on, so it is done here. If a stored
    // action has already shown one, showNext returns early.
    if (!popup)
        showNext();
}

Ref<PopupWindow> PopupManager::createPopup(const PopupData& data) {
    try {
        Ref<PopupWindow> popup = PopupClass::find(data.name)->create(data.arguments);
        popup->setScale(G::uiScale->scale());
        popup->windowTypeName = data.name;
        return popup;
    } catch (const std::exception& error) {
        reportProblem(data.name, error.what());
        return nullptr;
    }
}

void PopupManager::present(PopupWindow& popup) {
    G::layers->indicator->setVisible(false);
    makeCurrent(popup);
    // Connected before showed goes out, so that a removal by one of its listeners is noticed. The
    // reference is weak because the popup's own signal holds this function, and a strong one would
    // keep the popup alive.
    popup.removed.addOnce(this, [this, shown = Weak(popup)] { handleRemoval(*shown); });
    popup.showed.dispatch();
    G::eventBus->dispatchEvent(OpenedEvent(OpenedEvent::TYPE_POPUP, popup.windowTypeName));
}

void PopupManager::makeCurrent(PopupWindow& popup) {
    Ref<gui::GUIImage> oldBlend = std::exchange(_blend, popup.getBlend());
    discard(oldBlend);
    if (_blend) {
        // fitBlend overwrites scale and position and runs again on each resize. It starts from
        // these saved values, as otherwise the factors would pile up.
        _blendScale = {_blend->scaleX(), _blend->scaleY()};
        _blendShift = _blend->position();
        add(_blend);
        fitBlend();
    }
    // The backdrop was added first, so the popup lies above it, while popups shown earlier stay
    // beneath and are dimmed.
    _currentPopup = popup;
    addChildAt(popup, numChildren());
}

void PopupManager::fitBlend() {
    const Point centre = stageCenter() + _blendShift * G::uiScale->scale();
    _blend->setPosition(centre);
    double scaleX = _blendScale.x * G::uiScale->scale();
    double scaleY = _blendScale.y * G::uiScale->scale();
    // A backdrop dims the whole screen whatever its proportions: where the picture at the popup's scale falls short
    // of two edges, as of a wide screen's sides, it stretches that way alone.
    if (std::isfinite(_blend->originalImageWidth) && std::isfinite(_blend->originalImageHeight)) {
        // With a width of 400 and an offsetX of -150, the picture reaches 150 units left of its
        // origin and 250 right. A picture whose size is not finite skips this and keeps the
        // popup's scale.
        const double right = _blend->originalImageWidth + _blend->offsetX;
        const double bottom = _blend->originalImageHeight + _blend->offsetY;
        const double width = shell::StageUtil::stageWidth();
        const double height = shell::StageUtil::stageHeight();
        // The shift may put the centre off the middle, so the farther edge counts: on a stage 1200
        // wide with the centre at 650, both sides must reach 650 pixels.
        scaleX *= coverFactor(-_blend->offsetX, right, scaleX, std::max(centre.x, width - centre.x));
        scaleY *= coverFactor(-_blend->offsetY, bottom, scaleY, std::max(centre.y, height - centre.y));
    }
    _blend->setScaleX(scaleX);
    _blend->setScaleY(scaleY);
}

void PopupManager::handleRemoval(PopupWindow& popup) {
    G::eventBus->dispatchEvent(ClosedEvent(ClosedEvent::TYPE_POPUP, popup.windowTypeName));
    // A covered popup that goes changes nothing for the one on top, so only the closing is
    // announced.
    if (_currentPopup != &popup)
        return;
    // This must be empty before showNext, which does nothing while there is a current popup.
    _currentPopup.reset();
    discard(_blend);
    G::layers->indicator->setVisible(true);
    showNext();
}

void PopupManager::showNext() {
    if (postpone([this] { showNext(); }) || _locked || _currentPopup)
        return;
    // A popup that was covered only becomes current again, with a backdrop of its own; no opening
    // events are sent for it a second time.
    if (const std::vector<Ref<PopupWindow>> covered = popupsFromTheTop(); !covered.empty()) {
        makeCurrent(*covered.front());
    } else if (_queuedPopups.empty()) {
        noMorePopups.dispatch();
    } else if (!waitsForTheFinger()) {
        // Taken out of the queue before it is shown, because showPopup runs listeners and stored
        // actions that may change the queue.
        const PopupData next = std::move(_queuedPopups.front());
        _queuedPopups.pop_front();
        // Not announced, as request sent the opening event when it queued the popup.
        showPopup(next, false);
    }
}

std::vector<Ref<PopupWindow>> PopupManager::popupsFromTheTop() const {
    std::vector<Ref<PopupWindow>> popups;
    for (const Ref<GUIContainer>& child : children()) {
        // Inserting at the front reverses the order of the children: A, B, C gives C, B, A. Other
        // children, such as the backdrop, are passed over.
        if (const Ref<PopupWindow> popup = child.as<PopupWindow>())
            popups.insert(popups.begin(), popup);
    }
    return popups;
}

void PopupManager::removeCurrentPopup() {
    if (!postpone([this] { removeCurrentPopup(); }) && _currentPopup)
        _currentPopup->remove();
}

void PopupManager::removeAllVisiblePopups() {
    if (postpone([this] { removeAllVisiblePopups(); }))
        return;
    G::layers->indicator->setVisible(true);
    for (const Ref<PopupWindow>& popup : popupsFromTheTop()) {
        if (popup == _currentPopup)
            continue;
        // Dropping the listeners keeps handleRemoval from running for covered popups, so no closed
        // event is sent for them from there. The current popup keeps its listeners and goes last,
        // which clears the state in the usual way.
        popup->removed.removeAll();
        popup->remove();
    }
    removeCurrentPopup();
}

void PopupManager::removePopupAndLockLayer() {
    // Locked first, since the removal leads to showNext, which would otherwise open the next popup
    // from the queue.
    setLocked(true);
    removeAllVisiblePopups();
}

void PopupManager::clear() {
    if (std::exchange(_layersDisabled, false))
        G::layers->enableWorldLayers();
    // Emptied before the removal, so that closing a popup does not bring up a waiting one, and
    // again after it, for requests that listeners made meanwhile. The stored actions go first too,
    // because removeAllVisiblePopups may store one of its own.
    _queuedPopups.clear();
    _postponed.clear();
    _clearing = true;
    const ScopeGuard cleared([this] { _clearing = false; });
    removeAllVisiblePopups();
    _queuedPopups.clear();
    // Set directly, because setLocked would go on to showNext.
    _locked = false;
}

void PopupManager::setLocked(bool locked) {
    _locked = locked;
    // After unlocking this resumes the queue, or dispatches noMorePopups if nothing is left; after
    // locking it returns without effect.
    showNext();
}

Ref<gui::GUIContainer> PopupManager::currentPopupContainer() const {
    return _currentPopup;
}

std::string PopupManager::getCurrentPopupType() const {
    return _currentPopup ? _currentPopup->windowTypeName : std::string();
}

bool PopupManager::isPopupQueued(std::string_view name) const {
    return std::ranges::find(_queuedPopups, name, &PopupData::name) != _queuedPopups.end();
}

std::vector<std::string> PopupManager::queuedPopupNames() const {
    std::vector<std::string> names;
    names.reserve(_queuedPopups.size());
    for (const PopupData& data : _queuedPopups)
        names.push_back(data.name);
    return names;
}

bool PopupManager::isBlendSwipeActive() const {
    // The current popup is used without a test of its own, because makeCurrent sets it together
    // with the backdrop.
    if (!_blend || !_queuedPopups.empty() || !_currentPopup->isBlendSwipeActive())
        return false;
    const Point pointer = platform::stage().pointer();
    // The topmost node under the pointer must be the backdrop itself, so a touch on the popup or
    // on anything above it does not count.
    return G::device->rootNode().getHitNode(pointer.x, pointer.y) == &_blend->node();
}

} // namespace zanderly::ui
