/*
 * Covers the stage with a panel that shows one log message and can pass it on over a socket. A
 * message that comes while the panel is on the stage waits in `_waiting`; clearing takes the panel
 * off and brings it back with the front one. An address added or tapped in the list becomes the
 * server of `_socket`, which takes what the blue square sends.
 */
#include "shell/logging/LogPanel.h"

#include "platform/display/DisplayList.h"
#include "platform/display/TextField.h"
#include "shell/StageUtil.h"
#include "shell/logging/ReceiverList.h"
#include "shell/logging/SocketQueue.h"

namespace zanderly::shell {
namespace {

constexpr double kHighDensity = 200;
// These three double on a screen of high density.
constexpr double kSide = 100;
constexpr double kTextSize = 15;
constexpr double kMessageLeft = 105;

constexpr double kMessageTop = 100;
constexpr double kListGap = 20;
constexpr double kOpacity = 0.4;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint16_t kReceiverPort = 4444;

} // namespace

// The sizes are set first because the controls are built from them, and `fitToStage` runs only
// once the squares it moves exist.
void LogPanel::constructed() {
    Sprite::constructed();
    const double scale = platform::stage().dpi() > kHighDensity ? 2 : 1;
    _side = kSide * scale;
    _textSize = kTextSize * scale;
    _socket = make<SocketQueue>();
    setAlpha(kOpacity);

    addMessageField(kMessageLeft * scale);
    addAddressField();
    addSquare(kGreen, &LogPanel::addTypedAddress)->setX(_side);
    _sendSquare = addSquare(kBlue, &LogPanel::sendMessage);
    _clearSquare = addSquare(kBlack, &LogPanel::clear);

    // The list shows the stored addresses but chooses none, so there is no server until one is
    // tapped or added.
    _receivers = make<ReceiverList>(_side, _textSize);
    _receivers->setY(_side + kListGap);
    _receivers->chosen.add(this, [this](const std::string& address) { _socket->setServer(address, kReceiverPort); });
    addControl(*_receivers);

    fitToStage();
    StageUtil::screenResized().add(this, &LogPanel::fitToStage);
}

void LogPanel::addAddressField() {
    _addressField = make<platform::TextField>();
    _addressField->setFormat({.size = _textSize, .color = kWhite});
    _addressField->setBox({_side, _side});
    _addressField->setWordWrap(true);
    _addressField->setBackground(kBlack);
    _addressField->setEditable(true);
    _addressField->setText("wire new ip here");
    addControl(*_addressField);
}

void LogPanel::addMessageField(double left) {
    _messageField = make<platform::TextField>();
    _messageField->setMultiline(true);
    _messageField->setAutoSize(platform::TextAlign::Left);
    _messageField->setPosition({left, kMessageTop});
    addControl(*_messageField);
}

Ref<platform::Sprite> LogPanel::addSquare(std::uint32_t color, void (LogPanel::*action)()) {
    Ref<Sprite> square = make<Sprite>();
    square->graphics().drawRect({0, 0, _side, _side}, {.color = color});
    square->touched.add(this, [this, action](const platform::PointerEvent& event) {
        if (event.type() == platform::MouseEvent::kClick)
            (this->*action)();
    });
    addControl(*square);
    return square;
}

void LogPanel::addControl(DisplayObject& control) {
    // Added after a square's own listener and the one the list adds while it is made, so that
    // those come before the stop.
    control.touched.add(this, [](const platform::PointerEvent& event) { event.stopImmediatePropagation(); });
    addChild(control);
}

void LogPanel::fitToStage() {
    const double width = StageUtil::stageWidth();
    graphics().clear();
    graphics().drawRect({0, 0, width, StageUtil::stageHeight()}, {.color = kWhite});
    // On a stage 1200 wide with a side of 100, the blue square spans 700 to 800, ending at two
    // thirds, and the black one 1100 to 1200.
    _sendSquare->setX(width * 2 / 3 - _side);
    _clearSquare->setX(width - _side);
}

void LogPanel::showMessage(const std::string& message, std::uint32_t color) {
    if (isOnStage()) {
        _waiting.push_back({message, color});
    } else {
        _messageField->setFormat({.size = _textSize, .color = color});
        _messageField->setText(message);
    }
    platform::displayList().addChild(*this);
}

void LogPanel::addTypedAddress() {
    _receivers->addAddress(_addressField->text());
}

void LogPanel::sendMessage() {
    _socket->send(_messageField->text());
}

void LogPanel::clear() {
    // This has to come first: `showMessage` would otherwise find the panel on the stage and put
    // the message back at the end of the queue.
    removeFromParent();
    if (_waiting.empty())
        return;
    // Moved out before the pop, as `showMessage` takes a reference to the text.
    const Message next = std::move(_waiting.front());
    _waiting.pop_front();
    showMessage(next.text, next.color);
}

} // namespace zanderly::shell
