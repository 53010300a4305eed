/*
 * Names the requirement types as compile-time constants, and lists them once more in an array for
 * code that has to go through them.
 */
#pragma once

#include <array>
#include <string_view>

namespace zanderly::quests {

/// The kinds of requirement that content writes. Only names: nothing tests a requirement against them, and of these
/// the questlines announce "quests_started" and "quests_finished" themselves.
struct RequirementType {
    static constexpr std::string_view EXPR = "expr";
    static constexpr std::string_view OBJECT = "object";
    static constexpr std::string_view PLACE = "place";
    static constexpr std::string_view PROPERTIES = "properties";
    static constexpr std::string_view MOVE_OBJECT = "move_object";
    static constexpr std::string_view UNLOCK_EXPANSION = "unlock_expansion";
    static constexpr std::string_view GET_RESOURCE = "get_resource";
    // Not the tag that `RequirementSpend` goes by, which is "spend": a row of this type gets the
    // ordinary counting listener.
    static constexpr std::string_view SPEND_RESOURCE = "spend_resource";
    static constexpr std::string_view QUESTS_FINISHED = "quests_finished";
    static constexpr std::string_view QUESTS_STARTED = "quests_started";
    static constexpr std::string_view OPEN_URL = "open_url";
    static constexpr std::string_view BOOST_BUILDING = "boost_building";
    static constexpr std::string_view REVIVE_CROP = "revive_crop";
    static constexpr std::string_view FERTILIZE_CROP = "fertilize_crop";

    // Repeats the names above by hand, so a new constant has to be added here as well. The length
    // is deduced from the entries, now 14, which must all be string views.
    static constexpr std::array ALL{
        EXPR,           OBJECT,          PLACE,          PROPERTIES, MOVE_OBJECT,    UNLOCK_EXPANSION, GET_RESOURCE,
        SPEND_RESOURCE, QUESTS_FINISHED, QUESTS_STARTED, OPEN_URL,   BOOST_BUILDING, REVIVE_CROP,      FERTILIZE_CROP};
};

} // namespace zanderly::quests
