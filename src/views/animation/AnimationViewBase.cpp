/*
 * Runs the animations of one clip from table rows, with a queue for those of a limited number of
 * loops and one remembered name to rest on. A request passes through playAnimation to start, which
 * sets effects, offset and material before playback begins. The clip then reports back through
 * loopFinished and animationFinished, which move on to the next stage or the next queued name.
 * Placement in the scene is left to the node owner, which is held weakly.
 */
#include "views/animation/AnimationViewBase.h"

#include "script/schedules/Schedule.h"
#include "script/schedules/ScheduledTimeout.h"
#include "shell/G.h"
#include "shell/ObjectUtil.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "views/animation/AnimationUtil.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectUtil.h"

namespace zanderly::views {
namespace {

/// A row that is held on its start frame would never hand over, so it rests.
bool isQueued(const Value& row) {
    return row["value"].toInt32() > 0 && row["play"].truthy();
}

} // namespace

void AnimationViewBase::setNodeOwner(INodeOwner& owner) {
    // The former owner has to let go before the pointer changes, because afterwards nothing here
    // leads back to it.
    if (_nodeOwner && _clip) {
        _nodeOwner->removeClip(*this, *_clip);
        _nodeOwner->setFx(*this, nullptr);
    }
    _nodeOwner = owner;
}

void AnimationViewBase::setRequireAlpha(bool required) {
    _requireAlpha = required;
    if (_clip)
        updateMaterial(_animationData["properties"]);
}

void AnimationViewBase::setStageSource(world::WorldObject& object) {
    _stageSource = object;
}

void AnimationViewBase::updateAnimation(std::string_view clipName, std::string_view animationName) {
    // With the same clip name the clip and its queue are kept, so a new animation may have to wait
    // behind those already queued.
    if (!_clip || _clipName != clipName) {
        destroyClip();
        createClip(clipName);
    }
    _lastAnimationName = animationName;
    _loopIteration = 0;
    playAnimation(animationName);
}

void AnimationViewBase::createClip(std::string_view clipName) {
    _clipName = clipName;
    // This has to name the material that the clip is made with below, as updateMaterial acts only
    // on a difference from it.
    _currentMaterial = AnimationUtil::DEFAULT;
    _clip = make<vexlin::Clip>(*G::device->clipDataMgr().getClipData(clipName),
                               G::device->materialMgr().materialBasicDefault());
    _clip->setPlayer(this);
    _nodeOwner->addClip(*this, *_clip);
}

void AnimationViewBase::destroyClip() {
    if (!_clip)
        return;
    if (_nodeOwner)
        _nodeOwner->removeClip(*this, *_clip);
    // The local reference keeps the clip alive while it is detached, and the member is already
    // null if anything calls back into the view meanwhile.
    const Ref<vexlin::Clip> clip = std::exchange(_clip, nullptr);
    clip->setPlayer(nullptr);
    clip->removeListeners(this);
    // These names belong to the old clip. Left in place, they would be returned for the next one,
    // since getAnimationsNames refills only an empty list.
    _cachedAnimationNames.clear();
    _animationQueue.clear();
}

std::string AnimationViewBase::playAnimation(std::string_view name, bool force, const Value& overrides) {
    if (!_clip)
        return _lastAnimationName;
    Value row = AnimationUtil::data(name);
    if (!overrides.empty())
        row = shell::ObjectUtil::merge({row, overrides});
    if (force)
        _animationQueue.clear();

    // Read before the name is added, which would make the queue look busy. If A with two loops is
    // requested and then an endless B, A starts at once and B only becomes the resting name; when
    // A ends, the queue is empty and B starts.
    const bool startsNow = _animationQueue.empty();
    if (isQueued(row))
        _animationQueue.emplace_back(name);
    else
        _lastAnimationName = name;
    if (startsNow)
        start(std::move(row));
    return _lastAnimationName;
}

void AnimationViewBase::start(Value row) {
    _loopIteration = 0;
    _animationData = std::move(row);
    // Most rows have no properties, and then none of them is looked for.
    const Value properties = _animationData["properties"];
    const bool plain = properties.empty();
    _staged = !plain && properties["stage"].truthy();
    _hasAuxiliary = !plain && !properties["auxiliary"].empty();
    // Effects start while the clip is not shifted, so that they hang on the node that outlasts the shift.
    _nodeOwner->offset(*this, {});
    _nodeOwner->setFx(*this, !plain && properties["fx"].truthy() ? _clip : nullptr);
    _nodeOwner->offset(*this,
                       plain ? Point{} : Point{1.0 * properties["x"].toInt32(), 1.0 * properties["y"].toInt32()});
    updateMaterial(properties);
    startPlayback();
}

void AnimationViewBase::startPlayback() {
    // Stage names come from the loaded clip, so a staged row can play nothing before that, whereas
    // a plain row is handed to the clip straight away.
    if (_staged)
        return _clip->callAfterLoad(this, &AnimationViewBase::playStage);
    AnimationUtil::play(*_clip, _animationData);
    _clip->callAfterLoad(this, &AnimationViewBase::announceChange);
}

// Called after loading and again at the end of a loop, so the picture moves on as the wait
// progresses. The row or the clip may have changed since the callback was registered, hence the
// test at the top.
void AnimationViewBase::playStage() {
    if (!_clip || !_staged)
        return;
    const Value properties = _animationData["properties"];
    const std::string prefix = _animationData["animation"].textOr();
    const auto schedule = _stageSource ? world::WorldObjectUtil::getObjectSchedule(*_stageSource) : nullptr;
    const auto timeout = schedule ? schedule->getTimeout() : nullptr;
    const auto stage = timeout
                           ? AnimationUtil::getAnimationStage(prefix, getAnimationsNames(), timeout->getStartUnixTime(),
                                                              timeout->getStopUnixTime())
                           : AnimationUtil::getProgressStage(prefix, getAnimationsNames(), 1);
    if (!stage)
        return;
    if (properties["backwards"].truthy())
        _clip->playAnimationBackwards(*stage, _animationData["start"].toInt32());
    else
        _clip->playAnimation(*stage, _animationData["start"].toInt32());
}

/// Only at a change of name, so that a material which an owner has given the clip stays.
void AnimationViewBase::updateMaterial(const Value& properties) {
    const Value material = properties["material"];
    const bool alpha = _requireAlpha || properties["alpha"].truthy();
    if (std::string name = AnimationUtil::getMaterialName(material, alpha); name != _currentMaterial) {
        _currentMaterial = std::move(name);
        _clip->setMaterial(*AnimationUtil::getMaterial(material, alpha));
    }
}

void AnimationViewBase::loopFinished() {
    // The index is passed before it is raised, so the end of the first loop counts as index 0.
    if (_clip && _hasAuxiliary && AnimationUtil::handleAuxiliary(*_clip, _animationData, _loopIteration))
        announceChange();
    ++_loopIteration;
    playStage();
}

void AnimationViewBase::animationFinished() {
    // A negative value means that the last frame stays, so nothing follows.
    if (!_clip || _animationData["value"].toInt32() < 0)
        return;
    // The front entry is the one that has just ended. It is removed only now, so that requests
    // made while it played saw a queue that was not empty and waited.
    if (!_animationQueue.empty())
        _animationQueue.erase(_animationQueue.begin());
    start(AnimationUtil::data(_animationQueue.empty() ? _lastAnimationName : _animationQueue.front()));
}

const std::vector<std::string>& AnimationViewBase::getAnimationsNames() {
    // An empty list is not taken as final: until the clip has loaded, each call tries again.
    if (_cachedAnimationNames.empty() && _clip && _clip->clipData().isLoaded())
        _cachedAnimationNames = AnimationUtil::animationNames(*_clip);
    return _cachedAnimationNames;
}

void AnimationViewBase::destroy() {
    // Effects are stopped while the owner still has the clip, and destroyClip comes last because
    // it removes that clip from the owner.
    if (_nodeOwner)
        _nodeOwner->setFx(*this, nullptr);
    animationChanged.removeAll();
    _animationData = {};
    _staged = _hasAuxiliary = false;
    destroyClip();
}

} // namespace zanderly::views
