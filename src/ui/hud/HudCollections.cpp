/*
 * Turns each announced drop of rewards into popups that show finds arriving in their collections.
 * `initialize` reads the collections table into a map from element to collection and registers
 * each element's id as a drop destination. After that, one event bus listener drives everything: a
 * drop is grouped by `summarise`, and each group opens a popup. A reload takes the listener off
 * and puts it back, while the map stays.
 */
#include "ui/hud/HudCollections.h"

#include "link/Content.h"
#include "script/properties/PlayerProperties.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/events/WorldEvents.h"
#include "ui/popups/PopupEnum.h"
#include "ui/popups/PopupManager.h"

namespace zanderly::ui {

using shell::RewardsEvent;

void HudCollections::initialize() {
    for (const Value row : G::cnt->getTable(T::COLLECTIONS).items()) {
        for (const Value element : row["elements"].items()) {
            _collectionOf.insert_or_assign(element.toText(), row["id"].toText());
            addDropDestination(element.toText(), {});
        }
    }
    listen();
}

void HudCollections::cleanBeforeReload() {
    G::eventBus->removeEventListeners(this);
    removeAllChildren(true);
}

void HudCollections::reinitAfterReload() {
    listen();
}

void HudCollections::listen() {
    G::eventBus->addEventListener(RewardsEvent::REWARDS_DROPPED, this, &HudCollections::onRewardsDropped);
}

// Several rewards of one element add up in one record. Say the player had 5 and the drop brings 2
// and then 1: uncredited, the property still reads 5 and the record ends as {old 5, current 3}.
// Credited, it already reads 8, and each reward is taken off again: 8, 6, 5.
Value HudCollections::summarise(const Value& rewards, bool credited) const {
    Value summaries = Value::record();
    for (const Value reward : rewards.items()) {
        const std::string element = reward[0].toText();
        const auto collection = _collectionOf.find(element);
        if (collection == _collectionOf.end())
            continue;
        if (!summaries.has(collection->second))
            summaries.set(collection->second, Value::record());
        const Value summary = summaries[collection->second];
        if (!summary.has(element))
            summary.set(element, Value::record({{"old", G::property->getValue(element).toNumber()}, {"current", 0}}));
        const Value record = summary[element];
        record.set("current", record["current"].toNumber() + reward[1].toNumber());
        // Rewards that are only shown were added before the drop was announced.
        if (credited)
            record.set("old", record["old"].toNumber() - reward[1].toNumber());
    }
    return summaries;
}

void HudCollections::onRewardsDropped(const RewardsEvent& event) {
    const Value summaries = summarise(event.getRewards(), event.isCredited());
    // A drop without any find of a collection leaves no summaries, so nothing opens.
    for (const auto& [collection, summary] : summaries.fields())
        G::popwMgr->addPopup(PopupEnum::COLLECTION_DROP_POPUP, collection, summary);
}

} // namespace zanderly::ui
