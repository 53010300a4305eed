#pragma once

#include "base/Signal.h"
#include "behaviours/economy/supply/SupplyCenterItem.h"
#include "gui/GUIContainer.h"

#include <functional>
#include <vector>

namespace zanderly::gui {
class GUIImage;
class GUIScrollView;
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::ui {

class PopupArrow;
class SupplyCenterBaseSlot;

/// The drawn offers in a row of slots, with the time until the next free draw and the button that draws early.
class SupplyCenterDefaultView final : public gui::GUIContainer {
public:
    struct Callbacks {
        std::function<std::vector<Ref<SupplyCenterBaseSlot>>()> slots;
        std::function<std::int32_t()> remainingTime;
        std::function<void()> refresh;
    };

    SupplyCenterDefaultView(Callbacks callbacks, Signal<>& slotsModified, const PopupArrow& arrow)
        : _callbacks(std::move(callbacks)), _slotsModified(slotsModified), _arrow(&arrow) {}

    void dispose() override;

protected:
    void constructed() override;

private:
    void buildSlots();
    void update();
    bool acceptsSwipe(Point stagePoint);

    Callbacks _callbacks;
    Signal<>& _slotsModified;
    const PopupArrow* _arrow;
    Ref<gui::GUIScrollView> _row;
    Ref<gui::GUITrigger> _skip;
    Ref<gui::GUITextField> _countdown;
};

/// The trader's goods, or, while he rests, the time until he sells again and the button that hastens him.
class SupplyCenterListView final : public gui::GUIContainer {
public:
    SupplyCenterListView(std::function<void(const Value&)> itemSelectedCallback,
                         std::function<void()> hastenRestCallback, std::uint32_t restFinishTime = 0)
        : _itemSelected(std::move(itemSelectedCallback)), _hastenRest(std::move(hastenRestCallback)),
          _restFinishTime(restFinishTime) {}

    /// The goods that the trader sells, in rows of up to five, from the rows of the goods table in order.
    static std::vector<std::vector<Value>> goodsRows(const Value& table);

    void dispose() override;

protected:
    void constructed() override;

private:
    void chooseContent();
    void cleanContent();
    void setupTired();
    void setupRested();
    void updateRest();
    void hasten();
    std::int32_t remainingRest() const;
    void updateFade();

    std::function<void(const Value&)> _itemSelected;
    std::function<void()> _hastenRest;
    std::uint32_t _restFinishTime;
    Ref<gui::GUIContainer> _content;
    Ref<gui::GUITextField> _countdown;
    Ref<gui::GUITrigger> _hastenButton;
    Ref<gui::GUIScrollView> _list;
    Ref<gui::GUIImage> _bottomFade;
    bool _rested = false;
};

/// A row of offer cards in the trader's balloon: his contracts, or his offers for one good.
class SupplyCenterOffersView final : public gui::GUIContainer {
public:
    SupplyCenterOffersView(std::string description, std::vector<Ref<SupplyCenterBaseSlot>> slots)
        : _description(std::move(description)), _slots(std::move(slots)) {}

    /// Where the slot at `index` of `count` stands, the row centred on the balloon.
    static double slotX(std::size_t index, std::size_t count);

protected:
    void constructed() override;

private:
    std::string _description;
    std::vector<Ref<SupplyCenterBaseSlot>> _slots;
};

/// A premium offer against its regular price, with its discount.
class SupplyCenterSpecialOfferView final : public gui::GUIContainer {
public:
    using BuyFunction = std::function<bool(Point, const behaviours::SupplyCenterItem&)>;

    SupplyCenterSpecialOfferView(behaviours::SupplyCenterItem item, BuyFunction buy)
        : _item(std::move(item)), _buy(std::move(buy)) {}

    /// The whole percent that the offer's price saves against the regular one, over the resources that both ask for.
    static int discountPercent(const Value& offerCost, const Value& regularCost);

protected:
    void constructed() override;

private:
    behaviours::SupplyCenterItem _item;
    BuyFunction _buy;
};

} // namespace zanderly::ui
