/*
 * Opens the native dialogs along one path. Each show() gathers its fields into a record, lets the
 * caller's parameters replace it, and passes the result to showDialog, which flattens it, queues
 * the request and routes the answer to the callback. The three answer codes are shared by all the
 * dialogs, so a code alone does not tell which dialog was answered; that rests on the requests
 * taking turns in the one queue.
 */
#include "extensions/facebook/Dialogs.h"

#include "base/Json.h"
#include "base/Text.h"
#include "extensions/facebook/Facebook.h"

namespace zanderly::extensions {
namespace {

constexpr std::string_view kSuccess = "FBE_DIALOG_SUCCESS";
constexpr std::string_view kCancel = "FBE_DIALOG_CANCEL";
constexpr std::string_view kError = "FBE_DIALOG_ERROR";

void showDialog(std::string type, const Value& parameters, Ref<IDialogCallback> callback) {
    // The flattened record is a single argument: {"to": "5", "data": ""} goes out as one list,
    // ["to", "5"], inside the argument list.
    AsyncRequest request{.function = std::move(type),
                         .arguments = Value::list({Facebook::objectToArray(parameters)}),
                         .answerCodes = {kSuccess, kCancel, kError}};
    // A dialog without a callback is still queued with its answer codes; only the handler is left
    // unset, as it would have nothing to call.
    if (callback) {
        // The handler keeps its own reference to the callback and nothing of the dialog, which may
        // be a temporary that is gone before the answer comes.
        request.handleResponse = [callback](const platform::StatusEvent& answer) {
            if (answer.code == kSuccess)
                callback->onComplete(json::decode(answer.level));
            else if (answer.code == kCancel)
                callback->onCancel();
            else
                callback->onError(json::decode(answer.level)["error"].textOr());
        };
    }
    Facebook::execute(std::move(request));
}

} // namespace

void GameRequestDialog::show(Ref<IDialogCallback> callback, const Value& parameters) const {
    // Lists travel as one text, so recipients "1" and "2" become "1,2".
    const Value own = Value::record({{"message", message},
                                     {"to", to},
                                     {"recipients", text::join(recipients, ",")},
                                     {"action_type", actionType},
                                     {"object_id", objectId},
                                     {"filters", filters},
                                     {"suggestions", text::join(suggestions, ",")},
                                     {"data", data},
                                     {"title", title}});
    showDialog("gameRequestDialog", parameters.orElse(own), std::move(callback));
}

void ShareLinkDialog::show(Ref<IDialogCallback> callback, const Value& parameters) const {
    const Value own = Value::record({{"content_url", contentUrl},
                                     {"people_ids", text::join(peopleIds, ",")},
                                     {"place_id", placeId},
                                     {"ref", ref},
                                     {"share_hashtag", shareHashtag},
                                     {"content_description", contentDescription},
                                     {"content_title", contentTitle},
                                     {"image_url", imageUrl},
                                     {"quote", quote}});
    showDialog("shareLinkDialog", parameters.orElse(own), std::move(callback));
}

void AppInviteDialog::show(Ref<IDialogCallback> callback, const Value& parameters) const {
    const Value own = Value::record({{"app_link_url", appLinkUrl},
                                     {"preview_image_url", previewImageUrl},
                                     {"promotion_text", promotionText},
                                     {"promotion_code", promotionCode}});
    // With no parameters and every field empty the flattened list is empty, yet the dialog is
    // requested all the same.
    showDialog("appInviteDialog", parameters.orElse(own), std::move(callback));
}

} // namespace zanderly::extensions
