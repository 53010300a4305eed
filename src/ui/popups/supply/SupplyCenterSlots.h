#pragma once

#include "behaviours/economy/supply/SupplyCenterItem.h"
#include "gui/GUIContainer.h"
#include "gui/scroll/IScrollView.h"

#include <functional>
#include <optional>

namespace zanderly::gui {
class GUIImage;
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::ui {

class PopupArrow;

/// Answers whether the purchase went through, given the point on the stage from which its goods fly.
using SlotCallback = std::function<bool(Point)>;

/// A card in a row of the supply centre. Its content stands only while the row shows it.
class SupplyCenterBaseSlot : public gui::GUIContainer, public gui::IScrollableItem {
public:
    /// Adds a show-me arrow above it when its initializer is marked, and answers whether it did.
    virtual bool showArrow(const PopupArrow& /*arrow*/) { return false; }

    void dispose() override;

protected:
    // A premium card is blue, a regular one brown.
    void showPremumBg();
    void showRegularBg();
};

/// How an offer card reads: its name, picture, the line below it, and its button.
struct OfferLook {
    std::string labelStyle;
    std::string label;
    std::string image;
    std::string subText;
    std::string buttonStyle;
    std::string buttonText;
};

/// A card with a button that buys what it shows.
class SupplyCenterOfferSlot : public SupplyCenterBaseSlot {
public:
    SupplyCenterOfferSlot(OfferLook look, SlotCallback callback)
        : _look(std::move(look)), _callback(std::move(callback)) {}

    /// The `containerId` of its button, by which hints and tutorials find it.
    std::string buttonId;

    void show() override;
    void hide() override;

protected:
    void addLabel();
    void addIcon();
    void addSubText();
    void addButton();
    void onButtonTap();

    OfferLook _look;
    SlotCallback _callback;
    Ref<gui::GUITextField> _labelText;
    Ref<gui::GUITextField> _subText;
    Ref<gui::GUITrigger> _button;
    Ref<gui::GUIImage> _icon;
};

/// One offer of the market or of its trader. Once bought it shows that, and no button.
class SupplyCenterItemSlot final : public SupplyCenterOfferSlot {
public:
    /// `slotType` names the initializer that buys it.
    SupplyCenterItemSlot(std::optional<behaviours::SupplyCenterItem> item, std::string slotType, SlotCallback callback);

    void show() override;
    bool showArrow(const PopupArrow& arrow) override;

private:
    std::optional<behaviours::SupplyCenterItem> _item;
    std::string _slotType;
};

/// The offer of one more slot, at its price.
class SupplyCenterEmptySlot final : public SupplyCenterBaseSlot {
public:
    SupplyCenterEmptySlot(Value cost, std::function<void()> callback)
        : _cost(std::move(cost)), _callback(std::move(callback)) {}

    void show() override;
    void hide() override { removeAllChildren(true); }
    bool showArrow(const PopupArrow& arrow) override;

private:
    Value _cost;
    std::function<void()> _callback;
};

} // namespace zanderly::ui
