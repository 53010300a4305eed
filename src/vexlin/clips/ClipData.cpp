/*
 * Fills a shared clip from a decoded file or marks it as failed, and tells its listeners which.
 * `read` parses into locals and assigns the members only at the end, so an exception on the way
 * leaves the former content in place. The loaded event follows the assignment, so listeners
 * already find the new content.
 */
#include "vexlin/clips/ClipData.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "vexlin/Log.h"

#include <cmath>
#include <utility>

namespace zanderly::vexlin {
namespace {

constexpr std::size_t kNumbersPerVertex = 5;

double finiteNumber(const Value& value) {
    const double number = value.toNumber();
    // The test is negated so that NaN, which compares false with everything, is refused too. The
    // limit is that of `float`, to which vertices are narrowed: 1e39 is finite as a double but
    // does not fit.
    if (!(std::abs(number) <= std::numeric_limits<float>::max()))
        throw DecodeError("A coordinate is missing or out of range");
    return number;
}

std::vector<Vertex> readVertices(const Value& numbers) {
    // A list of 12 numbers is refused, as 12 % 5 leaves 2; an empty one passes and gives no
    // vertices.
    if (!numbers.isList() || numbers.size() % kNumbersPerVertex != 0)
        throw DecodeError("\"vertexData\" is not a list of whole vertices");
    const auto at = [&numbers](std::size_t i) { return static_cast<float>(finiteNumber(numbers[i])); };
    std::vector<Vertex> vertices;
    vertices.reserve(numbers.size() / kNumbersPerVertex);
    for (std::size_t i = 0; i < numbers.size(); i += kNumbersPerVertex)
        vertices.push_back({at(i), at(i + 1), at(i + 2), at(i + 3), at(i + 4)});
    return vertices;
}

Rect readBounds(const Value& edges) {
    if (edges.empty())
        return {};
    return Rect::fromEdges(finiteNumber(edges[0]), finiteNumber(edges[1]), finiteNumber(edges[2]),
                           finiteNumber(edges[3]));
}

} // namespace

ClipData::ClipData() {
    // This entry answers for any name until loading, when `read` replaces the whole map and the
    // entry goes with it.
    _animations.emplace(UNLOADED_ANIMATION_DATA_NAME, make<ClipAnimationData>());
}

void ClipData::fromObject(const Value& object, Device& device) {
    try {
        read(object, device);
    } catch (const std::runtime_error& error) {
        Log::problem(text::format("ClipData: Clip '{}': {}", object["name"].textOr(), error.what()));
        return fail();
    }
    // Sent outside the `try`, so that an exception from a listener is not taken for a malformed
    // file.
    dispatch(events::kClipDataLoaded);
}

void ClipData::fail() {
    // Loaded data cannot fail afterwards, and a second failure is silent. The flag is set before
    // the event, so listeners already see `hasFailed()` as true.
    if (_isLoaded || std::exchange(_hasFailed, true))
        return;
    dispatch(events::kClipDataFailed);
}

void ClipData::read(const Value& object, Device& device) {
    const Value name = object["name"];
    if (!name.isText() || name.text() == UNLOADED_CLIP_DATA_NAME || !object["animations"].isRecord())
        throw DecodeError("The file is not a clip");
    // Read before the animations, whose frames are checked against the number of vertices.
    std::vector<Vertex> vertices = readVertices(object["vertexData"]);
    const Rect bounds = readBounds(object["bounds"]);
    Animations animations;
    for (const auto [key, animation] : object["animations"].fields())
        animations[key.toText()] = ClipAnimationData::fromObject(animation, vertices.size(), device);

    _name = name.text();
    _vertexData = std::move(vertices);
    _animations = std::move(animations);
    _bounds = bounds;
    _isLoaded = true;
}

ClipAnimationData& ClipData::getAnimationData(std::string_view name) const {
    // Failed data keeps giving the placeholder, since `_isLoaded` stays false.
    const auto found = _animations.find(_isLoaded ? name : UNLOADED_ANIMATION_DATA_NAME);
    if (found == _animations.end())
        throw MissingAnimationError(text::format("No animation '{}' in clip data '{}'.", name, _name));
    return *found->second;
}

std::vector<std::string> ClipData::animationNames() const {
    std::vector<std::string> names;
    for (const auto& [name, animation] : _animations)
        names.push_back(name);
    return names;
}

} // namespace zanderly::vexlin
