/*
 * Tracks one property against a required amount. Every relevant change goes through setOwned,
 * which prices the remainder as a packet and renews cost, text and progress; skipPerform later
 * charges that same packet.
 */
#include "quests/progress/ResourceProgressDescriptor.h"

#include "base/Numbers.h"
#include "economy/costs/Packets.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "link/analytics/PropertySourcesEnum.h"
#include "link/session/ClientToServer.h"
#include "script/properties/PlayerProperties.h"
#include "shell/Enums.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/events/ShowMeEvent.h"

namespace zanderly::quests {
namespace {

namespace GameEnum = shell::GameEnum;

// Just the properties listed here have a shop tab; for others openPremiumShopPerform returns
// false.
constexpr struct {
    std::string_view property;
    std::string_view tab;
} ResourceToPremiumShopMap[] = {
    {GameEnum::GOLD, GameEnum::IAP_TAB_GOLD},
    {GameEnum::PREMIUM, GameEnum::IAP_TAB_PREMIUM},
};

} // namespace

ResourceProgressDescriptor::ResourceProgressDescriptor(std::string propertyId, std::int32_t required)
    : ProgressDescriptor(0, required), _propertyId(std::move(propertyId)) {
    const Value row = G::cnt->getData(T::PROPERTIES, _propertyId);
    // A property without a cost gets an empty list, which makes the descriptor unskippable below.
    // A cost given as text counts as skippable.
    _unitCost = row["cost"].truthy() ? row["cost"] : Value::list();
    setIconPath(row["img"].textOr());
    setSkippable(_unitCost.isText() || !_unitCost.empty());
}

void ResourceProgressDescriptor::registerProgress() {
    setOwned(G::property->getValue(_propertyId).toInt32());
    G::property->changed.add(this, &ResourceProgressDescriptor::onPropertyChanged);
}

void ResourceProgressDescriptor::unregisterProgress() {
    endSubscriptions();
}

void ResourceProgressDescriptor::onPropertyChanged(std::string_view key, const Value& oldValue, const Value& newValue) {
    // The signal reports changes of other properties too. Values are compared as whole numbers, so
    // a change from 3.2 to 3.7 renews nothing.
    if (key == _propertyId && oldValue.toInt32() != newValue.toInt32())
        setOwned(newValue.toInt32());
}

void ResourceProgressDescriptor::setOwned(std::int32_t owned) {
    // With 10 required and 3 owned, the packet is for 7. The subtraction is done in double because
    // the difference of two 32-bit integers can overflow.
    _skipPacket = G::packets->getPacket(_unitCost, toInt32(static_cast<double>(getRequired()) - owned));
    setSkipCost(_skipPacket ? _skipPacket->getRawCost() : Value::null());
    setText(link::LockitUtil::getTextWithParameters("%p{0}/%p{1}", {owned, getRequired()}));
    // Comes last, so that anything that reacts to the progress already finds the new cost and
    // text.
    setProgress(owned);
}

void ResourceProgressDescriptor::showMePerform() {
    G::eventBus->dispatchEvent(shell::ShowMeEvent(shell::ShowMeKind::REWARD, _propertyId));
}

bool ResourceProgressDescriptor::skipPerform() {
    // Read once, before paying: adding the property can come back through onPropertyChanged, which
    // changes the missing amount and replaces the packet. The player and the server must be given
    // the same number.
    const std::int32_t missing = getMissing();
    // With nothing missing the skip succeeds without a charge.
    if (missing <= 0)
        return true;
    if (!_skipPacket || !_skipPacket->canAfford())
        return false;
    _skipPacket->charge(link::PropertySourcesEnum::SKIP_MISSING);
    G::property->add(_propertyId, missing);
    G::c2s->buy_property(_propertyId, missing);
    return true;
}

bool ResourceProgressDescriptor::openPremiumShopPerform() {
    for (const auto& [property, tab] : ResourceToPremiumShopMap) {
        if (property == _propertyId) {
            G::screens->replacePopup(shell::PopupEnum::PREMIUM_SHOP_POPUP, tab);
            return true;
        }
    }
    return false;
}

} // namespace zanderly::quests
