#pragma once

#include "sandbox/pack/art/Motion.h"
#include "sandbox/pack/art/Picture.h"

namespace zanderly::pack {

/// One quad of a clip.
struct ClipPart {
    /// A position in the clip's drawings.
    std::size_t drawing = 0;
    Motion motion;
    /// Takes no part in the animation's own motion, as a shadow on the ground.
    bool isStill = false;
    /// Where this one of several copies stands.
    Matrix place;
};

/// One named animation of a clip.
struct ClipAnimation {
    bool moves() const;
    Pose poseOf(const ClipPart& part, int frame) const;

    std::string name;
    std::vector<ClipPart> parts;
    Motion motion;
    int frameCount = 0;
    /// What the recipe says of `labels`, `nodes` and `hit`, for this animation or for the whole clip.
    Node settings;
};

/// A clip as its manifest describes it.
class ClipRecipe {
public:
    ClipRecipe(Node recipe, Studio& studio);

    const std::string& name() const { return _name; }
    /// Differs whenever the clip does.
    const std::string& key() const { return _key; }
    const std::vector<ClipAnimation>& animations() const { return _animations; }
    /// One sprite for each drawing.
    std::vector<Sprite> paint(Studio& studio) const;

private:
    void appendPart(std::vector<ClipPart>& parts, Node layer, Studio& studio);
    std::size_t addDrawing(Node layer, Studio& studio);
    void appendParts(std::vector<ClipPart>& parts, const Node* list, Studio& studio);
    ClipAnimation readAnimation(Node settings, const std::vector<ClipPart>& usualParts, Studio& studio);

    std::string _name;
    std::string _key;
    double _detail;
    std::vector<Drawing> _drawings;
    std::vector<ClipAnimation> _animations;
};

} // namespace zanderly::pack
