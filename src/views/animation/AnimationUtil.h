#pragma once

#include "base/Value.h"

#include <optional>
#include <span>

namespace zanderly::vexlin {
class Clip;
class Material;
} // namespace zanderly::vexlin

/// The rules of the content table "animations", whose rows say how a named animation is played. A row's `value` above
/// 0 queues that many loops, 0 rests in an endless loop, and below 0 rests on the last frame after that many.
namespace zanderly::views::AnimationUtil {

inline constexpr std::string_view DEFAULT = "default";
inline constexpr std::string_view DEFAULT_ALPHA = "default_alpha";
inline constexpr std::string_view GRAYIFIED = "grayified";
inline constexpr std::string_view GRAYIFIED_ALPHA = "grayified_alpha";

/// The table's own row, or for a name without one an endless loop of the clip's animation of that name.
Value data(std::string_view name);

void play(vexlin::Clip& clip, const Value& row);
/// At a loop's end, goes on with the row's animation or its auxiliary one. False if the row has none.
bool handleAuxiliary(vexlin::Clip& clip, const Value& row, std::uint32_t loopIndex);

/// The loaded clip's own animations, then the rows that play one of them.
std::vector<std::string> animationNames(const vexlin::Clip& clip);

/// `material` is a row's list of a name and its parameters.
std::string getMaterialName(const Value& material, bool alpha);
Ref<vexlin::Material> getMaterial(const Value& material, bool alpha);

/// Of the names with the prefix, in text order, the one that a progress from 0 to 1 has reached.
std::optional<std::string> getProgressStage(std::string_view prefix, std::span<const std::string> names,
                                            double progress);
/// The same for a wait between two times of the server's clock.
std::optional<std::string> getAnimationStage(std::string_view prefix, std::span<const std::string> names, double start,
                                             double stop);

} // namespace zanderly::views::AnimationUtil
