#include "platform/Stage.h"
#include "platform/desktop/CommandLine.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/display/DisplayList.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tweens.h"

#include <iostream>

namespace zanderly::sandbox {
namespace {

using namespace platform;

constexpr const char* kProgram = "zanderly-sandbox";
constexpr std::uint32_t kMeadowGreen = 0x4F9F2C;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr double kCardWidth = 800;

void addLine(Sprite& card, std::string_view text, double size, double top) {
    const Ref<TextField> line = make<TextField>();
    line->setFormat({.font = "Quicksand", .size = size, .color = kWhite, .bold = true, .align = TextAlign::Center});
    line->setBox({kCardWidth, size});
    line->setPosition({-kCardWidth / 2, top});
    line->setText(text);
    card.addChild(*line);
}

void showTitleCard() {
    const Ref<Sprite> card = make<Sprite>();
    addLine(*card, "🌳🏡🐑", 120, -140);
    addLine(*card, "Zanderly", 96, 10);
    const auto centre = [&card = *card] { card.setPosition({stage().width() / 2.0, stage().height() / 2.0}); };
    centre();
    stage().resized.add(card.get(), centre);
    stage().setColor(kMeadowGreen);
    displayList().addChild(*card);
    card->setScale(0.1);
    tween(*card, 0.8).scale(1).ease(Ease::backOut());
}

int play(int argc, char** argv) {
    std::string village = "starter";
    CommandLine commandLine(kProgram, "Zanderly, played against a server on this machine.");
    commandLine.addOption("--village", "NAME", village, "The sample village: starter (default), grown or crowded");
    if (!commandLine.parse(argc, argv, std::cout))
        return 0;

    DesktopApp app(commandLine.options());
    // TODO(shell): in place of the card, start the local server with `village` and Main; ready once the game is shown
    showTitleCard();
    return app.run([] { return true; });
}

} // namespace
} // namespace zanderly::sandbox

int main(int argc, char** argv) {
    using namespace zanderly;
    return platform::runProgram(sandbox::kProgram, [&] { return sandbox::play(argc, argv); });
}
