/*
 * Puts a ranking answer in order and passes it to the listeners of its type. onRankingInfo makes a
 * record of the server's pairs, and handleResponse rewrites that record in place before it is
 * dispatched, so listeners see sorted entries with their places. Signals are made on demand, which
 * lets a listener register before any answer has come. The reward lookups stand apart from this
 * and work on content rows.
 */
#include "social/RankingsManager.h"

#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "link/session/Dispatcher.h"
#include "link/session/Reply.h"
#include "shell/Common.h"
#include "shell/Config.h"
#include "shell/G.h"
#include "shell/T.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zanderly::social {

namespace {

/// Points that are no number rank last, so that the order stays definite.
double pointsOf(const Value& entry) {
    const double points = entry["ranking_points"].toNumber();
    return std::isnan(points) ? -std::numeric_limits<double>::infinity() : points;
}

const link::Reply kRankingInfo{"animal_ranking_info"};

} // namespace

void RankingsManager::constructed() {
    Object::constructed();
    G::dispatcher->responseMgr.registerListener(this, kRankingInfo, &RankingsManager::onRankingInfo);
}

void RankingsManager::onRankingInfo(const Value& pairs) {
    handleResponse(shell::Common::arrayToDict(pairs, 0, 1));
}

Signal<const Value&>& RankingsManager::signal(std::string_view rankingType) {
    const auto found = _signals.find(rankingType);
    if (found != _signals.end())
        return found->second;
    // Elements of a std::map stay where they are when others are added, so the returned reference
    // remains valid.
    return _signals.try_emplace(std::string(rankingType)).first->second;
}

void RankingsManager::request(std::string_view rankingType) {
    G::c2s->ranking_get_info(rankingType);
}

void RankingsManager::handleResponse(const Value& data) {
    if (!data.isRecord())
        return;
    Value ranking = data["ranking"];
    // Listeners can count on a list under this key, even if the answer had none.
    if (!ranking.isList()) {
        ranking = Value::list();
        data.set("ranking", ranking);
    }
    std::vector<Value> entries;
    for (const Value entry : ranking.items()) {
        if (entry.isRecord())
            entries.push_back(entry);
    }
    // The sort is stable, so equal points keep the order of the answer. Points 5, 9 and 5 become
    // 9, 5 and 5 with places 1, 2 and 3; ties do not share a place.
    std::ranges::stable_sort(entries, std::greater<>(), pointsOf);
    ranking.clear();
    const std::string player = G::cfg->getPlayerId();
    // Values that came with the answer must go, because the loop takes an existing place to mean
    // that the player has been found.
    data.erase("player_place");
    data.erase("player_points");
    int place = 0;
    for (const Value& entry : entries) {
        entry.set("ranking_place", ++place);
        ranking.push(entry);
        // The first match wins, which is the player's best place. If the player is not listed,
        // both keys stay absent.
        if (!data.has("player_place") && !player.empty() && entry["player_id"].toText() == player) {
            data.set("player_place", place);
            data.set("player_points", entry["ranking_points"]);
        }
    }
    signal(data["ranking_type"].toText()).dispatch(data);
}

Value RankingsManager::getRewards(const Value& rankingId, int firstPlace, int lastPlace) {
    Value rows = Value::list();
    for (const Value row : G::cnt->getTable(T::ANIMAL_RANKING_REWARDS).items()) {
        if (!looseEquals(row["ranking_id"], rankingId))
            continue;
        // A row must lie wholly within the bounds: 2 and 10 keep a row for places 3 to 10, but
        // drop 1 to 3 and 8 to 20.
        if (firstPlace != -1 && row["start_place"].toNumber() < firstPlace)
            continue;
        if (lastPlace != -1 && row["end_place"].toNumber() > lastPlace)
            continue;
        rows.push(row);
    }
    return rows;
}

Value RankingsManager::getRewardsForPlace(int place, const Value& rows) {
    for (const Value row : rows.items()) {
        // Only the start counts: with rows for 1 to 1 and 2 to 5, place 2 finds the second row and
        // place 4 finds none.
        if (row["start_place"].toNumber() == place)
            return row["reward"];
    }
    return Value::list();
}

} // namespace zanderly::social
