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

inline Signal<>& screenResized() {
    return platform::stage().resized;
}

} // namespace zanderly::shell::StageUtil
