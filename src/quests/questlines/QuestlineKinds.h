#pragma once

#include "base/Object.h"
#include "base/Value.h"

namespace zanderly::quests {

class Questline;

/// A kind of questline: a value of the `type` of a "questlines" row. Every kind stands in one table, which the factory
/// and the quest manager read.
struct QuestlineKind {
    std::string_view type;
    /// Makes a questline of the kind from its row; none for a kind that the content may name but the game does not
    /// build, which is reported where a row of it would start.
    Ref<Questline> (*make)(const Value& row);
    /// Whether the quest manager starts it by itself once its locks open; a giver or a day starts the others.
    bool startsByLocks;
};

/// The kind of a `type`, or none.
const QuestlineKind* questlineKind(const Value& type);

} // namespace zanderly::quests
