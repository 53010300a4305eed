#pragma once

#include "ui/books/Page.h"

namespace zanderly::gui {
class GUITextField;
class GUITrigger;
} // namespace zanderly::gui
namespace zanderly::platform {
class Animation;
}
namespace zanderly::social {
class Validator;
class ValidatorsGroup;
} // namespace zanderly::social

namespace zanderly::ui {

class EditablePropertyContainer;
class Throbber;

/// The players whom the server suggests as friends, with the time until it suggests others. While there are none, or
/// they have run out, the page asks for new ones and waits.
class InvitationsSuggestionsPageContent final : public PageContent {
public:
    /// The least time between two requests of the page, in seconds.
    static constexpr double ASK_INTERVAL = 60;

    void open(int alignment) override;
    void close() override;

private:
    void drawView();
    void ask();
    void tick();
    void stopCountdown();

    Ref<gui::GUIContainer> _cards;
    Ref<gui::GUITextField> _countdown;
    Ref<platform::Animation> _retry;
    std::uint32_t _refreshTime = 0;
    /// Server time of the page's last request; a past time of the answer brings the next no sooner than a minute on.
    double _askedAt = -ASK_INTERVAL;
};

/// The player's invitation code, the field in which to type a friend's code, and the ways to pass one's own code on.
/// An invitation link opens the book here with its code in the field.
class InvitationsCodePageContent final : public PageContent {
public:
    static constexpr int CODE_LENGTH = 8;

    void open(int alignment) override;
    void close() override;
    bool canHandleRequest(const Request& request) const override;
    void handleRequest(const Request& request) override;

private:
    void addWaysToShare(double top);
    void onApply();
    void onValidated(bool valid);
    void onResult(const std::string& status);
    void sendMail() const;
    void sendSms() const;

    Ref<EditablePropertyContainer> _field;
    Ref<social::Validator> _validator;
    Ref<social::ValidatorsGroup> _group;
    Ref<gui::GUITrigger> _apply;
    Ref<Throbber> _throbber;
};

} // namespace zanderly::ui
