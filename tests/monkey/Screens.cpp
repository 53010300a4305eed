// The monkey's moves on the books, the account forms, the store, the links that open the game and the system's
// dialog boxes.
#include "base/Json.h"
#include "economy/alerts/AlertNode.h"
#include "economy/alerts/AlertsManager.h"
#include "economy/daily/DailyRewardChain.h"
#include "economy/drops/DropBehaviours.h"
#include "economy/drops/DropManager.h"
#include "economy/purchases/IAPManager.h"
#include "economy/purchases/StoreId.h"
#include "gui/MobileUIScale.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "monkey/Monkey.h"
#include "platform/Storage.h"
#include "sandbox/store/StandInStore.h"
#include "script/properties/PlayerProperties.h"
#include "shell/BuildConfig.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "support/Screen.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/accounts/LoginForm.h"
#include "ui/books/Book.h"
#include "ui/books/BookIndexSlot.h"
#include "ui/books/HudBooks.h"
#include "ui/hud/HUD.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "vexlin/scene/Node.h"

#include <regex>

namespace zanderly::monkey {
namespace {

using platform::KeyCode;
using sandbox::StandInStore;

/// The books' geometry, in a book's own units from its middle.
constexpr double kBookmarkX = 860;
constexpr double kFirstBookmarkY = -361;
constexpr double kBookmarkSpacing = 161;
constexpr Point kLiftedCorner{768, 683};
constexpr double kSwipe = 300;
/// A point of the dim beside an open book, which lowers it.
constexpr Point kDim{8, 8};

/// The local server's registered sample account.
constexpr std::string_view kSampleLogin = "sam@zanderly.example";
constexpr std::string_view kSamplePassword = "villages";

/// What a player might type that the forms must refuse or survive.
const std::vector<std::string>& hostileTexts() {
    static const std::vector<std::string> texts = {
        "",
        std::string(10'000, 'w'),
        "<b>bold</b><font color='#ff0000' size='90'>big</font><img src='x'>",
        "{\"a\": [1, 2]}; DROP TABLE accounts; --",
        "مرحبا بالقرية",
        "\u202Eevil\u202C@example.com",
        "🐒🍌🏡👩‍👩‍👧",
        std::string("before\0after", 12),
        "%s%n%x {} {0} \\n\\0",
        "   ",
        "Zoë Ångström-Łukasz",
        "a\u0301\u0302\u0303\u0304\u0305",
    };
    return texts;
}

/// The links that the game may be opened with: sound ones, damaged ones and hostile ones.
std::vector<std::string> sampleLinks() {
    const std::string scheme = std::string(BuildConfig::schemeURL) + "://";
    return {
        scheme + "invitation?token=rowan123",
        scheme + "invitation?token=maple%2077",
        scheme + "invitation?token=",
        scheme + "invitation",
        scheme + "register?token=zzzzzzzz",
        scheme + "secret_reset?token=00000000&email=nobody%40example.com",
        scheme + "unknown?x=1",
        scheme + "invitation?token=%zz%&&==&token",
        scheme + "invitation?token=<script>alert(1)</script>",
        scheme + "invitation?token=" + std::string(5000, 'a'),
        scheme + "invitation?token=\u202E🐒",
        std::string("https://example.com/../../etc/passwd"),
        std::string(""),
        std::string("\0\0", 2),
    };
}

Ref<ui::Book> openBook() {
    const Ref<ui::HudBooks> books = hudBooks();
    const Ref<ui::Book> book = books ? books->currentBook() : nullptr;
    return book && book->isOpened() ? book : nullptr;
}

/// The nearest element of that kind that holds it, if any.
template <class Owner>
Ref<Owner> ownerOf(const gui::GUIContainer& element) {
    for (Ref<vexlin::Node> up = element.node().parent(); up; up = up->parent())
        if (const Ref<gui::GUIContainer> owner = gui::GUIContainer::of(*up))
            if (Ref<Owner> found = owner.template as<Owner>())
                return found;
    return nullptr;
}

double stock(std::string_view property) {
    return G::property->getValue(property).orElse(0).toNumber();
}

/// What the player holds of a property, with what waits to be credited when its popup closes, such as the rewards of a
/// level whose popup shows: those are the player's already, whenever that popup closes.
double stockWithWaiting(std::string_view property) {
    double waiting = 0;
    for (const Ref<const economy::IDropBehaviour>& piece : G::dropMgr->delayedPieces())
        if (piece->getType() == T::PROPERTIES && piece->getId() == property)
            waiting += piece->getAmount();
    return stock(property) + waiting;
}

/// What the shop hands over for a store product: pairs of a property and its amount.
Value rewardsOf(const std::string& product) {
    const std::string wanted = economy::StoreId(product).shortId();
    for (const Value packet : G::cnt->getTable("iap_packets").items()) {
        if (economy::StoreId::ofPacket(packet).shortId() != wanted)
            continue;
        for (const Value item : G::cnt->getTable("iap_shop_objects").items())
            if (item["packet"] == packet["id"])
                return item["rewards"];
    }
    return Value::list();
}

/// What the daily reward chains left waiting in the alerts of the state that the game starts with, which it claims at
/// once: pairs of a property and its amount, from the steps of the calendar and of a bought chain. Only the chains
/// that the state names are claimed. One bought in the last session may not be named yet, and its day waits in the
/// shop that the chain opens, to be counted as its alert is consumed.
Value claimedAtStart(const Value& state) {
    using economy::DailyRewardChain;
    const Value alerts = state["alerts"];
    const Value chains = state["daily_rewards"];
    std::vector<Value> steps;
    if (chains.has(DailyRewardChain::TYPE_DAILY_PREMIUM))
        steps.push_back(alerts["children"]["premium_shop"]["children"]["special_offer"]["children"]["daily_premium"]);
    if (chains.has(DailyRewardChain::TYPE_DAILY_REWARDS))
        for (const auto [step, node] : alerts["children"]["profile"]["children"]["daily_rewards"]["children"].fields())
            steps.push_back(node);
    Value rewards = Value::list();
    for (const Value& node : steps)
        if (node.isRecord() && !node["virtual"].truthy())
            for (const Value reward : node["rewards"].items())
                rewards.push(reward);
    return rewards;
}

/// Adds up the rewards of the alerts that the running game consumes while it listens: such as a day of a bought daily
/// chain, which the premium shop hands over as it closes after a purchase, or the steps that wait as the game loads
/// again.
class ConsumedAlerts {
public:
    ConsumedAlerts() { listen(); }
    ConsumedAlerts(const ConsumedAlerts&) = delete;
    ConsumedAlerts& operator=(const ConsumedAlerts&) = delete;
    ~ConsumedAlerts() { stop(); }

    /// Listens to the game that runs now.
    void listen() {
        stop();
        _alerts = *G::alertsMgr;
        _added = G::alertsMgr->onAlertAdded.addUnowned([this](const economy::AlertPath&) { look(); });
        _removed = G::alertsMgr->onAlertRemoved.addUnowned([this](const economy::AlertPath& path) { consumed(path); });
        look();
    }

    /// Stops listening, and forgets what it counted: after a quit the game counts again from what the server kept.
    void stop() {
        if (const Ref<economy::AlertsManager> alerts = _alerts.lock()) {
            alerts->onAlertAdded.remove(_added);
            alerts->onAlertRemoved.remove(_removed);
        }
        _alerts.reset();
        _rewards = Value::list();
    }

    /// Pairs of a property and its amount.
    const Value& rewards() const { return _rewards; }

private:
    void look() {
        const Ref<economy::AlertNode> root = G::alertsMgr->obtain({});
        _tree = root ? root->getRaw() : Value::record();
    }

    // Only the node's own rewards drop: those of the nodes below it go with it.
    void consumed(const economy::AlertPath& path) {
        Value node = _tree;
        for (const std::string& segment : path.segments)
            node = node["children"][segment];
        for (const Value reward : node["rewards"].items())
            _rewards.push(reward);
        look();
    }

    Weak<economy::AlertsManager> _alerts;
    ListenerId _added{};
    ListenerId _removed{};
    Value _tree = Value::record();
    Value _rewards = Value::list();
};

/// The purchases that the store has been paid for and that the game has not yet taken delivery of.
std::size_t waitingInTheStore() {
    if (!platform::storage().exists(StandInStore::kFileName))
        return 0;
    return json::decode(platform::storage().readText(StandInStore::kFileName))["unconsumed"].size();
}

} // namespace

void Monkey::readBook() {
    const Ref<ui::Book> book = openBook();
    if (!book) {
        if (G::popwMgr->showsWindow())
            return leavePopup();
        return _platform.tap(onAny<ui::BookIndexSlot>());
    }
    const double scale = G::uiScale->scale();
    const auto onBook = [&](Point local) { return book->node().derivedPosition() + local * scale; };
    const int side = oneIn(2) ? 1 : -1;
    // A reader mostly reads on, and so comes to a chapter's last pages.
    const int onwards = oneIn(3) ? -1 : 1;
    const Point middle = onBook({});
    switch (below(6)) {
    case 0: {
        const int chapter = below(std::max<std::size_t>(book->getChapters().size(), 1));
        _platform.tap(onBook({kBookmarkX * side, kFirstBookmarkY + kBookmarkSpacing * chapter}));
        break;
    }
    case 1: _platform.tap(onBook({kLiftedCorner.x * onwards, kLiftedCorner.y})); break;
    case 2: _platform.drag(middle, middle - Point{kSwipe * onwards * scale, 0}, 3); break;
    case 3: _platform.tap(kDim); break;
    default: tapControl();
    }
    // The clips of a turn run by frames.
    _platform.frame(45);
}

void Monkey::typeInForm() {
    const std::vector<Ref<ui::EditablePropertyContainer>> fields = screen::all<ui::EditablePropertyContainer>();
    if (fields.empty())
        return readBook();
    const Ref<ui::EditablePropertyContainer>& field = fields[below(fields.size())];
    const std::optional<Point> at = screen::findPointOn(*field->input);
    if (!at)
        return;
    _platform.tap(*at);
    _platform.typeText(textToType());
    _platform.pressKey(oneIn(4) ? KeyCode::Tab : KeyCode::Enter);
    _platform.frame();
}

std::string Monkey::textToType() {
    switch (below(8)) {
    case 0: return text::format("monkey{}@example.com", below(1000));
    case 1: {
        // A password as a player would choose one, which nothing may write down.
        std::string password = text::format("Quill{:06}", below(1'000'000));
        _secrets.keep(password);
        return password;
    }
    case 2: return oneIn(2) ? "Milo" : "Stinker";
    case 3:
        if (const std::optional<std::string> token = mailed("token=([a-z0-9]{8})"))
            return *token;
        return "abcdefgh";
    case 4: return std::vector<std::string>{"ann@mail", "Al", "short", "12345678", "@example.com"}[below(5)];
    default: return hostileTexts()[below(hostileTexts().size())];
    }
}

std::optional<std::string> Monkey::mailed(const char* pattern) {
    const std::vector<std::string> mails = _game.server().mails();
    std::smatch found;
    if (mails.empty() || !std::regex_search(mails.back(), found, std::regex(pattern)) || found.size() < 2)
        return std::nullopt;
    return found[1].str();
}

void Monkey::logIn() {
    std::vector<Ref<ui::EditablePropertyContainer>> fields = screen::all<ui::EditablePropertyContainer>();
    std::erase_if(fields,
                  [](const Ref<ui::EditablePropertyContainer>& field) { return !ownerOf<ui::LoginForm>(*field); });
    if (fields.size() < 2) {
        const Ref<ui::Book> book = openBook();
        if (book && book->getId() == ui::HudBooks::USER_PROFILE_BOOK)
            return readBook();
        if (book || G::popwMgr->showsWindow())
            return leavePopup();
        for (const Ref<ui::BookIndexSlot>& tab : screen::all<ui::BookIndexSlot>())
            if (const Ref<ui::Book> owner = tab->book.lock();
                owner && owner->getId() == ui::HudBooks::USER_PROFILE_BOOK)
                if (const std::optional<Point> at = screen::findPointOn(*tab))
                    _platform.tap(*at);
        _platform.wait(kAWhile);
        return;
    }
    _secrets.keep(std::string(kSamplePassword));
    for (const auto& [field, typed] : {std::pair{fields[0], kSampleLogin}, std::pair{fields[1], kSamplePassword}}) {
        if (const std::optional<Point> at = screen::findPointOn(*field->input)) {
            _platform.tap(*at);
            _platform.typeText(std::string(typed));
            _platform.pressKey(KeyCode::Enter);
            _platform.frame();
        }
    }
    const std::string caption = G::cnt->getLockit(TextIds::LOG_IN);
    for (const Ref<gui::IText>& label : screen::all<gui::IText>())
        if (label->getText() == caption)
            if (const Ref<gui::GUITrigger> button = ownerOf<gui::GUITrigger>(*label))
                if (const std::optional<Point> at = screen::findPointOn(*button))
                    return _platform.tap(*at);
}

void Monkey::buyGems() {
    if (_game.store().question())
        return answerStore();
    if (G::popwMgr->getCurrentPopupType() != "premiumShopPopup") {
        if (isCovered() || openBook() || !screen::has("premium"))
            return leavePopup();
        _platform.tap(screen::findPointOn(*screen::control("premium")).value_or(anywhere()));
        _platform.wait(kAWhile);
        return;
    }
    std::vector<std::string> packs;
    for (const Value item : G::cnt->getTable("iap_shop_objects").items())
        if (screen::has(item["id"].textOr()))
            packs.push_back(item["id"].toText());
    if (packs.empty())
        return tapControl();
    if (const std::optional<Point> at = screen::findPointOn(*screen::control(packs[below(packs.size())])))
        _platform.tap(*at);
    _platform.wait(kAWhile);
}

void Monkey::answerStore() {
    const std::optional<StandInStore::Question> question = _game.store().question();
    if (!question)
        return buyGems();
    const Value rewards = rewardsOf(question->product);
    std::map<std::string, double> before;
    for (const Value reward : rewards.items())
        before[reward[0].toText()] += stockWithWaiting(reward[0].textOr());
    std::int32_t levelBefore = G::property->getValue(shell::GameEnum::LEVEL).toInt32();

    // A purchase that closes the shop hands over the day of a bought daily chain that waited in it.
    ConsumedAlerts consumed;
    const int choice = below(4);
    const bool paid = choice < 2;
    _game.store().answer(paid ? StandInStore::Choice::Pay
                              : (choice == 2 ? StandInStore::Choice::Cancel : StandInStore::Choice::Refuse));
    std::string how = paid ? "paid" : "given up";
    Value claimed = Value::list();
    // Starts the game again as the player would, and counts from what the server kept: the last moments of play may
    // be lost with the game.
    const auto startAgain = [&] {
        consumed.stop();
        _game.quit();
        for (auto& [property, amount] : before)
            amount = _game.server().village()["properties"][property].orElse(0).toNumber();
        levelBefore = _game.server().village()["properties"][shell::GameEnum::LEVEL].toInt32();
        relaunch();
        const ListenerId listening = G::villageInited.addUnowned(
            [&claimed] { claimed = claimedAtStart(G::playerState); }, ListenOptions().once());
        awaitLoad();
        G::villageInited.remove(listening);
        consumed.listen();
    };
    if (paid && oneIn(2)) {
        // Gone before the store could tell the game; the next start takes delivery.
        how = "paid, and the game gone before the store could tell it,";
        startAgain();
    }
    _platform.wait(2s);
    std::vector<std::string> faults;
    // A purchase paid while the connection is down is delivered once it is back. Meanwhile the first choice of a
    // dialog box may leave the game before it took delivery; the next start takes it.
    constexpr int kStartsToDeliver = 3;
    for (int start = 0;; ++start) {
        try {
            playUntil([paid] { return G::dropMgr->numFlying() == 0 && (!paid || waitingInTheStore() == 0); });
        } catch (const std::exception& error) {
            faults.push_back(text::format(
                "A purchase of {} {} was never delivered, {}, {}reconnecting, with {} purchases queued: {}",
                question->product, how, G::stateMgr->isInVisitMode() ? "visiting" : "at home",
                G::c2s->isReconnecting() ? "" : "not ", G::iapMgr->state()->queue.size(), error.what()));
            break;
        }
        if (!platform::loop().exitCode() || waitingInTheStore() == 0 || start == kStartsToDeliver)
            break;
        if (start == 0)
            how += ", and the game left before it took delivery,";
        startAgain();
    }
    std::map<std::string, double> wanted;
    for (const Value reward : rewards.items())
        wanted[reward[0].toText()] += paid ? reward[1].toNumber() : 0;
    // The day's steps of the daily reward chains that waited as the game started, claimed as it did, and whatever
    // alerts handed over since.
    for (const Value& rewardsOfAlerts : {claimed, consumed.rewards()})
        for (const Value reward : rewardsOfAlerts.items())
            if (const auto it = wanted.find(reward[0].toText()); it != wanted.end())
                it->second += reward[1].toNumber();
    // A level reached meanwhile, by experience picked up or waiting for it as the game started, brings its rewards,
    // counted as held while they wait for its popup to close.
    for (std::int32_t level = levelBefore; level < G::property->getValue(shell::GameEnum::LEVEL).toInt32(); ++level)
        for (const Value reward : G::cnt->getData(T::LEVELS, std::to_string(level))["rewards"].items())
            if (const auto it = wanted.find(reward[0].toText()); it != wanted.end())
                it->second += reward[1].toNumber();
    for (const auto& [property, amount] : wanted)
        if (const double got = stockWithWaiting(property) - before[property]; got != amount)
            faults.push_back(text::format("A purchase of {} {} brought {} {}, not {}", question->product, how, got,
                                          property, amount));
    if (waitingInTheStore() != 0)
        faults.push_back(text::format("A purchase of {} {} still waits in the store, to be delivered again",
                                      question->product, how));
    if (!faults.empty())
        throw std::runtime_error(text::join(faults, "\n"));
    ++_reached[text::format("store {}", paid ? "paid" : choice == 2 ? "cancelled" : "refused")];
}

void Monkey::openLink() {
    std::vector<std::string> links = sampleLinks();
    if (const std::optional<std::string> link = mailed("'([^']+://[^']+)'")) {
        links.push_back(*link);
        if (const std::optional<std::string> token = mailed("token=([a-z0-9]{8})"))
            _secrets.keep(*token);
    }
    _platform.invoke(links[below(links.size())]);
    _platform.wait(kAWhile);
}

void Monkey::answerDialog() {
    if (!_game.device().showing)
        return tapControl();
    oneIn(2) ? _game.device().choose() : _game.device().dismiss();
}

} // namespace zanderly::monkey
