/*
 * Turns the decoded form of one animation into frames, labels, a hitmask and meta nodes, and
 * throws on data that could not be drawn. Frames are read first, because labels and textures are
 * matched against their number. Textures come last, so that an animation with malformed frames or
 * meta nodes is rejected before it requests any.
 */
#include "vexlin/clips/ClipAnimationData.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "vexlin/Device.h"
#include "vexlin/gpu/IndexBuffer.h"
#include "vexlin/textures/TextureManager.h"

namespace zanderly::vexlin {
namespace {

// The most quads whose indices fit into one index buffer.
constexpr std::size_t kMaxQuadsInFrame = IndexBuffer::MAX_SIZE / IndexBuffer::kIndicesPerQuad;

// Returns the list under the key, with every index below `count` known to exist. A longer list
// passes too.
Value listOfAtLeast(std::size_t count, const Value& object, std::string_view key) {
    Value list = object[key];
    if (!list.isList() || list.size() < count)
        throw DecodeError(text::format("\"{}\" is not a list of {} entries", key, count));
    return list;
}

} // namespace

// Builds two parallel lists, where one index means the same key in both. At least one key is
// required because `getMetaNodeForFrame` falls back on the last one, which an empty list does not
// have.
MetaNodeData MetaNodeData::fromObject(const Value& object) {
    const Value numbers = listOfAtLeast(1, object, "keyFramesNumbers");
    const auto column = [&](std::string_view key) { return listOfAtLeast(numbers.size(), object, key); };
    const Value x = column("x");
    const Value y = column("y");
    const Value scaleX = column("scaleX");
    const Value scaleY = column("scaleY");
    const Value visible = column("visible");

    MetaNodeData data;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        data._keyFramesNumbers.push_back(numbers[i].toInt32());
        data._keyFrames.push_back({object["name"].textOr(), x[i].toNumber(), y[i].toNumber(), scaleX[i].toNumber(),
                                   scaleY[i].toNumber(), visible[i].truthy()});
    }
    return data;
}

const MetaNode& MetaNodeData::getMetaNodeForFrame(int frame) const {
    // Searching from the end finds the latest key at or before the frame, given keys in ascending
    // order. With keys at 3 and 8, frame 5 takes key 3, while frame 1 finds none and takes key 8.
    for (std::size_t i = _keyFrames.size(); i-- > 0;) {
        if (_keyFramesNumbers[i] <= frame)
            return _keyFrames[i];
    }
    return _keyFrames.back();
}

Ref<ClipAnimationData> ClipAnimationData::fromObject(const Value& object, std::size_t numClipVertices, Device& device) {
    auto animation = make<ClipAnimationData>();
    animation->readFrames(object, numClipVertices);
    animation->readLabels(object["labels"]);
    animation->_hitmask.fromObject(object["hitmask"]);
    for (const Value metaNode : object["metaNodes"].items())
        animation->_metaNodesData.push_back(MetaNodeData::fromObject(metaNode));
    animation->loadTextures(listOfAtLeast(animation->_frames.size(), object, "frameTexture"), device);
    return animation;
}

void ClipAnimationData::readFrames(const Value& object, std::size_t numClipVertices) {
    const int totalFrames = object["totalFrames"].toInt32();
    // `Clip::frameFromOffset` divides by this number, so zero must not get through, and a negative
    // one would turn into a huge size below.
    if (totalFrames < 1)
        throw DecodeError("An animation has no frames");
    const auto count = static_cast<std::size_t>(totalFrames);
    const Value begins = listOfAtLeast(count, object, "frameVertexRangeBegin");
    const Value lengths = listOfAtLeast(count, object, "frameVertexRangeLength");

    _frames.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t begin = begins[i].toUint32();
        const std::size_t length = lengths[i].toUint32();
        // Comparing with the remaining room avoids a sum that could overflow, and the first test
        // keeps the subtraction from going below zero. With 100 vertices, a begin of 90 and a
        // length of 20 fail because 20 > 10.
        if (begin > numClipVertices || length > numClipVertices - begin)
            throw DecodeError(text::format("Frame {} lies outside the vertex data", i));
        // A length of 0 passes both tests and makes a frame without quads.
        if (length % IndexBuffer::kVerticesPerQuad != 0 || length / IndexBuffer::kVerticesPerQuad > kMaxQuadsInFrame)
            throw DecodeError(text::format("Frame {} cannot be drawn with {} vertices", i, length));
        _frames[i] = {.firstVertex = begin, .numVertices = length};
    }
}

void ClipAnimationData::readLabels(const Value& labels) {
    for (const Value pair : labels.items()) {
        // A label for a frame that does not exist is dropped without an error and leaves
        // `_hasLabels` alone. Of two labels for one frame the later stays.
        if (const std::size_t number = pair[0].toUint32(); number < _frames.size()) {
            _frames[number].label = pair[1].textOr();
            _hasLabels = true;
        }
    }
}

void ClipAnimationData::loadTextures(const Value& ids, Device& device) {
    for (std::size_t i = 0; i < _frames.size(); ++i)
        _frames[i].texture = device.textureMgr().loadTexture(ids[i].toUint32());
}

const MetaNode& ClipAnimationData::getMetaNode(int index, int frame) const {
    // The cast makes a negative index huge, so `at` throws `std::out_of_range` for it as for one
    // past the end.
    return _metaNodesData.at(static_cast<std::size_t>(index)).getMetaNodeForFrame(frame);
}

} // namespace zanderly::vexlin
