/*
 * Builds what an animal's indicator shows from a content row. A row that names an effect in its
 * visual parameters gets that looping clip; any other gets a cloud with a picture on it. Both ways
 * set _tapArea, which is where taps are listened for.
 */
#include "views/indicators/AnimalMoodIndicator.h"

#include "gui/Elements.h"
#include "shell/G.h"
#include "vexlin/Device.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/materials/MaterialManager.h"
#include "world/Clips.h"

namespace zanderly::views {
namespace {

constexpr Point kCloudAt{0, -60};
constexpr double kCloudScale = 0.7;
constexpr Point kPictureAt{0, -70};
constexpr double kPictureScale = 0.6;
constexpr double kEffectScale = 1.4;

} // namespace

vexlin::Node& AnimalMoodIndicator::setup() {
    _container = make<gui::GUIContainer>();
    if (const Value effect = _row["visual_params"]["indicator_fx"]; effect.truthy())
        addEffect(effect.toText());
    else
        addCloud();
    return _container->node();
}

void AnimalMoodIndicator::addCloud() {
    // An optional scale for the picture alone, in place of 0.6; the cloud keeps its own.
    const Value scale = _row["visual_params"]["indicator_scale"];
    _tapArea = _container->add(gui::asset("animal_mood_indicator_thinking_cloud"), kCloudAt, kCloudScale)->node();
    // The picture lies over the cloud and must let touches through, since the cloud is the tap
    // area.
    _container
        ->add(gui::GUIAssets::getImage(_row["img"].textOr()), kPictureAt,
              scale.truthy() ? scale.toNumber() : kPictureScale)
        ->setMouseEnabled(false);
}

void AnimalMoodIndicator::addEffect(std::string_view clipName) {
    _tapArea = world::addNode(_container->node(),
                              *world::loopingClip(clipName, "1", G::device->materialMgr().materialBasicAlphaDefault()));
    _tapArea->setScale(kEffectScale);
}

void AnimalMoodIndicator::destroy() {
    // Emptying the member first makes a second call do nothing.
    if (const auto container = std::exchange(_container, nullptr))
        container->dispose();
    _tapArea.reset();
}

} // namespace zanderly::views
