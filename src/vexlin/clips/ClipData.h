#pragma once

#include "vexlin/Notifier.h"
#include "vexlin/clips/ClipAnimationData.h"
#include "vexlin/gpu/RenderBatcher.h"

#include <map>
#include <stdexcept>

namespace zanderly::vexlin {

/// A clip was asked for an animation that its file does not have.
class MissingAnimationError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The content of one clip file, shared by every clip that shows it. Until `events::kClipDataLoaded` it is a
/// placeholder that draws nothing.
class ClipData : public Notifier {
public:
    static constexpr std::string_view UNLOADED_CLIP_DATA_NAME = "__unloadedClipData__";
    static constexpr std::string_view UNLOADED_ANIMATION_DATA_NAME = "__unloadedAnimationData__";

    ClipData();

    /// Takes a decoded clip file and announces it. One that is malformed is logged, and changes nothing.
    void fromObject(const Value& object, Device& device);

    bool isLoaded() const { return _isLoaded; }
    /// The file will never come: it is not in the library, could not be read or is no clip.
    bool hasFailed() const { return _hasFailed; }
    /// Marks the data as never to load, and sends `events::kClipDataFailed`.
    void fail();
    const std::string& name() const { return _name; }
    /// Of the whole clip, whatever the animation.
    const Rect& bounds() const { return _bounds; }

    /// Throws for a name that the loaded clip lacks; before that, any name gives the placeholder.
    ClipAnimationData& getAnimationData(std::string_view name) const;
    bool hasAnimation(std::string_view name) const { return _animations.contains(name); }
    std::vector<std::string> animationNames() const;

    std::span<const Vertex> verticesOf(const ClipAnimationData::Frame& frame) const {
        return std::span(_vertexData).subspan(frame.firstVertex, frame.numVertices);
    }

private:
    using Animations = std::map<std::string, Ref<ClipAnimationData>, std::less<>>;

    void read(const Value& object, Device& device);

    std::string _name{UNLOADED_CLIP_DATA_NAME};
    std::vector<Vertex> _vertexData;
    Animations _animations;
    Rect _bounds;
    bool _isLoaded = false;
    bool _hasFailed = false;
};

} // namespace zanderly::vexlin
