/*
 * Runs a weekly contest in which a village scores by the animals it saves after the week's start,
 * against rivals whose points are computed and never stored. Both a stored snapshot (`merge`) and
 * a question from the client (`answer`) go through `closeWeek`, which pays the week on record once
 * it is over and then records the current one. That record, a week number and a base count, lies
 * inside the village itself, so a caller has to save the village afterwards. Unlocked articles are
 * kept in the village too, and `merge` carries both over when a snapshot replaces it.
 */
#include "sandbox/server/Rankings.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "sandbox/server/Ledger.h"
#include "sandbox/server/Routes.h"

#include <algorithm>
#include <cmath>

namespace zanderly::sandbox::Rankings {
namespace {

constexpr std::string_view kUnlocked = "unlocked_articles";
/// The server's own bookkeeping in a stored village, which the client never sees.
constexpr std::string_view kKept = "server_ranking";
constexpr double kDefaultWeek = 3600;

Value config(const Value& settings) {
    // Settings without a ranking section read as an empty record, so callers can index the result
    // without asking first.
    const Value found = settings["animal_rankings"];
    return found.isRecord() ? found : Value::record();
}

double weekLength(const Value& settings) {
    // The length is a divisor in `weekOf` and `answer`, so zero, negative and non-numeric settings
    // give way to the default.
    const double seconds = config(settings)["week_seconds"].toNumber();
    return std::isnan(seconds) || seconds <= 0 ? kDefaultWeek : seconds;
}

std::int64_t weekOf(const Value& settings, double now) {
    // With weeks of 3600 seconds, a time of 7300 falls in week 2, which runs from 7200 up to but
    // not including 10800.
    return static_cast<std::int64_t>(std::floor(now / weekLength(settings)));
}

/// The ranking of a week: the weeks take turns through the list.
Value rankingOf(const Value& settings, std::int64_t week) {
    const Value weeks = config(settings)["weeks"];
    if (weeks.empty())
        return Value::record();
    const auto count = static_cast<std::int64_t>(weeks.size());
    // The remainder of a negative week is negative in C++, so the count is added before a second
    // remainder: of three rankings, week -1 takes 2 and week 7 takes 1.
    return weeks[static_cast<std::size_t>(((week % count) + count) % count)];
}

/// Animals of the ranking's kinds that the village has brought to its shelters.
double savedOf(const Value& village, const Value& ranking) {
    double saved = 0;
    // Each entry is a pair of animal and count. The sum covers the village's whole life; callers
    // subtract a base to get one week's share.
    for (const Value pair : village["statistics"]["animals_saved"].items()) {
        if (ranking["animals"].contains(pair[0]))
            saved += pair[1].toNumber();
    }
    // A single count that is no number turns the whole sum into NaN, which then counts as nothing
    // saved.
    return std::isnan(saved) ? 0 : saved;
}

/// The rivals' points for the week, the same at every asking, growing as the week goes on.
double rivalPoints(std::int64_t week, std::size_t index, double progress) {
    // Unsigned arithmetic wraps the same way everywhere, so week and index alone fix the seed and
    // no score has to be stored.
    std::uint32_t seed = 2'166'136'261U ^ static_cast<std::uint32_t>(week * 7919 + static_cast<std::int64_t>(index));
    seed = seed * 1'103'515'245U + 12'345U;
    // A rival's full score lies between 1 and 40. At half the week, a full score of 7 shows as 3;
    // the lower clamp shows a tenth from the start, so 40 begins at 4.
    const double full = static_cast<double>((seed >> 8) % 40U) + 1;
    return std::floor(full * std::clamp(progress, 0.1, 1.0));
}

Value kept(const Value& village) {
    const Value record = village[kKept];
    return record.isRecord() ? record : Value::record();
}

/// The ranking's entries: the sample players under their identities, and the player when it has scored.
Value entriesOf(Accounts& accounts, const Value& settings, std::int64_t week, double progress,
                const std::string& playerId, double points) {
    Value entries = Value::list();
    std::size_t index = 0;
    for (const Value rival : settings["sample_players"].items()) {
        const std::optional<std::int64_t> account = accounts.accountOfSample(rival["id"].textOr());
        // The index advances for a rival without an account too, so that the scores of those after
        // it do not shift.
        const double score = rivalPoints(week, index++, progress);
        if (account)
            entries.push(Value::record({{"player_id", accounts.identityOf(*account)}, {"ranking_points", score}}));
    }
    if (points > 0)
        entries.push(Value::record({{"player_id", playerId}, {"ranking_points", points}}));
    return entries;
}

int placeAmong(const Value& entries, const std::string& playerId) {
    std::vector<std::pair<double, bool>> scores;
    for (const Value entry : entries.items())
        scores.emplace_back(entry["ranking_points"].toNumber(), entry["player_id"].toText() == playerId);
    // The player's entry comes last from `entriesOf`, and the stable sort leaves it behind rivals
    // with equal points: against 12, 9 and 9, a player with 9 is fourth. Place 0 means that the
    // player has no entry.
    std::ranges::stable_sort(scores, std::greater<>(), &std::pair<double, bool>::first);
    const auto found = std::ranges::find_if(scores, [](const auto& score) { return score.second; });
    return found == scores.end() ? 0 : static_cast<int>(found - scores.begin()) + 1;
}

Value prizeOf(const Value& settings, const Value& rankingId, int place) {
    // Both ends of a row's range belong to it, and the first matching row wins. A place outside
    // the rows earns an empty list.
    for (const Value row : config(settings)["rewards"].items()) {
        if (looseEquals(row["ranking_id"], rankingId) && row["start_place"].toNumber() <= place &&
            row["end_place"].toNumber() >= place)
            return row["reward"];
    }
    return Value::list();
}

// Finds the child of that tag, or creates it and hangs it into the tree before returning it, so
// that what the caller sets on the result shows in the whole tree.
Value child(const Value& node, std::string_view tag) {
    Value children = node["children"];
    if (!children.isRecord()) {
        children = Value::record();
        node.set("children", children);
    }
    Value found = children[tag];
    if (!found.isRecord()) {
        found = Value::record({{"virtual", true},
                               {"params", Value::record()},
                               {"rewards", Value::list()},
                               {"children", Value::record()}});
        children.set(tag, found);
    }
    return found;
}

/// Closes the week that the village last took part in, if it has ended, and starts keeping the current one.
/// Answers the alert tree to push when the player gets a result. The prize is an entry of the ledger, granted in the
/// transaction that closes the week, so that a snapshot that lost its node does not lose it.
Value closeWeek(Accounts& accounts, const Value& village, const std::string& playerId, const std::string& villageId,
                const Value& settings, double now) {
    const std::int64_t week = weekOf(settings, now);
    const Value record = kept(village);
    Value alerts;
    // A village without a recorded week has nothing to close. After a longer absence only the
    // recorded week is closed, with everything saved since: a record of week 10 met in week 13
    // pays once, for week 10.
    if (record["week"].isNumber() && static_cast<std::int64_t>(record["week"].toNumber()) < week) {
        const auto ended = static_cast<std::int64_t>(record["week"].toNumber());
        const Value ranking = rankingOf(settings, ended);
        // With a base of 40 and 47 animals now, the week brought 7 points.
        const double points = savedOf(village, ranking) - record["base"].toNumber();
        if (points > 0) {
            // A progress of 1 gives the rivals their full scores, as the week is over.
            const Value entries = entriesOf(accounts, settings, ended, 1, playerId, points);
            const int place = placeAmong(entries, playerId);
            alerts = village["alerts"].isRecord() ? village["alerts"].clone() : Value::record();
            const Value node = child(child(child(alerts, "shelters"), "rankings"), "rewards");
            node.set("virtual", false);
            node.set("params", Value::record({{"ranking_type", ranking["ranking_id"]}, {"ranking_place", place}}));
            node.set("rewards", prizeOf(settings, ranking["ranking_id"], place).clone());
            village.set("alerts", alerts);
            Ledger(accounts.database()).grantPrize(villageId, ranking["ranking_id"].toText(), node, now);
        }
    }
    // Has to follow the closing, which still needs the old base. The test is for a different week,
    // not a later one: if the clock went back, the record starts afresh without a prize.
    if (!record["week"].isNumber() || static_cast<std::int64_t>(record["week"].toNumber()) != week) {
        village.set(kKept, Value::record({{"week", static_cast<double>(week)},
                                          {"base", savedOf(village, rankingOf(settings, week))}}));
    }
    return alerts;
}

/// "ranking"/"get_info": the ranking asked for, after closing a week that has ended.
void answer(Exchange& exchange) {
    const std::string type = exchange.data["ranking_type"].textOr();
    const Value village = exchange.village();
    const Value alerts = closeWeek(exchange.accounts, village, exchange.session.device, exchange.session.village,
                                   exchange.settings, exchange.now);
    // Saved even without a result, since a newly begun week has changed the record.
    exchange.accounts.saveVillage(exchange.session.village, json::encode(village));
    if (alerts.isRecord())
        exchange.reply("alerts_update", DailyChains::of(exchange).treeWith(exchange.session.village, alerts));

    const std::int64_t week = weekOf(exchange.settings, exchange.now);
    const double length = weekLength(exchange.settings);
    const Value ranking = rankingOf(exchange.settings, week);
    // With weeks of 3600 seconds, a time of 9000 is in week 2 at progress 0.5, and the event ends
    // at 10800.
    const double progress = (exchange.now - static_cast<double>(week) * length) / length;
    const Value record = kept(village);
    // The global ranking counts all that was ever saved, with no base taken off.
    const double points = type == "global"
                              ? savedOf(village, Value::record({{"animals", config(exchange.settings)["all_animals"]}}))
                              : savedOf(village, ranking) - record["base"].toNumber();
    // The fixed week -1 keeps the rivals' global scores the same from week to week.
    const Value entries = entriesOf(exchange.accounts, exchange.settings, type == "global" ? -1 : week,
                                    type == "global" ? 1 : progress, exchange.session.device, points);
    exchange.reply("animal_ranking_info",
                   Value::list({Value::list({"ranking_type", type}), Value::list({"ranking", entries}),
                                Value::list({"ranking_id", ranking["ranking_id"]}),
                                Value::list({"event_end", static_cast<double>(week + 1) * length})}));
}

/// "animal_article"/"unlock": keeps the article among the player's unlocked ones.
void unlockArticle(Exchange& exchange) {
    const Value article = exchange.data["article_id"];
    if (!article.isText() || article.text().empty())
        return;
    if (article.text().size() > kLongestContentId)
        throw Refusal("No article has so long an id");
    const Value village = exchange.village();
    Value unlocked = village["properties"][kUnlocked];
    if (!unlocked.isList()) {
        unlocked = Value::list();
        if (village["properties"].isRecord())
            village["properties"].set(kUnlocked, unlocked);
    }
    // The bound holds only for a new article; one already in a full list passes and changes
    // nothing.
    if (!unlocked.contains(article) && unlocked.size() >= kMostKeptIds)
        throw Refusal("No content has so many articles");
    if (!unlocked.contains(article))
        unlocked.push(article);
    exchange.accounts.saveVillage(exchange.session.village, json::encode(village));
}

constexpr Route kRoutes[] = {
    {"ranking", "get_info", answer},
    {"animal_article", "unlock", unlockArticle},
};

} // namespace

Value merge(Accounts& accounts, const Value& stored, const Value& incoming, const std::string& playerId,
            const std::string& villageId, const Value& settings, double now, Value& alerts) {
    if (!incoming.isRecord())
        return incoming;
    if (stored.isRecord()) {
        // A snapshot carries the client's copy of the articles from its start: the server's list holds the later ones.
        const Value kept = stored["properties"][kUnlocked];
        if (kept.isList() && incoming["properties"].isRecord()) {
            Value merged = incoming["properties"][kUnlocked];
            // The client's articles come first and the missing stored ones follow: [a, b] with a
            // stored [b, c] becomes [a, b, c].
            merged = merged.isList() ? merged.shallowCopy() : Value::list();
            for (const Value article : kept.items()) {
                if (!merged.contains(article))
                    merged.push(article);
            }
            incoming["properties"].set(kUnlocked, merged);
        }
        // Has to come before `closeWeek`, which reads the record from the incoming snapshot:
        // without it, the ended week would go unpaid and a new base be taken.
        if (stored[kKept].isRecord())
            incoming.set(kKept, stored[kKept]);
    }
    alerts = closeWeek(accounts, incoming, playerId, villageId, settings, now);
    return incoming;
}

} // namespace zanderly::sandbox::Rankings

namespace zanderly::sandbox {

// The table lives as long as the program, so the span stays valid.
std::span<const Route> rankingRoutes() {
    return Rankings::kRoutes;
}

} // namespace zanderly::sandbox
