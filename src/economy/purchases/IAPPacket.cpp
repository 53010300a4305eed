/*
 * Turns a store product into something that can be charged. Whether the store has described the
 * product decides the path: with store data, the charge goes to the purchase queue of `G::iapMgr`;
 * without it, the player gets a dialog about store accounts and nothing is queued.
 */
#include "economy/purchases/IAPPacket.h"

#include "economy/purchases/IAPManager.h"
#include "extensions/Device.h"
#include "link/Content.h"
#include "shell/G.h"
#include "shell/NativeDialogManager.h"
#include "shell/TextIds.h"

namespace zanderly::economy {
namespace {

void offerAccount() {
    const std::string addAccount = G::cnt->getLockit(TextIds::SETTINGS);
    G::dialogMgr->addDialog({.title = G::cnt->getLockit(TextIds::NO_STORE_ACCOUNT),
                             .message = G::cnt->getLockit(TextIds::NO_STORE_ACCOUNT_MESSAGE),
                             .buttons = {addAccount, G::cnt->getLockit(TextIds::OK)},
                             .callback = [addAccount](const std::string& chosen) {
                                 // The dialog reports the chosen button by its text, so the label
                                 // is captured and compared; the other button does nothing here.
                                 if (chosen == addAccount)
                                     extensions::Device::addAccount();
                             }});
}

} // namespace

IAPPacket::IAPPacket(Value packetData, std::string itemTable, std::string itemId)
    : _packetData(std::move(packetData)), _itemTable(std::move(itemTable)), _itemId(std::move(itemId)) {}

void IAPPacket::charge(std::string_view, Callback callback) {
    // Without store data the charge ends here, and `callback` is not run.
    if (_storeData.isNullish()) {
        offerAccount();
        return;
    }
    G::iapMgr->showPurchaseDialog(*this, _itemTable, _itemId, std::move(callback));
}

std::string IAPPacket::getLabel() {
    // The emptiness check comes first, so the price is read only from a description that has
    // arrived.
    return _storeData.isNullish() ? std::string() : _storeData["priceText"].textOr();
}

} // namespace zanderly::economy
