/*
 * A payment extension that plays the store for the game: `call` sends the game's requests by name
 * to the methods, and the results go back as status messages. A purchase sets `_question` and
 * asks; `answer` takes the question back and, if paid, writes the purchase to a file before it
 * reports it. It stays in that file, and is reported again on each `request`, until `consume`
 * removes it. Products are matched by short id throughout.
 */
#include "sandbox/store/StandInStore.h"

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "economy/purchases/StoreId.h"
#include "extensions/PlayPayment.h"
#include "platform/Loop.h"
#include "platform/OperatingSystem.h"
#include "platform/Storage.h"
#include "sandbox/network/AskBox.h"
#include "sandbox/store/StoreKeys.h"

namespace zanderly::sandbox {
namespace {

namespace Store = extensions::PlayPayment;

// Written as hex, this gives an order number of 16 digits.
constexpr std::size_t kOrderBytes = 8;

std::string shortIdOf(std::string_view product) {
    return economy::StoreId(product).shortId();
}

/// Asks by the system's dialog box, which holds the game until the player answers.
class DialogStore final : public StandInStore {
public:
    using StandInStore::StandInStore;

private:
    // Posted to the loop, so that `purchase` returns to the game before the box holds it. The
    // question is copied, as `_question` may be emptied before the copy is done with.
    void ask(const Question& question) override {
        platform::loop().post(this, [this, question] { show(question); });
    }

