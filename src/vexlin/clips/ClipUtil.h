#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

#include <vector>

namespace zanderly::vexlin {

class Clip;
class Node;

/// Placing clips, and waiting for several.
namespace ClipUtil {

/// The middle of the clip's bounds at that scale.
Point getClipCenterOffset(const Clip& clip, double scale = 1);

/// Scales and moves the clip's node so that the clip lies in the middle of the rectangle and just fits it. Answers the
/// scale. Throws `std::invalid_argument` if the clip is not loaded.
double fitClipIntoRect(const Clip& clip, Node& node, const Rect& rect);

/// Calls back once, as soon as every clip has a fixed animation, which may be at once. The wait keeps nothing alive: it
/// ends with the owner, and with any of the clips.
void callWhenClipsFixed(const std::vector<Ref<Clip>>& clips, const Object* owner, std::function<void()> callback);

} // namespace ClipUtil

} // namespace zanderly::vexlin
