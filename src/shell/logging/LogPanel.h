#pragma once

#include "platform/display/Sprite.h"

#include <deque>
#include <string>

namespace zanderly::platform {
class TextField;
}

namespace zanderly::shell {

class ReceiverList;
class SocketQueue;

/// Shows log messages one at a time. Its green square adds the typed address as a receiver, the blue one sends the
/// message there, and the black one goes on to the next message.
class LogPanel : public platform::Sprite {
public:
    /// Now, or after those that came before it.
    void showMessage(const std::string& message, std::uint32_t color);

protected:
    void constructed() override;

private:
    struct Message {
        std::string text;
        std::uint32_t color;
    };

    void addAddressField();
    void addMessageField(double left);
    Ref<Sprite> addSquare(std::uint32_t color, void (LogPanel::*action)());
    void addControl(DisplayObject& control);
    void fitToStage();

    void addTypedAddress();
    void sendMessage();
    void clear();

    double _side = 0;
    double _textSize = 0;
    Ref<platform::TextField> _addressField;
    Ref<platform::TextField> _messageField;
    Ref<Sprite> _sendSquare;
    Ref<Sprite> _clearSquare;
    Ref<ReceiverList> _receivers;
    Ref<SocketQueue> _socket;
    std::deque<Message> _waiting;
};

} // namespace zanderly::shell
