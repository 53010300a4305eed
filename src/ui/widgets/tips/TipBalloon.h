#pragma once

#include "ui/widgets/tips/IHeroTipContent.h"

namespace zanderly::ui {

/// The speech balloon of a hero tip around its origin, with the pointer on its left.
class TipBalloon final : public gui::GUIContainer {
public:
    explicit TipBalloon(TipLayout layout);

    Size size() const { return _size; }

private:
    /// `span` is what the picture, once turned, is stretched to; a negative side mirrors it.
    void addStretched(std::string_view name, double degrees, Point at, Point span);

    Size _size;
};

} // namespace zanderly::ui
