#pragma once

#include "gui/buttons/TriggerBase.h"

namespace zanderly::economy {
struct AlertPath;
class AlertUri;
} // namespace zanderly::economy

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::ui {

/// A control that is bound to a path in the tree of alerts.
class AlertUriContainer : public gui::TriggerBase {
public:
    AlertUriContainer();

    /// The path belongs to this element from now on.
    virtual void setUri(economy::AlertUri& uri);
    economy::AlertUri& getUri() const { return *_uri; }

    void dispose() override;

protected:
    Ref<economy::AlertUri> _uri;
};

/// Reflects the alert at its path.
class AlertPassiveReceiver : public AlertUriContainer {
public:
    /// Looks for an alert there at once.
    void setUri(economy::AlertUri& uri) override;
    /// Whether alerts further down count too.
    void setEnableVirtual(bool enabled) { _notifyVirtual = enabled; }

    /// True between a notification and its clearing.
    bool isReady() const { return _ready; }

protected:
    void constructed() override;

    virtual void onAlertAdded();
    virtual void onAlertRemoved(const economy::AlertPath& removed);
    // An override calls these too. Every addition to the tree notifies again while the alert stands.
    virtual void notify() { _ready = true; }
    virtual void clearNotify() { _ready = false; }
    /// After every look at the tree.
    virtual void updateCompleted() {}

    /// Whether the tree has a node at the path, marked or not.
    bool hasNode() const;
    /// Shows the "new" marker, in place of any before.
    void setMarker(Point at, double scaleX = 1, double scaleY = 1);
    void removeMarker();

    bool _notifyVirtual = false;
    Ref<gui::GUIImage> _marker;

private:
    bool _ready = false;
};

/// Consumes its alert as soon as it sees it.
class AlertActiveReceiver : public AlertPassiveReceiver {
protected:
    void notify() override;
};

/// Consumes its alert when the player acts on it.
class AlertInteractiveReceiver : public AlertPassiveReceiver {
public:
    /// The alert's rewards drop from that point of the stage.
    void unregister(std::optional<Point> dropPosition = {});
};

} // namespace zanderly::ui
