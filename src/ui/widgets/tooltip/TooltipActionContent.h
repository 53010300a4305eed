#pragma once

#include "base/Value.h"
#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::script {
class Initializer;
}

namespace zanderly::ui {

struct ResourceEntries;

/// Tells how long an action takes, what it needs and what it yields; or, if it is locked, what opens it.
class TooltipActionContent final : public TooltipContent {
public:
    TooltipActionContent(script::Initializer& initializer, bool locked);

private:
    /// Puts an element on top of those before, centred.
    void stack(const Ref<gui::GUIContainer>& element, double width, int height);
    void addDuration(int seconds);
    void addRequirements(script::Initializer& initializer);
    void addRows(const ResourceEntries& list);
    void addDescription(const Value& details);
    void addHeading(const Value& details);
    void chooseTypeMarker(script::Initializer& initializer);
    void showMastery(script::Initializer& job);
};

} // namespace zanderly::ui
