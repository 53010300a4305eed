#pragma once

#include "base/Object.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zanderly::ui {
class HudBooks;
}

namespace zanderly::monkey {

/// The row of book tabs, if the HUD has one yet.
Ref<ui::HudBooks> hudBooks();

/// Which screens of the game a monkey has seen: every popup of the factory, every book and each kind of page in it,
/// every element of the HUD, every account form and
/// every chain of the tutorial. What exists is listed from the game itself, so that a screen
/// added later shows as unreached.
class Reach {
public:
    /// Lists what exists, once the first village stands, and what that sample village cannot show. Only a village
    /// that the tutorial leads has its chains.
    void listWhatExists(const std::string& village, bool withTutorial);
    /// Looks at the screen after a move.
    void look();
    /// Counts one more sight of it, and lists it if it was not known.
    void note(const std::string& what);

    /// How often each was seen; what exists and was never seen counts 0.
    std::map<std::string, int> counts() const;
    /// What exists and was never seen, save what the game never opens by itself or opens only in another village.
    std::vector<std::string> unreached() const;
    /// What exists but that no content or control of the game opens, with the reason.
    static const std::map<std::string, std::string>& neverOpened();
    /// What this village cannot show, with the reason.
    const std::map<std::string, std::string>& elsewhere() const { return _elsewhere; }

private:
    void lookAtBook();
    void noteChange(const std::string& kind, const std::string& name, std::string& last);

    std::set<std::string> _existing;
    std::map<std::string, std::string> _elsewhere;
    std::map<std::string, int> _seen;
    std::string _lastPopup;
    std::string _lastBook;
    std::string _lastPages;
    std::set<std::string> _lastShown;
};

} // namespace zanderly::monkey
