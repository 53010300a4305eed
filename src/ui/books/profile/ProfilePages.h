#pragma once

#include "gui/scroll/PositionTables.h"
#include "ui/books/Page.h"

/// The page contents of the profile book's account chapter. Their parts live in their own source files.
namespace zanderly::ui {

class Form;
class IdentityAvatar;

/// From the frame after a picker opened until it stops, a tap on the book outside the picker's page returns to the
/// login page.
class OutsideTaps final : public virtual Object {
public:
    explicit OutsideTaps(PageContent& picker) : _picker(picker) {}

    void start();
    void stop();

private:
    void listen();
    void onTap(Point stagePoint);

    Weak<PageContent> _picker;
    Weak<gui::GUIContainer> _book;
};
class IdentityBadge;

/// The player's avatar and badge over the account form that fits the registration: the address to verify, the
/// registration, the account, or the new password while a reset waits for it. The avatar and the badge turn the
/// facing page into their pickers.
class ProfilePageContent final : public PageContent {
public:
    void open(int alignment) override;
    void close() override;
    bool canHandleRequest(const Request& request) const override;
    void handleRequest(const Request& request) override;

private:
    void showStatusForm();
    void showPasswordResetForm();
    void showForm(const Ref<Form>& form);
    /// Gives the facing page a picker, unless it shows that one already.
    template <class Picker>
    void showPicker();

    Ref<gui::GUIContainer> _formContainer;
    Ref<IdentityAvatar> _avatar;
    Ref<IdentityBadge> _badge;
};

/// Facing the profile: the login of a guest, or the other villages of a registered account, over the social
/// network's login.
class LoginPageContent final : public PageContent {
public:
    void open(int alignment) override;

private:
    void setupContent();

    Ref<gui::GUIContainer> _container;
};

/// The avatar picker: the social networks' profile pictures and the game's own avatars, some behind locks.
class AvatarsPageContent final : public PageContent {
public:
    void open(int alignment) override;
    void close() override;

private:
    void choose(const std::string& picture);

    Ref<OutsideTaps> _outsideTaps;
    Ref<gui::GUIContainer> _social;
    Ref<gui::GUIContainer> _inGame;
};

/// The badge picker: a row of badges for each animal, one for each tier, those earned and collected to choose from.
class BadgesPageContent final : public PageContent {
public:
    void open(int alignment) override;
    void close() override;

private:
    void choose(const std::string& tierId, const std::string& animalId);

    Ref<OutsideTaps> _outsideTaps;
};

/// What the pages of the account chapter share.
namespace ProfilePieces {

/// A line of a list that leaves the view fades out within half a step.
constexpr gui::PositionParams kOutOfView{.alpha = -2};

/// Puts a new login page in place of the picker on its page, if that page is still in the book.
void returnToLogin(PageContent& picker);

} // namespace ProfilePieces

} // namespace zanderly::ui
