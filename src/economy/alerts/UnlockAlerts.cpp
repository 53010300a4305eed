/*
 * Watches the locks of shop objects and shelters that are still closed once the village is
 * initialized. The first change of a lock uses up its watch and, if the alert is wanted at that
 * moment, registers it with the alerts manager, which also reports it to the server. Shop objects
 * are judged against the limits and placed objects of their category, while shelters are always
 * wanted.
 */
#include "economy/alerts/UnlockAlerts.h"

#include "economy/AnimalShelters.h"
#include "economy/alerts/AlertsManager.h"
#include "interaction/locks/LockManager.h"
#include "link/Content.h"
#include "script/uris/Uris.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/T.h"
#include "world/village/VillageManager.h"

namespace zanderly::economy {
namespace {

namespace AlertEnum = shell::AlertEnum;

// A row without a lock counts as open, so it is never watched.
bool isOpen(const Value& shopObject) {
    return !shopObject["lock"].truthy() || G::unlockMgr->isUnlocked(shopObject["lock"]);
}

/// A shop object is news to a player who has built all that its category offered before it, and has room for more.
bool isNews(const Value& shopObject) {
    std::int64_t earlierLimit = 0;
    std::int64_t openLimit = 0;
    std::int64_t placed = 0;
    for (const Value row : G::cnt->getTable(T::SHOP_OBJECTS).items()) {
        if (!looseEquals(row["category"], shopObject["category"]))
            continue;
        // Locked rows count here too, but add nothing to openLimit or placed.
        if (row["priority"].toNumber() < shopObject["priority"].toNumber())
            earlierLimit += row["limit"].toInt32();
        if (isOpen(row)) {
            openLimit += row["limit"].toInt32();
            placed +=
                std::ssize(G::uris->persistingAt({"object", T::SHOP_OBJECTS, row["id"].toText()}).items("object"));
        }
    }
    // With open rows of priority 1, limit 2, and priority 2, limit 3, the second is news while 2
    // to 4 objects are placed: fewer leave the first unfinished, and 5 fill the category.
    return placed >= earlierLimit && placed < openLimit;
}

} // namespace

void UnlockAlerts::constructed() {
    Object::constructed();
    if (G::village->initialized())
        start();
    else
        G::villageInited.addOnce(this, &UnlockAlerts::start);
}

void UnlockAlerts::start() {
    for (const Value row : G::cnt->getTable(T::SHOP_OBJECTS).items())
        watchShopObject(row);
    for (const Value row : G::cnt->getTable(T::OBJECT_CONSTRUCTIONS).items())
        watchShelter(row);
}

void UnlockAlerts::watchShopObject(const Value& row) {
    if (!isOpen(row))
        watch(row["lock"], {AlertEnum::CONSTRUCTIONS, row["tab"].toText(), row["category"].toText()},
              [row] { return isNews(row); });
}

void UnlockAlerts::watchShelter(const Value& construction) {
    const Value book = construction["visual"]["book"];
    if (!book.truthy())
        return;
    const Value row = G::shelters->getShopObject(construction["id"]);
    if (!isOpen(row))
        watch(row["lock"], {AlertEnum::SHELTERS, book["category"].toText(), AlertEnum::OBJECTS, row["id"].toText()},
              [] { return true; });
}

void UnlockAlerts::watch(const Value& lock, AlertPath path, std::function<bool()> wanted) {
    G::unlockMgr->callWhenLockChange(lock, this, [path, wanted, spent = false]() mutable {
        // The exchange comes first, so a first change that finds the alert unwanted spends the
        // watch as well.
        if (!std::exchange(spent, true) && wanted())
            G::alertsMgr->registerAndNotify(path);
    });
}

} // namespace zanderly::economy
