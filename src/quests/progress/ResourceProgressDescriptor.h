#pragma once

#include "script/uris/ProgressDescriptor.h"

namespace zanderly::economy {
class IPacket;
}

namespace zanderly::quests {

/// How much of a property the player has against how much is needed. Skipping buys the rest at the property's `cost`.
class ResourceProgressDescriptor final : public script::ProgressDescriptor {
public:
    ResourceProgressDescriptor(std::string propertyId, std::int32_t required);

private:
    void registerProgress() override;
    void unregisterProgress() override;
    void showMePerform() override;
    bool skipPerform() override;
    bool openPremiumShopPerform() override;

    void onPropertyChanged(std::string_view key, const Value& oldValue, const Value& newValue);
    void setOwned(std::int32_t owned);

    std::string _propertyId;
    Value _unitCost;
    Ref<economy::IPacket> _skipPacket;
};

} // namespace zanderly::quests
