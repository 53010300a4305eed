/*
 * Reads a clip's recipe into named animations, whose parts refer by number to a list of distinct
 * drawings. The constructor takes the known fields off the recipe step by step, treats the
 * remainder as a drawing, and then builds each animation from the shared settings with its own
 * laid over them. Drawings are only planned at this stage, while the clip's key grows with each
 * new one; paint renders them later, in the same order, so that part numbers index the sprites as
 * well.
 */
#include "sandbox/pack/art/ClipRecipe.h"

#include "base/Numbers.h"
#include "sandbox/pack/art/ArtSources.h"
#include "sandbox/pack/paint/Copies.h"
#include "sandbox/pack/paint/Painter.h"

#include <algorithm>

namespace zanderly::pack {

namespace {

/// The world is often seen enlarged.
constexpr double kUsualDetail = 1.5;
constexpr int kMovingFrames = 40;
/// An animation of one frame would never finish.
constexpr int kRestingFrames = 2;
// Fields that may stand on the clip itself and then serve as defaults for its animations.
constexpr std::string_view kSharedSettings[] = {"motion", "frames", "labels", "nodes", "hit"};

/// The clip's settings with an animation's own over them. An animation may be just a motion's name.
Node settingsOf(const Node& animation, Node settings) {
    settings.place = animation.place;
    if (animation.isScalar()) {
        settings.set("motion", animation);
        return settings;
    }
    allowFields(animation, "motion frames labels nodes hit parts add");
    // A field given by the animation replaces the shared one whole; the two are not merged.
    for (const Node& field : animation.children)
        settings.set(field.key, field);
    return settings;
}

} // namespace

bool ClipAnimation::moves() const {
    return motion.moves() || std::ranges::any_of(parts, &Motion::moves, &ClipPart::motion);
}

// The part moves by its own motion first, then is put in its place, and the animation's motion is
// applied around that. A still part skips just the last step.
Pose ClipAnimation::poseOf(const ClipPart& part, int frame) const {
    const Pose own = part.motion.at(frame, frameCount).within({part.place});
    return part.isStill ? own : own.within(motion.at(frame, frameCount));
}

// The key is taken before the body removes fields, so it covers the whole recipe.
ClipRecipe::ClipRecipe(Node recipe, Studio& studio)
    : _name(recipe.key), _key(fingerprint(recipe)), _detail(Formula().number(recipe, "detail", kUsualDetail)) {
    recipe.take("detail");
    Node shared;
    for (const std::string_view name : kSharedSettings) {
        if (std::optional<Node> field = recipe.take(name))
            shared.set(name, std::move(*field));
    }
    // Without a list of animations, the clip gets one with default settings under two names,
    // "idle" and "1".
    const Node animations =
        recipe.take("animations").value_or(recipe.derive(Value::record({{"idle, 1", Value::record()}})));
    const std::optional<Node> listed = recipe.take("parts");

    // Whatever is left of the recipe is a drawing, which lies beneath the listed parts.
    std::vector<ClipPart> parts;
    // The fields above must be taken by now, or they would count as part of a drawing and a clip
    // with nothing but listed parts would gain an extra one.
    if (!recipe.children.empty())
        appendPart(parts, std::move(recipe), studio);
    appendParts(parts, listed ? &*listed : nullptr, studio);

    for (const Node& field : animations.expect(Node::Kind::Record).children) {
        ClipAnimation animation = readAnimation(settingsOf(field, shared), parts, studio);
        for (const std::string& name : namesOf(field)) {
            // A later animation replaces an earlier one of the same name: "idle, walk" followed by
            // "walk" leaves the first idle and the second walk.
            std::erase_if(_animations, [&](const ClipAnimation& earlier) { return earlier.name == name; });
            animation.name = name;
            _animations.push_back(animation);
        }
    }
}

ClipAnimation ClipRecipe::readAnimation(Node settings, const std::vector<ClipPart>& usualParts, Studio& studio) {
    ClipAnimation animation;
    // "parts" replaces the clip's usual parts, while "add" puts more after whichever were chosen.
    if (!settings.find("parts"))
        animation.parts = usualParts;
    appendParts(animation.parts, settings.find("parts"), studio);
    appendParts(animation.parts, settings.find("add"), studio);
    if (const Node* motion = settings.find("motion"))
        animation.motion = Motion(*motion, {});
    // Parts and motion must be set before this, because moves() looks at both to choose between 40
    // frames and 2.
    animation.frameCount =
        toInt32(Formula().number(settings, "frames", animation.moves() ? kMovingFrames : kRestingFrames));
    if (animation.frameCount < 1)
        settings.refuse("an animation needs a frame");
    // Moved last, as the lookups and the refusal above still need the settings.
    animation.settings = std::move(settings);
    return animation;
}

void ClipRecipe::appendParts(std::vector<ClipPart>& parts, const Node* list, Studio& studio) {
    if (!list)
        return;
    for (const Node& layer : list->children)
        appendPart(parts, layer, studio);
}

void ClipRecipe::appendPart(std::vector<ClipPart>& parts, Node layer, Studio& studio) {
    const Formula formula(kUsualBox);
    const std::optional<Node> pivot = layer.take("pivot");
    const std::optional<Node> still = layer.take("still");
    const std::optional<Node> lattice = layer.take("lattice");
    ClipPart part{.isStill = still && still->scalar.truthy()};
    // Without a pivot the motion turns about the layer's "at", which has to be read before the
    // layer is handed on below.
    if (const std::optional<Node> motion = layer.take("motion"))
        part.motion = Motion(*motion, pivot ? formula.point(*pivot) : formula.point(layer, "at"));
    part.drawing = addDrawing(std::move(layer), studio);
    // Each place of a lattice yields a part with the same drawing and motion; without one, a
    // single default matrix yields one part.
    for (const Matrix& place : lattice ? planted(*lattice) : std::vector<Matrix>(1))
        parts.emplace_back(part).place = place;
}

std::size_t ClipRecipe::addDrawing(Node layer, Studio& studio) {
    const double detail = Formula().number(layer, "detail", _detail);
    layer.take("detail");
    Drawing drawing = studio.plan(std::move(layer), detail);
    // Layers with equal keys share a drawing, so it is painted once. For a new key the position
    // equals the old size, which is the index it gets when appended.
    const std::size_t position = std::ranges::find(_drawings, drawing.key, &Drawing::key) - _drawings.begin();
    if (position == _drawings.size()) {
        _key += drawing.key;
        _drawings.push_back(std::move(drawing));
    }
    return position;
}

std::vector<Sprite> ClipRecipe::paint(Studio& studio) const {
    std::vector<Sprite> sprites;
    sprites.reserve(_drawings.size());
    for (const Drawing& drawing : _drawings)
        sprites.push_back(Sprite::loose(studio.paint(drawing), drawing.detail));
    return sprites;
}

} // namespace zanderly::pack
