#pragma once

#include "ui/books/GridSection.h"

#include <functional>

namespace zanderly::gui {
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui
namespace zanderly::interaction {
class LockComponent;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::ui {

class ObjectPreview;
class Tooltip;

/// A slot whose tooltip shows while a finger rests on its frame.
class WarehouseSlotContent : public PageGridSlotContent {
public:
    void attach() override;
    void detach() override;
    void hide() override;

protected:
    virtual Ref<Tooltip> makeTooltip() const = 0;
    gui::GUIContainer* frame() const;

private:
    void showTooltip();
    void removeTooltip();

    Weak<Tooltip> _tooltip;
    Weak<gui::GUIContainer> _listenedFrame;
};

/// Sells some of a stored resource: tells the server, takes the units away and drops the price from `from`, a stage
/// position. The amount is above 0 and at most what is held; the price is the list of one pair [resource id, total].
void sellStoredProperty(const std::string& id, Point from, int amount, const Value& price);

/// One stored resource, with its amount and the button that sells some.
class WarehouseResourceSlotContent final : public WarehouseSlotContent {
public:
    /// What the sell popup calls back with: the amount chosen and its price.
    using SellStep = std::function<void(int amount, const Value& price)>;

    /// A row of "properties".
    explicit WarehouseResourceSlotContent(Value row) : _row(std::move(row)), _id(_row["id"].toText()) {}

    const std::string& id() const { return _id; }
    void show() override;
    void hide() override;
    void dispose() override;
    /// The sale of this slot's resource, holding its id and where the slot stands now: selling the last units
    /// disposes the slot.
    SellStep sellStep() const;

protected:
    void constructed() override;
    Ref<Tooltip> makeTooltip() const override;

private:
    void onPropertyChanged(std::string_view key, const Value& from, const Value& to);

    Value _row;
    std::string _id;
    int _amount = 0;
    Ref<gui::GUITextField> _amountText;
    Ref<gui::GUITrigger> _sellButton;
    Ref<interaction::LockComponent> _lock;
};

/// One object put away in the warehouse, with the button that puts it back on the map.
class WarehouseWorldObjectSlotContent final : public WarehouseSlotContent {
public:
    explicit WarehouseWorldObjectSlotContent(world::WorldObject& object);

    void show() override;
    void hide() override;

protected:
    Ref<Tooltip> makeTooltip() const override;

private:
    void place();

    Weak<world::WorldObject> _object;
    Ref<ObjectPreview> _preview;
    Ref<gui::GUITrigger> _placeButton;
};

} // namespace zanderly::ui
