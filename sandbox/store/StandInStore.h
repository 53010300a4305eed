#pragma once

#include "platform/ExtensionHost.h"

#include <memory>
#include <optional>

namespace zanderly::sandbox {

class StoreKeys;

/// Stands in for the platform store's billing. It prices the products that the local server's settings list, asks
/// the player whether to pay, signs each receipt (product, order, player), and keeps a paid purchase until it is
/// consumed, reporting it again whenever the products are asked about, as at the next start. Every answer comes in a
/// later turn.
class StandInStore : public platform::NativeExtension {
public:
    enum class Choice { Pay, Cancel, Refuse };

    /// A purchase that waits for the player's choice.
    struct Question {
        std::string product;
        std::string price;
        /// The name under which the store sells it.
        std::string title;
    };

    static constexpr std::string_view kFileName = "store.json";

    /// `products` holds, by store product id, the price text of each in `prices` and its name in `titles`, and in
    /// `local_prices`, by the device's language, the price texts as a store there writes them. Where `withDialog`, a
    /// dialog box asks.
    static Ref<StandInStore> install(std::shared_ptr<const StoreKeys> keys, const Value& products, bool withDialog);

    StandInStore(std::shared_ptr<const StoreKeys> keys, const Value& products);

    Value call(std::string_view function, Value arguments) override;

    /// The player's answer to the question asked.
    void answer(Choice choice);
    const std::optional<Question>& question() const { return _question; }
    /// Purchases paid and not yet consumed, oldest first, as stored.
    Value unconsumed() const;

protected:
    /// Asks the player; the answer comes by `answer`. Here the question only waits.
    virtual void ask(const Question&) {}

private:
    bool init(const std::string& player);
    bool request(const Value& ids);
    Value read(const std::string& product) const;
    bool purchase(const std::string& product);
    bool consume(const std::string& product, bool silent);
    void reportPurchased(const Value& kept);

    void keep(const Value& purchases) const;
    Value priceOf(const std::string& product) const;

    std::shared_ptr<const StoreKeys> _keys;
    Value _prices;
    Value _localPrices;
    Value _titles;
    std::string _player;
    std::optional<Question> _question;
};

} // namespace zanderly::sandbox
