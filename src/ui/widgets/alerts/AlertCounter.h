#pragma once

#include "gui/GUIContainer.h"

namespace zanderly::economy {
class AlertUri;
}

namespace zanderly::gui {
class GUIImage;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

/// A round marker with the number of alerts at and below a path. It is hidden while there are none.
class AlertCounter : public gui::GUIContainer {
public:
    // On which side of its control it stands.
    static constexpr int VERTICAL_ALERT_TOP = 180;
    static constexpr int VERTICAL_ALERT_BOTTOM = 0;
    static constexpr int HORIZONTAL_ALERT_RIGHT = -90;
    static constexpr int HORIZONTAL_ALERT_LEFT = 90;

    AlertCounter& setOrientation(int degrees);
    /// The path stays the caller's.
    AlertCounter& setUri(economy::AlertUri& uri);
    const Ref<economy::AlertUri>& getUri() const { return _uri; }
    AlertCounter& create();

    void update();

protected:
    void constructed() override;
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

private:
    int _orientation = VERTICAL_ALERT_BOTTOM;
    Ref<economy::AlertUri> _uri;
    Ref<gui::GUIImage> _marker;
    Ref<gui::GUITextField> _count;
};

} // namespace zanderly::ui
