#pragma once

#include "platform/Stage.h"

/// The stage's size in pixels.
namespace zanderly::shell::StageUtil {

inline double stageWidth() {
    return platform::stage().width();
}

inline double stageHeight() {
    return platform::stage().height();
}

/// The GUI's scale listens with this priority, so that it is right by the time anyone else hears.
inline constexpr std::int32_t kScalePriority = INT32_MAX;

inline Signal<>& screenResized() {
    return platform::stage().resized;
}

} // namespace zanderly::shell::StageUtil
