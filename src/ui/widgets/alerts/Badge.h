#pragma once

#include "base/Value.h"
#include "ui/widgets/alerts/AlertReceivers.h"

namespace zanderly::platform {
class Timeline;
}

namespace zanderly::ui {

/// An animal's badge of one tier. It pulses while its alert waits.
class Badge : public AlertInteractiveReceiver {
public:
    Badge();

    Signal<Badge&> onTouchBeginSignal;
    Signal<Badge&> onTouchEndSignal;
    Signal<Badge&> onTouchTapSignal;

    /// The tier's id.
    Badge& setId(std::string_view id);
    Badge& setAnimalId(std::string_view animalId);
    Badge& setData(Value tier);
    /// The background's asset.
    Badge& setStyle(std::string_view style, double scaleX = 1, double scaleY = 1);
    Badge& setLock(bool locked);
    Badge& setMarkerProperties(Point at, double scaleX = 1, double scaleY = 1);
    Badge& allowAlpha();
    virtual Badge& create();

    /// Draws it again, after a change.
    virtual void update();

    const std::string& id() const { return _id; }
    const std::string& animalId() const { return _animalId; }
    /// The animal's round picture, which shows while the badge names an animal.
    const gui::GUIImage& animalPicture() const { return *_animal; }
    /// The tier's row: the one given, else the one of this id in "badges_tiers", else null.
    Value getData() const;

    void dispose() override;

protected:
    virtual void applyLock(gui::GUIImage& picture);
    std::vector<Ref<vexlin::Node>> touchNodes() const override;
    void addListeners() override;
    void removeListeners() override;
    void onTouchBegin(const platform::TouchEvent& touch) override;
    void onTouchEnd(const platform::TouchEvent& touch) override;
    virtual void onTouchTap() { onTouchTapSignal.dispatch(*this); }
    void notify() override;
    void clearNotify() override;
    void animateButton() override;

private:
    void startPulse();
    void stopPulse();

    std::string _id;
    std::string _animalId;
    Value _data;
    std::string _style;
    Point _styleScale{1, 1};
    Point _markerAt;
    Point _markerScale{1, 1};
    bool _locked = false;
    bool _allowAlpha = false;
    const Ref<gui::GUIImage> _background;
    const Ref<gui::GUIImage> _animal;
    Ref<platform::Timeline> _pulse;
};

} // namespace zanderly::ui
