/*
 * Plays the game as a player would: it finds an element on the screen, taps it, and runs frames
 * until the popup that this opens is current. The lookups read the live game through the globals
 * in `G`, so an element or object found before a wait may be gone after it. Popups pass through
 * the one manager, whose lock and current name decide when the next step may come. Real pixels are
 * filled only for the frame that `picture` takes.
 */
#include "support/Journey.h"

#include "base/Json.h"
#include "base/Text.h"
#include "link/Content.h"
#include "platform/gpu/Gpu.h"
#include "platform/image/ImageCodec.h"
#include "script/properties/PlayerProperties.h"
#include "shell/TextIds.h"
#include "ui/hud/HudElement.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupWindow.h"
#include "world/camera/Camera.h"
#include "world/objects/WorldObject.h"
#include "world/objects/WorldObjectManager.h"

namespace zanderly {
namespace {

/// More popups than a piece of news brings up at once.
constexpr int kMostPopups = 8;

} // namespace

Journey::Journey(PlatformOptions options)
    : PlatformTest(withSamples(options)), TestGame(static_cast<TestPlatform&>(*this), options.realHttp),
      _hasPixels(options.realPixels) {
    fillPixels(false);
}

Journey::~Journey() {
    EXPECT_THAT(takeProblems(), testing::IsEmpty()) << "Unexpected content errors or missing files";
}

double Journey::stock(std::string_view property) {
    return G::property->getValue(property).orElse(0).toNumber();
}

void Journey::runOnServer(std::string_view script) {
    // Two frames run here, so whatever the script starts that takes longer is still under way on
    // return.
    server().push("update", json::decode(script));
    frame(2);
}

Value Journey::putRow(std::string_view table, std::string_view json) {
    Value fields = json::decode(json);
    // The record's own "id" picks the row. A row that is found is changed in place, and fields
    // that the JSON does not name keep their values.
    Value row = G::cnt->getData(table, fields["id"]);
    if (!row.truthy()) {
        const Value tables = G::cnt->tables();
        // A table that the content does not have yet starts as an empty list, so that the push
        // below has something to append to.
        tables.set(table, tables[table].orElse(Value::list()));
        tables[table].push(fields);
        G::cnt->setTables(tables);
        return fields;
    }
    for (const auto [key, value] : fields.fields())
        row.set(key, value);
    return row;
}

Ref<world::WorldObject> Journey::object(std::string_view templateId) {
    for (const Ref<world::WorldObject>& candidate : G::objects->all()) {
        if (candidate->getData()["id"] == templateId)
            return candidate;
    }
    throw std::runtime_error(text::format("The village has no {}", templateId));
}

Point Journey::lookAt(const Ref<world::WorldObject>& object) {
    G::camera->centerOnWorldObject(object);
    // The search for a point goes through the live scene, so a frame has to run after the camera
    // is moved.
    frame();
    if (const std::optional<Point> point = screen::findPointOn(*object))
        return *point;
    throw std::runtime_error(text::format("{} cannot be hit", object->getData()["id"]));
}

std::string Journey::currentPopup() {
    return G::popwMgr->getCurrentPopupType();
}

void Journey::awaitPopup(std::string_view name) {
    playUntil([name] { return currentPopup() == name; });
    // The name is current as soon as the popup begins to open; the extra half second lets it
    // finish before the next tap.
    wait(500ms);
}

Ref<gui::GUIContainer> Journey::popupBackdrop() {
    // The manager holds the popups and, among them, the one backdrop of the current one.
    if (G::popwMgr->showsWindow()) {
        for (const Ref<gui::GUIContainer>& child : G::popwMgr->children())
            if (!child.as<ui::PopupWindow>())
                return child;
    }
    throw std::runtime_error(text::format("\"{}\" shows no backdrop", currentPopup()));
}

Ref<gui::GUIContainer> Journey::hudButtonOf(std::string_view popup) {
    // The popup's entry gives the type of a HUD element, which is then sought among those on the
    // screen. The answer is null both for an entry without a button and for a button that is not
    // shown.
    if (const std::optional<ui::HudButton> button = ui::HudButton::of(popup)) {
        for (const Ref<ui::HudElement>& element : screen::all<ui::HudElement>())
            if (element->type == button->element)
                return element;
    }
    return nullptr;
}

void Journey::openFromHud(std::string_view popup) {
    const Ref<gui::GUIContainer> button = hudButtonOf(popup);
    // A fatal assertion leaves only this method: the calling test goes on with its next line.
    ASSERT_TRUE(button) << "the HUD shows no button that opens " << popup;
    tap(button);
    awaitPopup(popup);
}

void Journey::readQuest(std::string_view questline, std::string_view quest) {
    tap(screen::control(questline));
    awaitPopup(ui::PopupEnum::QUESTLINE_POPUP);
    // `screen::control` throws at once if the quest is not there, so the page gets a second more
    // to fill.
    wait(1s);
    tap(screen::control(quest));
    awaitPopup(ui::PopupEnum::QUEST_DETAIL_POPUP);
}

void Journey::closePopups() {
    // The bound ends the loop even if each popup closed were to bring up another.
    for (int popup = 0; popup < kMostPopups; ++popup) {
        // Rewards in the air hold the popups back until they land.
        wait(2s);
        // An empty name means that no popup is left only once the lock is off; before that, the
        // next one may just be held back.
        playUntil([] { return !G::popwMgr->getLocked(); });
        settle();
        if (currentPopup().empty())
            return;
        closePopup();
    }
}

void Journey::closePopup() {
    // The completion popups have only their collect button.
    tap(screen::has("close") ? screen::control("close") : screen::text(TextIds::COLLECT));
}

void Journey::screenshot(std::string_view name) {
    if (!_hasPixels)
        return;
    const platform::Folder folder(withSamples().packageRoot.parent_path() / "screenshots");
    // A stage of 1024 by 768 turns the name "shop" into "shop-1024x768.png".
    folder.write(text::format("{}-{}x{}.png", name, platform::stage().width(), platform::stage().height()),
                 platform::encodePng(picture()));
}

platform::Bitmap Journey::picture() {
    fillPixels(true);
    frame();
    // The screenshot reads what the last frame left, so filling can go off before it and no later
    // frame pays for it.
    fillPixels(false);
    return platform::gpu().screenshot();
}

} // namespace zanderly
