#pragma once

#include "ui/books/GridSection.h"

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

/// One stored resource, with its amount and the button that sells some.
class WarehouseResourceSlotContent final : public WarehouseSlotContent {
public:
    /// A row of "properties".
    explicit WarehouseResourceSlotContent(Value row) : _row(std::move(row)), _id(_row["id"].toText()) {}

    const std::string& id() const { return _id; }
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    void constructed() override;
    Ref<Tooltip> makeTooltip() const override;

private:
    void onPropertyChanged(std::string_view key, const Value& from, const Value& to);
    void sell(int amount, const Value& price);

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