    void show(const Question& question) {
        const std::optional<int> chosen =
            showBox("Store", text::format("Buy “{}” for {}?", question.title, question.price),
                    {{static_cast<int>(Choice::Pay), "Pay", true, false},
                     {static_cast<int>(Choice::Refuse), "Refuse", false, false},
                     {static_cast<int>(Choice::Cancel), "Cancel", false, true}});
        // A box closed by its window's own cross chooses no button.
        const bool picked = chosen && *chosen >= 0 && *chosen <= static_cast<int>(Choice::Refuse);
        // Whatever happens to the box, an answer is given. Without one `_question` would stay set,
        // and `purchase` would turn down each later product.
        answer(picked ? static_cast<Choice>(*chosen) : Choice::Cancel);
    }
};

} // namespace

Ref<StandInStore> StandInStore::install(std::shared_ptr<const StoreKeys> keys, const Value& products, bool withDialog) {
    // The wrap gives both branches the same type, which the conditional needs. Just one branch
    // runs, so the keys are moved once.
    Ref<StandInStore> store = withDialog ? Ref<StandInStore>(make<DialogStore>(std::move(keys), products))
                                         : make<StandInStore>(std::move(keys), products);
    platform::extensions().install(Store::kIdentifier, store);
    return store;
}

// A missing list becomes an empty record: without prices nothing is sold, without local prices the
// general ones hold, and without titles the short id is shown.
StandInStore::StandInStore(std::shared_ptr<const StoreKeys> keys, const Value& products)
    : _keys(std::move(keys)), _prices(products["prices"].isRecord() ? products["prices"] : Value::record()),
      _localPrices(products["local_prices"].isRecord() ? products["local_prices"] : Value::record()),
      _titles(products["titles"].isRecord() ? products["titles"] : Value::record()) {}

// Arguments are taken by position; for "init" the player is the second. An unknown function gives
// an undefined value.
Value StandInStore::call(std::string_view function, Value arguments) {
    if (function == "init")
        return init(arguments[1].textOr());
    if (function == "request")
        return request(arguments[0]);
    if (function == "read")
        return read(arguments[0].textOr());
    if (function == "purchase")
        return purchase(arguments[0].textOr());
    if (function == "consume")
        return consume(arguments[0].textOr(), arguments[1].truthy());
    return Value();
}

// The name goes into the text of later purchases, so it must be set before the player pays.
bool StandInStore::init(const std::string& player) {
    _player = player;
    return true;
}

bool StandInStore::request(const Value& ids) {
    for (const Value id : ids.items()) {
        // An id without a price still gets its status, so that the game hears about each one it
        // asked for.
        const bool known = !priceOf(id.textOr()).isNullish();
        sendStatus(id.textOr(), std::string(known ? Store::PRODUCT_INFO_SUCCESS : Store::PRODUCT_INFO_INVALID_ID));
    }
    // What was paid but never consumed, as after a kill, is the player's: the store hands it over again to whoever
    // asks about the products, as the game does at every start.
    for (const Value kept : unconsumed().items())
        reportPurchased(kept);
    return true;
}

Value StandInStore::read(const std::string& product) const {
    const Value price = priceOf(product);
    return price.isNullish() ? Value::null() : Value::record({{"price", price}});
}

bool StandInStore::purchase(const std::string& product) {
    // One question can be open at a time, as `answer` has a single place to find it. A second
    // purchase meanwhile is reported as removed and leaves the first untouched.
    if (priceOf(product).isNullish() || _question) {
        sendStatus(product, std::string(Store::TRANSACTION_REMOVED));
        return false;
    }
    for (const Value kept : unconsumed().items()) {
        if (shortIdOf(kept["product"].textOr()) == shortIdOf(product)) {
            // Owned and not yet consumed: the store answers with that purchase, and takes no second payment.
            reportPurchased(kept);
            return true;
        }
    }
    const std::string shortId = shortIdOf(product);
    // Set before `ask`, because `answer` reads the product from here.
    _question = Question{product, priceOf(product).toText(), _titles[shortId].textOr(shortId)};
    ask(*_question);
    return true;
}

// Must be called once for each question: with none open, `value()` throws. The question is cleared
// before any status is sent, so that a new purchase can follow at once.
void StandInStore::answer(Choice choice) {
    const Question question = std::exchange(_question, std::nullopt).value();
    if (choice == Choice::Cancel) {
        sendStatus(question.product, std::string(Store::TRANSACTION_REMOVED));
        return;
    }
    if (choice == Choice::Refuse) {
        sendStatus(question.product, std::string(Store::DENIED));
        return;
    }
    const std::string order = crypto::toHex(crypto::strongRandom(kOrderBytes));
    // This text is what gets signed later, and it is kept as it stands so that each new signature
    // covers the same words. It names the short id, while the record around it keeps the id that
    // the game asked for.
    const std::string purchase =
        json::encode(Value::record({{"product", shortIdOf(question.product)}, {"order", order}, {"player", _player}}));
    const Value purchased = Value::record({{"product", question.product}, {"order", order}, {"purchase", purchase}});
    const Value kept = unconsumed();
    kept.push(purchased);
    // Kept before it is reported: if the game ends between the two, the next `request` still hands
    // the purchase over.
    keep(kept);
    reportPurchased(purchased);
}

void StandInStore::reportPurchased(const Value& kept) {
    // Sealed anew each time: the keys of an earlier start are gone.
    const std::string purchase = kept["purchase"].textOr();
    // The receipt is base64 over JSON that holds the purchase text and its signature. It follows
    // the product id after a "#".
    const std::string receipt = crypto::toBase64(asBytes(
        json::encode(Value::record({{"purchase", purchase}, {"signature", crypto::toBase64(_keys->sign(purchase))}}))));
    sendStatus(kept["product"].toText() + "#" + receipt, std::string(Store::TRANSACTION_STATE_PURCHASED));
}

bool StandInStore::consume(const std::string& product, bool silent) {
    const Value kept = unconsumed();
    const Value left = Value::list();
    Value consumed;
    for (const Value purchase : kept.items()) {
        // Takes the first match and leaves the rest: from A, B, A, consuming A leaves B, A.
        if (consumed.isUndefined() && shortIdOf(purchase["product"].textOr()) == shortIdOf(product))
            consumed = purchase;
        else
            left.push(purchase);
    }
    if (consumed.isUndefined())
        return false;
    // Removed from the file before the status goes out, so that a `request` made in response does
    // not report it again.
    keep(left);
    if (!silent)
        sendStatus(consumed["product"].toText() + "#" + consumed["order"].toText(),
                   std::string(Store::VERIFIED_TRANSACTION_FINISHED));
    return true;
}

// A file that is absent, does not decode or holds no list counts as no purchases, so callers can
// loop over the result without a check.
Value StandInStore::unconsumed() const {
    if (!platform::storage().exists(kFileName))
        return Value::list();
    try {
        const Value stored = json::decode(platform::storage().readText(kFileName));
        return stored["unconsumed"].isList() ? stored["unconsumed"] : Value::list();
    } catch (const DecodeError&) {
        return Value::list();
    }
}

// Replaces the whole file, so callers pass the full list and not just what changed.
void StandInStore::keep(const Value& purchases) const {
    platform::storage().writeText(kFileName, json::encode(Value::record({{"unconsumed", purchases}})));
}

Value StandInStore::priceOf(const std::string& product) const {
    // As a store does, it writes the price in the device's own way; a product it sells nowhere else is not sold here.
    const std::string shortId = shortIdOf(product);
    // The general price decides whether a product is sold at all; a local price alone is not
    // enough. With "$0.99" here and "0,99 €" for the device's language, the latter is shown;
    // without a local one, "$0.99" is.
    const Value price = _prices[shortId];
    if (!price.isText())
        return Value::null();
    const Value local = _localPrices[platform::systemInfo().language][shortId];
    return local.isText() ? local : price;
}

} // namespace zanderly::sandbox
