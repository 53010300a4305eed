/*
 * Turns a clip recipe and its painted sprites into one record: a flat vertex list shared by the
 * animations, the bounds around it, and for each animation the vertex ranges that its frames draw.
 * makeClipFile hands the animations one by one to a Frames collector, which poses the parts for a
 * frame, appends a quad for each and widens the bounds. A part's drawing number indexes both the
 * sprites and the texture's regions, so the two must be in the same order.
 */
#include "sandbox/pack/art/ClipFile.h"

#include "base/Numbers.h"
#include "sandbox/pack/art/HitOutline.h"
#include "sandbox/pack/paint/Formula.h"

namespace zanderly::pack {

namespace {

// These are x, y, u, v and alpha, in the order in which addQuad pushes them. Changing one without
// the other would spoil the range beginnings, which are divided by this number.
constexpr std::size_t kNumbersToAVertex = 5;
constexpr std::size_t kVerticesToAQuad = 4;

// A share of 0 means the left or top edge and 1 the right or bottom one: for a rect at 10, 20 of
// size 30 by 40, the share {1, 0} gives 40, 20.
Point cornerOf(const Rect& rect, Point share) {
    return {rect.x + share.x * rect.width, rect.y + share.y * rect.height};
}

Value labelsOf(const ClipAnimation& animation) {
    Value labels = Value::list();
    if (const Node* record = animation.settings.find("labels")) {
        for (const Node& label : record->expect(Node::Kind::Record).children) {
            const double frame = parseNumber(label.key);
            // Written as a negation so that NaN, which fails both comparisons, is refused too.
            if (!(frame >= 0 && frame < animation.frameCount))
                label.refuse("the animation has no such frame");
            labels.push(Value::list({frame, label.scalar.toText()}));
        }
    }
    return labels;
}

// A node gets a single key frame, number 0, at its written point; neither the animation's motion
// nor its parts affect it.
Value metaNodesOf(const ClipAnimation& animation) {
    Value nodes = Value::list();
    if (const Node* record = animation.settings.find("nodes")) {
        for (const Node& node : record->expect(Node::Kind::Record).children) {
            const Point at = Formula().point(node);
            nodes.push(Value::record({{"name", node.key},
                                      {"keyFramesNumbers", Value::list({0})},
                                      {"x", Value::list({at.x})},
                                      {"y", Value::list({at.y})},
                                      {"scaleX", Value::list({1})},
                                      {"scaleY", Value::list({1})},
                                      {"visible", Value::list({true})}}));
        }
    }
    return nodes;
}

Value hitMaskOf(const std::vector<Point>& outline) {
    const Value path = Value::list();
    const Value indices = Value::list();
    for (const Point point : outline) {
        path.push(point.x);
        path.push(point.y);
    }
    // A fan of triangles around the first point: four points give 0 1 2 and 0 2 3. Fewer than
    // three points give no triangle, so an empty outline makes an empty mask.
    for (std::size_t last = 2; last < outline.size(); ++last) {
        for (const std::size_t index : {std::size_t{0}, last - 1, last})
            indices.push(index);
    }
    return Value::record({{"path", path}, {"indices", indices}});
}

/// Collects the vertices of a clip's frames.
class Frames {
public:
    Frames(const std::vector<Sprite>& sprites, const ClipTexture& texture) : _sprites(sprites), _texture(texture) {}

    const Value& vertices() const { return _vertices; }
    Rect bounds() const { return _bounds; }

    Value add(const ClipAnimation& animation) {
        const Value begins = Value::list();
        for (int frame = 0; frame < animation.frameCount; ++frame) {
            // When nothing moves, the later frames point back to the first one's vertices instead
            // of storing the same quads again.
            if (frame > 0 && !animation.moves()) {
                begins.push(begins[0]);
                continue;
            }
            // Counted in vertices, not numbers. In a moving animation of two parts, added first,
            // the frames begin at 0, 8, 16 and so on.
            begins.push(_vertices.size() / kNumbersToAVertex);
            for (const ClipPart& part : animation.parts)
                addQuad(part.drawing, animation.poseOf(part, frame));
        }
        const auto forEachFrame = [&](Value same) { return Value::listOf(std::vector(begins.size(), same)); };
        return Value::record({{"totalFrames", animation.frameCount},
                              {"frameVertexRangeBegin", begins},
                              {"frameVertexRangeLength", forEachFrame(animation.parts.size() * kVerticesToAQuad)},
                              {"frameTexture", forEachFrame(_texture.id)},
                              {"labels", labelsOf(animation)},
                              {"metaNodes", metaNodesOf(animation)},
                              {"hitmask", hitMaskOf(hitOutline(animation, _sprites))}});
    }

private:
    void addQuad(std::size_t drawing, const Pose& pose) {
        const Rect area = _sprites[drawing].area;
        _bounds = _bounds.united(pose.matrix.transformBounds(area));
        // Top left, top right, bottom left, bottom right. The same share picks the corner of the
        // sprite and of its region, which keeps the picture upright on the quad.
        for (const Point share : {Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}}) {
            const Point at = pose.matrix.transformPoint(cornerOf(area, share));
            const Point uv = cornerOf(_texture.regions[drawing], share);
            for (const double number : {at.x, at.y, uv.x, uv.y, pose.alpha})
                _vertices.push(number);
        }
    }

    const std::vector<Sprite>& _sprites;
    const ClipTexture& _texture;
    Value _vertices = Value::list();
    Rect _bounds;
};

} // namespace

Value makeClipFile(const ClipRecipe& clip, const std::vector<Sprite>& sprites, const ClipTexture& texture) {
    Frames frames(sprites, texture);
    const Value animations = Value::record();
    for (const ClipAnimation& animation : clip.animations())
        animations.set(animation.name, frames.add(animation));
    // Read after the loop, since adding an animation can still widen the bounds.
    const Rect bounds = frames.bounds();
    return Value::record({{"name", clip.name()},
                          {"vertexData", frames.vertices()},
                          {"bounds", Value::list({bounds.left(), bounds.top(), bounds.right(), bounds.bottom()})},
                          {"animations", animations}});
}

} // namespace zanderly::pack
