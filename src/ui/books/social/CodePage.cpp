/*
 * Lets the player invite a friend by code and pass on their own code. A typed code, or one taken
 * from an invitation link, goes from the field through the validators group to the invitations
 * manager, whose answer comes back as a status string that decides what the field shows. The apply
 * button stays disabled from the tap until the check fails or the answer arrives. Below the
 * separator the player's own code is offered to the share view and, where the device can send
 * them, to mail and text messages.
 */
#include "extensions/Device.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/buttons/GUITrigger.h"
#include "gui/text/GUIInputTextField.h"
#include "link/Content.h"
#include "link/LockitUtil.h"
#include "shell/BuildConfig.h"
#include "shell/Common.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/TextIds.h"
#include "social/Identity.h"
#include "social/friends/InvitationsManager.h"
#include "social/invoke/InvokeManager.h"
#include "social/validation/CharactersSet.h"
#include "social/validation/Filters.h"
#include "social/validation/Validator.h"
#include "social/validation/ValidatorsGroup.h"
#include "ui/accounts/EditablePropertyContainer.h"
#include "ui/accounts/FormFields.h"
#include "ui/books/social/InvitationsPages.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/effects/Throbber.h"

namespace zanderly::ui {

using namespace gui;

namespace {

// The status words that onResult compares; an answer outside these four brings no message to the
// field.
constexpr std::string_view kOk = "ok";
constexpr std::string_view kInvalidToken = "invalid_token";
constexpr std::string_view kNoReceiver = "no_receiver_specified";
constexpr std::string_view kReflection = "reflection";
constexpr std::string_view kFeed = "friend_invite";
// The query that linkQuery builds uses the same name, so the two must change together.
constexpr std::string_view kTokenArgument = "token";
/// What the share view replaces by the service's app link.
constexpr std::string_view kAppLink = "%APP_LINK_URL%";

constexpr Size kLineBox{700, 46};
// The line boxes are placed by their left edge, so half the width is taken off to centre them: 700
// wide, they run from -350 to 350.
constexpr Point kEnterAt{-kLineBox.width / 2, -440};
constexpr Point kFieldAt{0, -335};
constexpr Point kApplyAt{0, -200};
constexpr int kButtonWidth = 420;
constexpr double kThrobberGap = 70;
constexpr double kSeparatorY = -100;
constexpr Point kOwnCodeLineAt{-kLineBox.width / 2, -50};
constexpr Size kCodeBox{472, 100};
constexpr Point kCodeAt{-kCodeBox.width / 2, 10};
/// The first of the ways to pass the code on, and the distance between them.
constexpr double kWaysTop = 190;
constexpr double kWaysStep = 125;
constexpr int kWayCapWidth = 40;
constexpr int kWayWidth = 500;
// Counted from the button's middle: half of 500 to the left end, then 55 inwards, which gives
// -195.
constexpr Point kWayIconAt{-kWayWidth / 2.0 + 55, 0};
constexpr int kWayIconSize = 70;
constexpr Rect kWayLabelArea{45, 0, 370, 70};

/// The code as it may stand in the text of a web page.
std::string escapeHtml(std::string_view text) {
    // Each character is replaced once as it is copied, so the ampersand of an inserted entity is
    // not escaped again: a<b&c becomes a&lt;b&amp;c.
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string ownCode() {
    return G::identity->getToken();
}

/// The code as the query of an invitation link: a blank, which a code may hold, would end the link.
std::string linkQuery(std::string_view code) {
    // An ampersand would otherwise start a second argument: the code A&B gives
    // invitation?token=A%26B.
    return "invitation?token=" + text::percentEncode(code);
}

/// A wide button like the share button above it: its icon at the left end, the caption in the rest.
Ref<GUITrigger> wayButton(std::string_view style, std::string_view icon, int text) {
    auto button = make<GUITrigger>();
    button->setExtendableStyle(style, kWayCapWidth, kWayWidth)
        .setIcon(icon, kWayIconAt)
        .setMaxSize(kWayIconSize)
        .addTextField("buttons_40", HAlign::Center, VAlign::Middle, kWayLabelArea)
        .allowAlpha();
    button->setText(G::cnt->getLockit(text));
    button->create();
    return button;
}

} // namespace

void InvitationsCodePageContent::open(int alignment) {
    PageContent::open(alignment);
    setHeader(G::cnt->getLockit(TextIds::INVITATION_CODE));
    showBookPageNumber(*this);
    const auto enter = add(label(TextIds::ENTER_FRIENDS_CODE, "book_text_ink_30", kLineBox), kEnterAt);
    enter->setHAlign(HAlign::Center);

    _field = add(make<EditablePropertyContainer>(0), kFieldAt);
    FormFields::limit(*_field, social::CharactersSet::TOKEN, CODE_LENGTH);
    _validator = make<social::Validator>(*_field);
    _validator->addFilter(make<social::EmptyFilter>());
    _validator->addFilter(make<social::LengthFilter>(CODE_LENGTH));
    // The player's own code is read once, as the page opens, and handed to the filter that keeps
    // players from inviting themselves.
    _validator->addFilter(make<social::MismatchFilter>(ownCode()));
    _group = make<social::ValidatorsGroup>();
    _group->addValidator(_validator);

    _apply = add(button("button_green", kButtonWidth, TextIds::SEND_INVITATION), kApplyAt);
    _apply->containerId = ControlIds::APPLY_CODE;
    _apply->tapped.add(this, &InvitationsCodePageContent::onApply);
    _throbber = make<Throbber>();
    node().addChild(*_throbber);
    // An invitation sent before the page was last closed may still wait for its answer. The closed
    // page gave up its listener, so the new one listens again and keeps the button disabled until
    // then.
    if (G::invitationsMgr->isPending()) {
        _apply->disable();
        G::invitationsMgr->onInvitationSendResult.addOnce(this, &InvitationsCodePageContent::onResult);
    }

    addSeparator(kSeparatorY);
    const auto own = add(label(TextIds::YOUR_OWN_CODE, "book_text_ink_30", kLineBox), kOwnCodeLineAt);
    own->setHAlign(HAlign::Center);
    const auto code = add(label(ownCode(), "poll_heading_95", kCodeBox), kCodeAt);
    code->setHAlign(HAlign::Center);
    code->setVAlign(VAlign::Middle);
    addWaysToShare(kWaysTop);
}

// Stacks the buttons downwards from the given height. With both mail and text messages they stand
// at 190, 315 and 440; without mail the text message moves up to 315, because y advances only for
// a button that is added.
void InvitationsCodePageContent::addWaysToShare(double top) {
    const std::string code = ownCode();
    // The share view's parameters go by position: the code first, then the link that starts with
    // the app link's placeholder.
    const Value parameters = Value::list({code, std::string(kAppLink) + "/" + linkQuery(code)});
    double y = top;
    add(make<ShareView>(kFeed, parameters), {0, y});
    if (extensions::Device::canSendMail()) {
        y += kWaysStep;
        const auto mail = add(wayButton("button_green", "popups/icon_flat_email", TextIds::EMAIL), {0, y});
        mail->containerId = ControlIds::SEND_MAIL;
        mail->tapped.add(this, &InvitationsCodePageContent::sendMail);
    }
    if (extensions::Device::canSendSMS()) {
        y += kWaysStep;
        const auto sms = add(wayButton("button_orange", "popups/icon_flat_sms", TextIds::TEXT_MESSAGE), {0, y});
        sms->containerId = ControlIds::SEND_SMS;
        sms->tapped.add(this, &InvitationsCodePageContent::sendSms);
    }
}

// Disabling the button first keeps a second tap from starting another check or sending the code
// twice.
void InvitationsCodePageContent::onApply() {
    _apply->disable();
    // Listeners go on before the check starts, so a result that comes within validate() is not
    // missed.
    _group->onSuccess.addOnce(this, [this] { onValidated(true); });
    _group->onFailed.addOnce(this, [this] { onValidated(false); });
    _group->validate();
}

void InvitationsCodePageContent::onValidated(bool valid) {
    // One outcome fires and the other listener would stay behind. After a failed try, a leftover
    // success listener would run beside the new one at the next success and send the invitation
    // twice.
    _group->onSuccess.removeOwner(this);
    _group->onFailed.removeOwner(this);
    if (!valid) {
        _apply->enable();
        return;
    }
    // To the right of the button: half its width of 420 plus the gap of 70 puts the throbber 280
    // from the button's middle.
    _throbber->show({_apply->x() + kButtonWidth / 2.0 + kThrobberGap, _apply->y()});
    // Added before the request goes out, so that even an immediate answer finds the page
    // listening. The button stays disabled until onResult.
    G::invitationsMgr->onInvitationSendResult.addOnce(this, &InvitationsCodePageContent::onResult);
    G::invitationsMgr->inviteByToken(_field->getText());
}

void InvitationsCodePageContent::onResult(const std::string& status) {
    _apply->enable();
    _throbber->hide();
    // A check that is running has its own verdict to show, so the answer's message must not
    // overwrite it.
    if (_validator->isValidating())
        return;
    if (status == kOk) {
        _field->clearText();
        _validator->validate(G::cnt->getLockit(TextIds::INVITED));
    } else if (status == kInvalidToken) {
        _validator->invalidate(G::cnt->getLockit(TextIds::WRONG_CODE));
    } else if (status == kNoReceiver || status == kReflection) {
        // These two statuses mark the field as wrong without a text of their own.
        _validator->invalidate();
    }
}

bool InvitationsCodePageContent::canHandleRequest(const Request& request) const {
    return request.type == Request::INVOKE && request.args == shell::InvokeType::INVITATION;
}

// Before open() and after close() there is no field; the link's arguments then stay with the
// invoke manager instead of being cleared unread.
void InvitationsCodePageContent::handleRequest(const Request&) {
    if (!_field)
        return;
    _field->reset();
    // A link's code meets the same limits as a typed one.
    _field->input->setTypedText(G::invokeMgr->getArgs(shell::InvokeType::INVITATION)[kTokenArgument].textOr());
    // Cleared once read, so that a later request does not enter the same code again.
    G::invokeMgr->clearArgs(shell::InvokeType::INVITATION);
}

// Builds the mail from the inside out: the link, then the translated text around it, then the HTML
// page around both. The code and the website are escaped one by one, since escaping the finished
// text would turn the link's own tags into visible characters.
void InvitationsCodePageContent::sendMail() const {
    const std::string code = ownCode();
    const std::string link =
        text::format(R"(<a href="{}://{}">{}</a>)", BuildConfig::schemeURL, linkQuery(code), escapeHtml(code));
    const std::string text = link::LockitUtil::getTextWithParameters(
        G::cnt->getLockit(TextIds::INVITATION_MAIL_BODY), {escapeHtml(BuildConfig::settings().makerWebsite), link});
    const std::string body = text::format(
        R"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0 Transitional//EN"><html lang="en"><body>{}</body></html>)",
        text);
    shell::Common::sendMail({}, G::cnt->getLockit(TextIds::INVITATION_MAIL_SUBJECT), body, true);
}

// A text message is plain text, so the code goes in without HTML escaping.
void InvitationsCodePageContent::sendSms() const {
    extensions::Device::createSMS(
        link::LockitUtil::getTextWithParameters(G::cnt->getLockit(TextIds::INVITATION_SMS), {ownCode()}));
}

// Takes listeners off before the objects go, so no late answer reaches a closed page. The checks
// for null let it run when the page was not opened or the manager is already gone.
void InvitationsCodePageContent::close() {
    if (G::invitationsMgr)
        G::invitationsMgr->onInvitationSendResult.removeOwner(this);
    if (_throbber) {
        _throbber->hide();
        node().removeChild(*_throbber);
    }
    if (_group) {
        _group->onSuccess.removeOwner(this);
        _group->onFailed.removeOwner(this);
        _group->dispose();
    }
    if (_validator)
        _validator->dispose();
    PageContent::close();
    _field = nullptr;
    _validator = nullptr;
    _group = nullptr;
    _apply = nullptr;
    _throbber = nullptr;
}

} // namespace zanderly::ui
