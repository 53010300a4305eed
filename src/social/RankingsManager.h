#pragma once

#include "base/Signal.h"
#include "base/Value.h"

#include <map>
#include <string>

namespace zanderly::social {

/// Asks the server for the players' rankings by type ("current" is the week's animal ranking, "global" the standing
/// of all time), numbers their places and hands each answer to whoever listens for its type. Answers are not matched
/// to requests: every view of a type hears every answer of it.
class RankingsManager final : public virtual Object {
public:
    static constexpr std::string_view CURRENT = "current";
    static constexpr std::string_view GLOBAL = "global";

    /// Fires with the ranking data of its type. Made on first use and kept.
    Signal<const Value&>& signal(std::string_view rankingType);

    template <class Owner, class Callback>
    void registerListener(std::string_view rankingType, Owner* owner, Callback callback) {
        signal(rankingType).add(owner, std::move(callback));
    }
    void unregisterListener(std::string_view rankingType, const Object* owner) {
        signal(rankingType).removeOwner(owner);
    }

    /// Sends the request; the answer comes to the type's listeners.
    void request(std::string_view rankingType);
    /// Sends the request and registers the listener for the type, where it stays for later answers too.
    template <class Owner, class Callback>
    void request(std::string_view rankingType, Owner* owner, Callback callback) {
        registerListener(rankingType, owner, std::move(callback));
        request(rankingType);
    }
    /// Sorts the ranking by points, numbers the places, finds the player and tells the listeners. The server's
    /// "animal_ranking_info" brings it as a list of [key, value] pairs.
    void handleResponse(const Value& data);

    /// The reward rows of the ranking, in table order, that start at or after `firstPlace` and end at or before
    /// `lastPlace`; -1 leaves a bound open.
    static Value getRewards(const Value& rankingId, int firstPlace = -1, int lastPlace = -1);
    /// The reward of the first row that starts at the place, or an empty list.
    static Value getRewardsForPlace(int place, const Value& rows);

private:
    void constructed() override;
    void onRankingInfo(const Value& pairs);

    std::map<std::string, Signal<const Value&>, std::less<>> _signals;
};

} // namespace zanderly::social
