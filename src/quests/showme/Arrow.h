#pragma once

#include "vexlin/scene/Node.h"

namespace zanderly::quests {

/// The bobbing pointer of every hint. Its tip is at its position.
class Arrow final : public vexlin::Node {
public:
    static constexpr std::string_view ASSET = "fx_hud_show_me_arrow_02";
    static constexpr std::string_view ANIMATION = "animation";

    /// With `autoClean` it goes at the next tap anywhere.
    explicit Arrow(bool autoClean = true) : _autoClean(autoClean) {}

    /// Drops the clip and leaves the parent.
    void clean();

private:
    void constructed() override;

    bool _autoClean;
};

} // namespace zanderly::quests
