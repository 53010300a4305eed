#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

namespace zanderly::platform {
struct CloseRequest;
struct StatusEvent;
} // namespace zanderly::platform

namespace zanderly::sandbox {

class LocalServer;

/// Keeps the local server's copy of the village up to date, from the game's thread and between turns: soon after each
/// message and each purchase credited, before a reload, and at exit. Make it once the game has been launched.
///
/// Each snapshot tells the server which of its credits it holds, in the same transaction: the chains' days of the alert
/// tree that the game took in last, and the orders credited since the snapshot before. What it does not hold waits, and
/// a later start hands it over.
///
/// While the server cannot store what was played, as on a full disk, the player who closes the game is asked first:
/// quitting then would lose it. Asked by a signal, it says on the terminal what would be lost, and ends by itself once
/// all is stored. What the server's damaged files came to is told on the screen, as it is heard.
class VillageKeeper : public virtual Object {
public:
    explicit VillageKeeper(LocalServer& server) : _server(server) {}
    ~VillageKeeper() override;

    /// Takes a snapshot now, if the player's own village stands.
    void save();

private:
    void constructed() override;
    void saveIfHeard();
    void tellMishaps();
    void writeBackTheGamesFiles();
    void keepBeforeClosing(platform::CloseRequest& request);
    void noteCredited(const platform::StatusEvent& event);
    void tellWhatIsLost() const;
    void askBeforeClosing();
    void saveThenQuit();

    LocalServer& _server;
    std::uint64_t _savedAtRequest = 0;
    std::int64_t _nextSaveAt = 0;
    bool _askingToClose = false;
    /// The orders that the game has credited since the last snapshot.
    std::vector<std::string> _credited;
    bool _retrying = false;
};

} // namespace zanderly::sandbox
