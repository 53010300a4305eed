#pragma once

#include "base/Value.h"

#include <functional>
#include <string_view>

namespace zanderly::script {

/// A price as a requirement sees it; the economy's packets are prices.
class Price : public virtual Object {
public:
    using Callback = std::function<void()>;

    virtual bool canAfford() = 0;
    /// Pays and then calls back: at once, after the player has bought what was missing, or never. The source is for
    /// analytics, and may be empty.
    virtual void charge(std::string_view source, Callback callback = {}) = 0;
    /// The resource list, which must not be changed; null for a store pack.
    virtual Value getRawCost() = 0;
};

} // namespace zanderly::script
