#pragma once

#include "gui/buttons/TriggerBase.h"

#include <functional>

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::ui {

/// A player's picture in a frame, which reacts to a finger like a button.
class Avatar : public gui::TriggerBase {
public:
    /// The picture's longer side.
    static constexpr double AVATAR_SIZE = 160;

    Avatar();

    /// The frame's asset.
    Avatar& setStyle(std::string_view style, double scaleX = 1, double scaleY = 1);
    /// A web address or the name of an image. Without one the frame stays empty.
    Avatar& setUrl(std::string_view url);
    Avatar& allowAlpha();
    virtual Avatar& create();

    /// Draws it again, after a change of style or picture.
    virtual void update();
    const std::string& getUrl() const { return _url; }

protected:
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

    const Ref<gui::GUIImage> _frame;
    const Ref<gui::GUIImage> _picture;
    std::string _style;
    Point _styleScale{1, 1};
    std::string _url;
    bool _allowAlpha = false;

private:
    void fitPicture();
};

/// An avatar whose selection frame a tap turns on and off.
class SelectableAvatar : public Avatar {
public:
    using Callback = std::function<void(SelectableAvatar&)>;

    /// The callback hears taps, not `select` or `unselect`.
    explicit SelectableAvatar(Callback callback = {}) : _callback(std::move(callback)) {}

    SelectableAvatar& create() override;

    void select();
    void unselect();
    bool isSelected() const;

    void dispose() override;

protected:
    virtual void setupSelection();
    virtual void onTouchTap();

    Ref<gui::GUIImage> _selection;
    Callback _callback;
};

} // namespace zanderly::ui
