#pragma once

#include "gui/atlas/Region.h"

#include <optional>

namespace zanderly::gui {

/// Which part of a picture a crop keeps.
enum class CropMethod {
    NO_CROP,
    RECT_CROP_RIGHT_BOTTOM, ///< Cuts at the right and bottom edges.
    RECT_CROP_LEFT_TOP,     ///< Cuts at the left and top edges.
    ANGLE_CROP_CW,          ///< A wedge from the bottom left corner, opening clockwise from the left edge.
    ANGLE_CROP_CCW,         ///< The same, opening counter-clockwise from the bottom edge.
};

/// Works out the quadrilateral that a crop leaves of a picture.
class GUIImageCrop {
public:
    explicit GUIImageCrop(CropMethod method = CropMethod::NO_CROP) : _method(method) {}

    /// A method of another behaviour starts uncut; one of the same keeps the cuts made so far.
    void setCropMethod(CropMethod method);

    // Each throws unless the method is of its kind.
    void cropWidth(double fill);
    void cropHeight(double fill);
    void cropAngle(double degrees);
    void resetCropping() { *this = GUIImageCrop(_method); }

    vexlin::Quad getShapeVertices(const Rect& picture) const { return fractions(picture.size()).cut(picture); }
    vexlin::Quad getUVs(const Region& region, Size picture) const { return region.getUVsRaw(fractions(picture)); }

private:
    enum class Behaviour { None, Rect, Angle };

    static Behaviour behaviourOf(CropMethod method);
    void require(Behaviour behaviour) const;
    void applyCuts();
    CropInfo fractions(Size picture) const;

    CropMethod _method;
    CropInfo _rectFractions;
    double _widthCut = 0;
    double _heightCut = 0;
    /// A wedge depends on the picture's size, which may not be known yet, so only its angle is kept.
    std::optional<CropMethod> _wedge;
    double _radians = 0;
};

} // namespace zanderly::gui
