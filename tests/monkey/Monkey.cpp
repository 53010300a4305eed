#include "Monkey.h"

#include "VillageRules.h"
#include "gui/buttons/TriggerBase.h"
#include "platform/gpu/Gpu.h"
#include "script/interfaces/IInterfaceDescriptor.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/Main.h"
#include "support/Screen.h"
#include "ui/ingame_hud/IngameHud.h"
#include "ui/ingame_hud/buttons/InitializerButton.h"
#include "ui/popups/PopupManager.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"
#include "world/tiles/TransformationUtil.h"
#include "world/village/VisitManager.h"

#include <algorithm>

namespace zanderly::monkey {
namespace {

using platform::KeyCode;
using platform::stage;

constexpr platform::WindowSize kWindows[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {800, 600}, {1400, 600}};
constexpr KeyCode kKeys[] = {KeyCode::Back, KeyCode::Z, KeyCode::X};

// TODO(ui/popups): strike each of these once it exists
constexpr std::string_view kUnbuiltPopups[] = {"collectionsPopup", "giftsShopPopup", "premiumShopPopup",
                                               "supplyCenterPopup", "warehousePopup"};

void failOn(const std::vector<std::string>& faults) {
    if (!faults.empty())
        throw std::runtime_error(text::join(faults, "\n"));
}

} // namespace

const std::vector<Monkey::Move>& Monkey::moves() {
    static const std::vector<Move> all = {
        {"tap a control", 240, &Monkey::tapControl},
        {"tap an object", 220, &Monkey::tapObject},
        {"tap anywhere", 70, &Monkey::tapAnywhere},
        {"drag an action", 200, &Monkey::dragAction},
        {"drag anywhere", 50, &Monkey::dragAnywhere},
        {"long press", 25, &Monkey::longPress},
        {"pinch", 15, &Monkey::pinch},
        {"key", 25, &Monkey::pressKey},
        {"idle", 100, &Monkey::idle},
        {"long wait", 15, &Monkey::waitLong},
        {"resize", 10, &Monkey::resize},
        {"deactivate", 8, &Monkey::leaveAndReturn},
        {"lose the context", 4, &Monkey::loseContext},
        {"drop the connection", 4, &Monkey::dropConnection},
        {"visit", 4, &Monkey::visit},
        {"restart", 6, &Monkey::restart},
    };
    return all;
}

Monkey::Monkey(std::uint32_t seed, std::string village, const Continuation& from)
    : _random(seed), _village(std::move(village)), _platform(TestGame::withSamples({.storageRoot = from.storage})) {
    _platform.clock.elapsed = from.time;
}

std::string_view Monkey::step() {
    std::size_t total = 0;
    for (const Move& move : moves())
        total += move.weight;
    auto move = moves().begin();
    for (int ticket = below(total); ticket >= move->weight; ++move)
        ticket -= move->weight;
    try {
        (this->*move->play)();
        _platform.frame(1 + below(12));
        check();
    } catch (const std::exception& error) {
        throw std::runtime_error(text::format("{}: {}", move->name, error.what()));
    }
    return move->name;
}

void Monkey::playUntil(const std::function<bool()>& condition) {
    _game.playUntil([&] {
        if (_game.device().showing)
            _game.device().dismiss();
        return condition();
    });
}

void Monkey::awaitLoad() {
    playUntil([] { return G::main->isLoadingBarCompleted; });
}

void Monkey::check() {
    awaitLoad();
    failOn(_platform.takeErrors());
    std::vector<std::string> problems = _game.takeProblems();
    std::erase_if(problems, [](const std::string& problem) {
        return std::ranges::any_of(kUnbuiltPopups, [&](std::string_view name) {
            return text::contains(problem, text::format("\"{}\": There is no such popup", name));
        });
    });
    failOn(problems);
    failOn(brokenRules());

    const auto note = [this](std::string_view kind, const std::string& name, std::string& last) {
        if (std::exchange(last, name) != name && !name.empty())
            ++_reached[text::format("{} {}", kind, name)];
    };
    const auto panel = ui::IngameHud::getCurrentIngameHud();
    note("panel", panel ? panel->getDescriptor()->getInteractable()->getData()["id"].textOr() : "", _lastPanel);
    note("popup", G::popwMgr->getCurrentPopupType(), _lastPopup);
}

std::map<std::string, int> Monkey::reached() {
    std::map<std::string, int> counts = _reached;
    for (const auto& [action, count] : _game.server().heardCounts())
        counts["message " + action] = count;
    return counts;
}

Point Monkey::anywhere() {
    return {1.0 * below(stage().width()), 1.0 * below(stage().height())};
}

Point Monkey::middle() const {
    return {stage().width() / 2.0, stage().height() / 2.0};
}

template <class Element>
Point Monkey::onAny() {
    for (auto elements = screen::all<Element>(); !elements.empty();) {
        const auto chosen = elements.begin() + below(elements.size());
        if (const std::optional<Point> point = screen::findPointOn(**chosen))
            return *point;
        elements.erase(chosen);
    }
    return anywhere();
}

Point Monkey::onAnObject() {
    constexpr Point kAboveItsFoot{0, -20};
    if (G::popwMgr->showsWindow() || ui::IngameHud::getCurrentIngameHud())
        return anywhere();
    // Scenery is plentiful, so objects with controllers are preferred.
    const world::WorldObjects all = G::objects->all();
    Ref<world::WorldObject> object = all[below(all.size())];
    for (int tries = 0; tries < 4 && object->getData()["controllers"].empty(); ++tries)
        object = all[below(all.size())];
    G::camera->centerOnWorldObject(object);
    _platform.frame();
    return world::TransformationUtil::worldToStage(object->getPosition() + kAboveItsFoot);
}

void Monkey::tapControl() {
    _platform.tap(onAny<gui::TriggerBase>());
}

void Monkey::dragAction() {
    _platform.drag(onAny<ui::InitializerButton>(), middle(), 4);
}

void Monkey::dragAnywhere() {
    const Point from = anywhere();
    _platform.drag(from, anywhere(), 4);
}

void Monkey::longPress() {
    const Point at = below(2) ? onAnObject() : onAny<gui::TriggerBase>();
    _platform.touchDown(at);
    _platform.wait(std::chrono::milliseconds(below(1500)));
    const Point to = at + (anywhere() - middle()) * 0.3;
    _platform.touchMove(to);
    _platform.frame(2);
    _platform.touchUp(to);
}

void Monkey::pinch() {
    const Point ends[] = {anywhere(), anywhere()};
    for (const int finger : {0, 1})
        _platform.touchDown(anywhere(), finger + 2);
    for (const int finger : {0, 1}) {
        _platform.touchMove(ends[finger], finger + 2);
        _platform.frame();
    }
    for (const int finger : {0, 1})
        _platform.touchUp(ends[finger], finger + 2);
}

void Monkey::pressKey() {
    _platform.pressKey(kKeys[below(std::size(kKeys))]);
}

void Monkey::resize() {
    const platform::WindowSize size = kWindows[below(std::size(kWindows))];
    _platform.resize(size.width, size.height);
}

void Monkey::leaveAndReturn() {
    _platform.setActive(false);
    _platform.clock.elapsed += below(below(2) ? 10'000 : 3'600'000);
    _platform.setActive(true);
    _platform.wait(1s);
}

void Monkey::loseContext() {
    platform::gpu().loseContext();
    _platform.frame(3);
}

void Monkey::dropConnection() {
    _game.server().interfere({.target = below(2) ? "macro_start" : "long_poll", .drop = true});
}

void Monkey::visit() {
    if (G::stateMgr->isInVisitMode())
        G::visitMgr->goHome();
    else if (G::stateMgr->isInNormalMode() && !G::popwMgr->showsWindow() && !ui::IngameHud::getCurrentIngameHud())
        G::visitMgr->visit("neighbour");
    _platform.wait(2s);
}

void Monkey::restart() {
    makeSureInputWorks();
    _game.quit();
    _platform.clock.elapsed += below(below(2) ? 60'000 : 30'000'000);
    _game.launch();
    awaitLoad();
    // Whatever fell due meanwhile happens now, and is not the next restart's doing.
    _platform.wait(3s);
    const std::vector<std::string> before = census();
    const platform::Millis start = _platform.clock.now();
    _game.quit();
    _game.launch();
    playUntil([] { return G::village && !G::objects->all().empty(); });
    std::vector<std::string> changes;
    std::ranges::set_symmetric_difference(before, census(), std::back_inserter(changes));
    if (!changes.empty())
        changes.insert(changes.begin(),
                       text::format("A restart of {} ms changed the village:", _platform.clock.now() - start));
    failOn(changes);
    awaitLoad();
}

/// Whatever is open can be left, after which a swipe moves the map.
void Monkey::makeSureInputWorks() {
    constexpr int kAttempts = 200;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        _platform.wait(600ms);
        const Point before = G::camera->getCenterPosition();
        dragAnywhere();
        if (G::camera->getCenterPosition() != before)
            return;
        below(3) ? tapControl() : tapAnywhere();
        check();
    }
    throw std::runtime_error("The input is blocked. Texts: " + text::join(screen::texts(), " | "));
}

} // namespace zanderly::monkey
