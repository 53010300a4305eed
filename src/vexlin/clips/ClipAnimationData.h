#pragma once

#include "base/Object.h"
#include "vexlin/scene/Hitmask.h"

#include <optional>
#include <string>

namespace zanderly::vexlin {

class Device;
class TextureResource;

/// The state of a named anchor of an animation, from one key frame until the next.
struct MetaNode {
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    bool isVisible = true;
};

/// The keys of one anchor.
class MetaNodeData {
public:
    /// Throws `DecodeError` unless there is at least one key, and every key is complete.
    static MetaNodeData fromObject(const Value& object);

    /// Before the first key the last one holds, as if the animation had wrapped around.
    const MetaNode& getMetaNodeForFrame(int frame) const;

private:
    std::vector<int> _keyFramesNumbers;
    std::vector<MetaNode> _keyFrames;
};

/// One animation of a clip. As it is made it is the placeholder: a single frame that draws nothing.
class ClipAnimationData : public virtual Object {
public:
    /// A run of quads in the clip's vertices, all over one texture.
    struct Frame {
        std::size_t firstVertex = 0;
        std::size_t numVertices = 0;
        Ref<TextureResource> texture;
        std::optional<std::string> label;
    };

    /// Reads an animation of a clip file that has `numClipVertices`, and requests its textures. Throws
    /// `std::runtime_error` if it is malformed or names an unknown texture.
    static Ref<ClipAnimationData> fromObject(const Value& object, std::size_t numClipVertices, Device& device);

    int totalFrames() const { return static_cast<int>(_frames.size()); }
    /// Whether any frame has a label. Most have none, and a clip that steps need not read its frame to know.
    bool hasLabels() const { return _hasLabels; }
    const Frame& frame(int number) const { return _frames[static_cast<std::size_t>(number)]; }
    int getNumFrameVertices(int number) const { return static_cast<int>(frame(number).numVertices); }

    /// Shared by every clip that plays this animation.
    Hitmask& hitmask() { return _hitmask; }

    int numMetaNodes() const { return static_cast<int>(_metaNodesData.size()); }
    const MetaNode& getMetaNode(int index, int frame) const;

private:
    void readFrames(const Value& object, std::size_t numClipVertices);
    void readLabels(const Value& labels);
    void loadTextures(const Value& ids, Device& device);

    std::vector<Frame> _frames = std::vector<Frame>(1);
    bool _hasLabels = false;
    Hitmask _hitmask;
    std::vector<MetaNodeData> _metaNodesData;
};

} // namespace zanderly::vexlin
