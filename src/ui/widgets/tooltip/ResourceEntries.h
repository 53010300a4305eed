#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zanderly::script {
class Initializer;
}

namespace zanderly::ui {

/// What an action needs or yields, as its tooltip lists it.
struct ResourceEntries {
    struct Entry {
        std::string icon;
        /// Either text may be empty.
        std::string text;
        std::string_view style = "buttons_30";
        std::string bonus;
    };

    /// The amounts held against those needed.
    static ResourceEntries requirementsOf(const script::Initializer& initializer);
    static ResourceEntries rewardsOf(script::Initializer& initializer);

    std::vector<Entry> entries;
    /// From one entry to the next in a row.
    int spacing = 173;
};

} // namespace zanderly::ui
