#pragma once

#include "platform/Clock.h"
#include "platform/display/Sprite.h"

#include <string>

namespace zanderly::shell {

/// A column of buttons, one for each stored address of a log receiver. A tap chooses one, a long press removes it.
class ReceiverList : public platform::Sprite {
public:
    static constexpr std::string_view IP_LIST_NAME = "socket_logger_ips";

    ReceiverList(double side, double textSize) : _side(side), _textSize(textSize) {}

    Signal<const std::string&> chosen;

    /// Stores and chooses it.
    void addAddress(const std::string& address);

protected:
    void constructed() override;

private:
    void addButton(const std::string& address);
    void follow(const platform::PointerEvent& event);
    void choose(std::size_t index);
    void remove(std::size_t index);
    void arrange();
    void store() const;

    double _side;
    double _textSize;
    /// In the order of the children.
    std::vector<std::string> _addresses;
    std::optional<std::size_t> _pressed;
    platform::Millis _pressedAt = 0;
};

} // namespace zanderly::shell
