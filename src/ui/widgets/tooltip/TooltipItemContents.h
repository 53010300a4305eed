#pragma once

#include "base/Value.h"
#include "ui/widgets/tooltip/ITooltipContent.h"

namespace zanderly::world {
class WorldObject;
}

namespace zanderly::ui {

/// What a tooltip tells of a template or of a stashed object.
struct TooltipData {
    std::string nameText;
    std::string descriptionText;
    Value positioning;
    /// A resource list, or anything else for none.
    Value sellPrice;
    std::string typeIcon;
    /// What the object's map listeners work with.
    Value properties;
};

/// The base of the tooltips that name and describe something, and are as high as that takes.
class TooltipItemContent : public TooltipContent {
protected:
    /// Only an extended one shows the sell price.
    TooltipItemContent(const TooltipData& data, bool extended);
};

/// Describes a row of the table "properties".
class TooltipResourceContent final : public TooltipItemContent {
public:
    explicit TooltipResourceContent(const Value& resource, bool extended = false);
};

/// Describes an object, with its footprint and what it does for its neighbours.
class TooltipWorldObjectContent final : public TooltipItemContent {
public:
    static TooltipData getDataFromTemplate(const Value& objectTemplate);
    static TooltipData getDataFromObject(const world::WorldObject& stashed);

    explicit TooltipWorldObjectContent(const TooltipData& data, bool extended = false)
        : TooltipItemContent(data, extended) {}
};

} // namespace zanderly::ui
