#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::ui {

class ITooltipContent;

/// The picture of a reward, centred on its origin.
class IRewardView : public gui::GUIContainer {
public:
    IRewardView& setSize(double size) {
        _size = size;
        return *this;
    }
    IRewardView& allowAlpha() {
        _allowAlpha = true;
        return *this;
    }
    virtual IRewardView& create() = 0;

    virtual void grayOut(double contrast, double brightness) = 0;
    virtual void clearGrayOut() = 0;

    bool isAlphaAllowed() const { return _allowAlpha; }
    double getSize() const { return _size; }
    virtual Ref<ITooltipContent> getTooltipContent() const = 0;

private:
    double _size = 100;
    bool _allowAlpha = false;
};

namespace RewardViewFactory {

/// The picture for the id of a pair [id, amount]: a resource's, else an object template's, else none.
Ref<IRewardView> build(const Value& reward);

} // namespace RewardViewFactory

} // namespace zanderly::ui
