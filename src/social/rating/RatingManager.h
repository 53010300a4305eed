#pragma once

#include "base/Value.h"

#include <utility>

namespace zanderly::social {

/// When the player is next asked to rate the game, kept in the identity property "rate_us".
class RateData {
public:
    explicit RateData(const Value& raw);

    std::uint32_t lastOccurrence() const { return _lastOccurrence; }
    std::uint32_t occurenceInterval() const { return _occurenceInterval; }
    void setLastOccurrence(std::uint32_t sessions) { _lastOccurrence = sessions; }
    void setOccurenceInterval(std::uint32_t sessions) { _occurenceInterval = sessions; }

    /// Never again once the interval is 0.
    bool isDue(std::uint32_t sessionCount) const;
    Value toValue() const;

private:
    std::uint32_t _lastOccurrence = 0;
    std::uint32_t _occurenceInterval = 1;
};

/// Asks the player to rate the game at a level-up or a finished questline, once a lock has opened and enough sessions
/// have passed since the last time.
class RatingManager : public virtual Object {
public:
    /// Made at the first initialisation, started at each, and let go of with the registry (app/GameSetup.cpp).
    /// Empty outside.
    static const Ref<RatingManager>& current() { return _current; }
    static void setCurrent(Ref<RatingManager> value) { _current = std::move(value); }

    void init();
    void clean();

    /// The player rated: never ask again.
    void rate();
    /// The player postponed: ask one session later than the last time.
    void delay();

    RateData schedule() const;

private:
    void attempt();
    void onPropertyChanged(std::string_view key, const Value&, const Value&);
    void store(const RateData& data);

    static inline Ref<RatingManager> _current;
};

} // namespace zanderly::social
