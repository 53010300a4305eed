#pragma once

#include "base/Geometry.h"
#include "base/Object.h"

namespace zanderly::gui {
class GUIContainer;
}

namespace zanderly::vexlin {
class Node;
}

namespace zanderly::ui {

class ExtinctionMeter;

/// A meter's tier in words, laid over the animal's picture.
class ExtinctionMeterDetails final : public virtual Object {
public:
    explicit ExtinctionMeterDetails(ExtinctionMeter& meter);

    /// The area's x and y are the middle of the picture.
    void show(vexlin::Node& parent, const Rect& area);
    void hide();

private:
    Weak<ExtinctionMeter> _meter;
    Ref<gui::GUIContainer> _panel;
};

} // namespace zanderly::ui
