/*
 * Runs the player's own profile page and supplies the parts that its pickers share.
 * ProfilePageContent shows the avatar and badge, whose taps open a picker on the next page of the
 * section, and a form that follows the state of registration or password reset. A completed form
 * leads back to showStatusForm(), so the page moves through the process by replacing one form with
 * the next. OutsideTaps listens on the whole book while a picker is open and, through
 * returnToLogin(), replaces it when a tap lands outside its page.
 */
#include "economy/alerts/AlertUri.h"
#include "gui/Elements.h"
#include "gui/MobileUIScale.h"
#include "link/Content.h"
#include "platform/InputEvents.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/accounts/Authorization.h"
#include "social/accounts/AuthorizationProcess.h"
#include "ui/accounts/AccountForm.h"
#include "ui/accounts/PasswordResetForm.h"
#include "ui/accounts/RegistrationForm.h"
#include "ui/accounts/VerificationForm.h"
#include "ui/books/Book.h"
#include "ui/books/profile/ProfilePages.h"
#include "ui/books/profile/UserProfileBook.h"
#include "ui/widgets/players/Avatar.h"
#include "ui/widgets/players/IdentityAvatar.h"
#include "ui/widgets/players/IdentityBadge.h"
#include "vexlin/scene/Node.h"

namespace zanderly::ui {

using namespace gui;
using social::Authorization;

namespace {

constexpr Point kAvatarAt{-185, -340};
constexpr double kAvatarScale = 1.1;
constexpr double kBadgeInset = -15;
/// The ring is drawn round, and stretched so that the note, in its longer wordings too, stands clear of the ink.
constexpr Point kCircleAt{198, -335};
constexpr double kCircleScaleX = 2.2;
constexpr double kCircleScaleY = 2;
constexpr Size kNoteBox{220, 140};
/// From the note towards the avatar.
constexpr Point kArrowAt{-20, -350};
constexpr double kArrowTurn = 100;
/// The forms are drawn for a whole page; here they share it with the avatar.
constexpr Point kFormAt{0, 175};
constexpr double kFormScale = 0.64;

/// The form of each state of the registration. A state without one shows no form: only a finished registration has
/// an account to show.
Ref<Form> formFor(std::string_view status, PageContent& page) {
    if (status == Authorization::AUTH_VERIFICATION)
        return make<VerificationForm>(page);
    if (status == Authorization::AUTH_REGISTRATION)
        return make<RegistrationForm>(page);
    if (status == Authorization::AUTH_COMPLETED)
        return make<AccountForm>(page);
    return nullptr;
}

std::string ownIdentityId() {
    return G::identity ? G::identity->getId() : std::string();
}

/// A picker's page around its content's origin, in UI-scaled units.
constexpr double kPickerLeft = 410;
constexpr double kPickerRight = 390;
constexpr double kPickerHalfHeight = 630;

} // namespace

namespace ProfilePieces {

// Replacing the content disposes the picker, so callers must not touch it after this call. If the
// page is gone or no longer valid, nothing happens.
void returnToLogin(PageContent& picker) {
    const Ref<Page> holder = picker.page.lock();
    if (holder && holder->isValid())
        holder->setContent(make<LoginPageContent>());
}

} // namespace ProfilePieces

void OutsideTaps::start() {
    // Listening begins with a frame event and not at once, so the book has no listener yet while
    // the tap that opened the picker is being handled.
    G::enterFrame.addOnce(this, &OutsideTaps::listen);
}

// Covers both stages: a start() whose frame hasn't come yet is cancelled, and a listener already
// on the book is removed. The exchange empties _book, so a second stop() finds nothing to do.
void OutsideTaps::stop() {
    G::enterFrame.remove(this, &OutsideTaps::listen);
    if (const Ref<GUIContainer> book = std::exchange(_book, nullptr).lock())
        book->removeListenersOf(this);
}

void OutsideTaps::listen() {
    const Ref<PageContent> picker = _picker.lock();
    const Ref<Page> holder = picker ? picker->page.lock() : nullptr;
    Book* book = holder ? holder->book() : nullptr;
    // The frame callback was added for one call, so without a book the watcher stays idle until
    // start() is called again.
    if (!book)
        return;
    _book = Weak<GUIContainer>(*book);
    book->addListener(vexlin::events::kTouchTap, this,
                      [this](const platform::TouchEvent& touch) { onTap(touch.position); });
}

void OutsideTaps::onTap(Point stagePoint) {
    const Ref<PageContent> picker = _picker.lock();
    if (!picker || !picker->isOpened())
        return;
    const double scale = G::uiScale->scale();
    // The page lies unevenly around the origin, 410 to the left and 390 to the right. With the
    // picker at (1000, 600) and a scale of 0.5, the area runs from x 795 to 1195 and from y 285 to
    // 915.
    const Rect area{picker->derivedX() - kPickerLeft * scale, picker->derivedY() - kPickerHalfHeight * scale,
                    (kPickerLeft + kPickerRight) * scale, 2 * kPickerHalfHeight * scale};
    if (!area.contains(stagePoint))
        ProfilePieces::returnToLogin(*picker);
}

void ProfilePageContent::open(int alignment) {
    PageContent::open(alignment);
    showBookPageNumber(*this);
    addHelpButton(*this, [] { showHelpTip(TextIds::PROFILE_HELP_TITLE, TextIds::PROFILE_HELP); });

    const auto circle = add(asset("ink_circle", kWithAlpha), kCircleAt);
    circle->setScaleX(kCircleScaleX);
    circle->setScaleY(kCircleScaleY);
    circle->setMouseEnabled(false);
    const auto arrow = add(asset("ink_arrow", kWithAlpha), kArrowAt);
    arrow->setRotation(kArrowTurn);
    arrow->setMouseEnabled(false);
    // Half of the 220 by 140 box is taken off the ring's position, which puts the label's corner
    // at (88, -405) and its middle at (198, -335).
    const auto note = add(label(TextIds::THATS_YOU_TAP_TO_CHANGE, "book_text_ink_48", kNoteBox),
                          {kCircleAt.x - kNoteBox.width / 2, kCircleAt.y - kNoteBox.height / 2});
    note->setHAlign(HAlign::Center);
    note->setVAlign(VAlign::Middle);

    const std::string id = ownIdentityId();
    _badge = make<IdentityBadge>(id);
    _badge->showIfNone(true).allowAlpha().setEnableVirtual(true);
    if (const Ref<Page> holder = page.lock()) {
        const auto path = make<economy::AlertUri>();
        path->setParent(holder->uri);
        _badge->setUri(*path);
    }
    _badge->create();
    _avatar = make<IdentityAvatar>(id);
    _avatar->allowAlpha().create();
    _avatar->add(*_badge, IdentityAvatar::RIGHT, IdentityAvatar::BOTTOM, kBadgeInset);
    add(_avatar, kAvatarAt, kAvatarScale);
    // The tap is the page's: a picker that already shows does not take it for a tap beside it.
    _badge->onTap(this, [this](const platform::TouchEvent& touch) {
        touch.isTouchPointCanceled = true;
        showPicker<BadgesPageContent>();
    });
    _avatar->picture().onTap(this, [this](const platform::TouchEvent& touch) {
        touch.isTouchPointCanceled = true;
        showPicker<AvatarsPageContent>();
    });

    _formContainer = add(make<GUIContainer>(), kFormAt, kFormScale);
    showStatusForm();
    G::authorization->passwordReset().onStepComplete.add(this, &ProfilePageContent::showPasswordResetForm);
}

void ProfilePageContent::close() {
    PageContent::close();
    G::authorization->passwordReset().onStepComplete.remove(this, &ProfilePageContent::showPasswordResetForm);
    // An empty _formContainer tells showForm() and handleRequest() that the page is closed, so
    // late signals change nothing.
    _formContainer = nullptr;
    _avatar = nullptr;
    _badge = nullptr;
}

bool ProfilePageContent::canHandleRequest(const Request& request) const {
    return request.type == Request::INVOKE && request.args.textOr() == UserProfileBook::AUTHORIZATION;
}

void ProfilePageContent::handleRequest(const Request&) {
    if (!_formContainer)
        return;
    // A password reset in the AUTH_SECRET_RESET state goes before whatever form the registration's
    // state would give.
    if (G::authorization->passwordReset().status() == Authorization::AUTH_SECRET_RESET)
        showPasswordResetForm();
    else
        showStatusForm();
}

void ProfilePageContent::showStatusForm() {
    showForm(formFor(G::authorization->registration().status(), *this));
}

void ProfilePageContent::showPasswordResetForm() {
    showForm(make<PasswordResetForm>(*this));
}

void ProfilePageContent::showForm(const Ref<Form>& form) {
    if (!_formContainer)
        return;
    // The form that completes is still in its own callback: it is disposed here and freed after the turn.
    _formContainer->removeAllChildren(true);
    // A state without a form leaves the area empty, since the old form is already gone by now.
    if (!form)
        return;
    // Whichever form completes, the next one is chosen from the registration's state at that time,
    // so a finished password reset also returns to the status form.
    form->onComplete.addOnce(this, &ProfilePageContent::showStatusForm);
    _formContainer->add(form);
}

// Opens the picker on the page after this one in the section. If that page already shows the same
// kind of picker it is left alone, so repeated taps don't rebuild it; a picker of the other kind
// is replaced. If the page, its section or the next page is missing, the tap changes nothing.
template <class Picker>
void ProfilePageContent::showPicker() {
    const Ref<Page> holder = page.lock();
    const Ref<Section> section = holder ? holder->section.lock() : nullptr;
    const Ref<Page> facing = section ? section->getNextPage(*holder) : nullptr;
    if (facing && !facing->getContent().template as<Picker>())
        facing->setContent(make<Picker>());
}

} // namespace zanderly::ui
