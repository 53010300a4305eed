#pragma once

#include "script/behaviours/BaseObjectBehaviour.h"

namespace zanderly::behaviours {

/// The list of assets that a world object's view shows. It is the list in the object's record; the front one is the
/// main asset.
class Assets final : public script::BaseObjectBehaviour {
public:
    static constexpr std::string_view kKind = "assets";

    using BaseObjectBehaviour::BaseObjectBehaviour;

    void init() override;

    const Value& all() const { return _assets; }
    /// Null beyond the end.
    Value getData(std::size_t index = 0) const { return _assets[index].orElse(nullptr); }

    void dropAsset() { popAsset(); }
    /// Null if there is none.
    Value popAsset();
    /// The object gets a copy, since the record may be content.
    void pushAsset(const Value& record);

private:
    Value _assets = Value::list();
};

} // namespace zanderly::behaviours
