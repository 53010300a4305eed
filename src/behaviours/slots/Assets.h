#pragma once

#include "world/objects/IAssets.h"

namespace zanderly::behaviours {

/// The assets slot of a world object: the list in the object's record.
class Assets final : public world::IAssets {
public:
    static constexpr std::string_view kKind = "assets";

    using IAssets::IAssets;

    void init() override;

    const Value& all() const override { return _assets; }
    Value getData(std::size_t index = 0) const override { return _assets[index].orElse(nullptr); }
    Value popAsset() override;
    void pushAsset(const Value& record) override;

private:
    Value _assets = Value::list();
};

} // namespace zanderly::behaviours
