#pragma once

#include "gui/GUIContainer.h"

#include <functional>

namespace zanderly::views {

/// The picture of one piece of a reward, with spinning beams behind it and its amount on top if those are asked for.
///
///     make<DropViewImage>(row["img"].toText())->setMaxSize(120).addGlow().create();
class DropView : public gui::GUIContainer {
public:
    DropView& addAmount(std::int32_t amount);
    DropView& addGlow();
    /// In GUI units; 0 for no limit.
    DropView& setMaxSize(int size);
    DropView& create();

    /// Calls back, at once or later, when the picture or its placeholder can be drawn.
    virtual void callWhenReady(std::function<void()> callback) = 0;

    /// Whether the picture is drawn at that point of the stage, on whichever layer it is.
    bool covers(Point stagePoint) const;
    void removeText() { discard(_text); }
    void removeGlow() { discard(_glow); }
    void dispose() override;

    // The scale that the flight home brings to 1.
    virtual double dropScaleX() const = 0;
    virtual double dropScaleY() const = 0;
    virtual void setDropScaleX(double scale) = 0;
    virtual void setDropScaleY(double scale) = 0;

protected:
    virtual void addPicture(int maxSize) = 0;

private:
    void addAmountText();

    std::int32_t _amount = 0;
    bool _wantsGlow = false;
    int _maxSize = 0;
    Ref<GUIContainer> _glow;
    Ref<GUIContainer> _text;
};

} // namespace zanderly::views
