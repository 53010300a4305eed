#pragma once

#include "base/Value.h"

// What an install does to fresh tables before anyone reads them.
namespace zanderly::link {

class Content;

/// Sorts in place the tables whose order the screens show.
void sortTables(const Content& content);

/// A new list of the shop's tabs without those that only an editor sees.
Value withoutEditorTabs(const Value& shopTabs);

} // namespace zanderly::link
