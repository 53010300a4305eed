#pragma once

#include "sandbox/server/Database.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zanderly::sandbox {

/// Why the local server could not start on its database, told in the game's own words, in the player's language: on
/// the terminal, and in a window where there is a display. The player can then mend it and try again, or, for a file
/// that will never serve, have the game move it aside, keeping it, and start again with a new village.
class StartFault {
public:
    enum class Choice { TryAgain, MoveAside, Quit };

    /// The fault, if the error is one of the database's file; `storage` is the game's folder, whose options give the
    /// language, and `package` the game's package, whose texts are read.
    static std::optional<StartFault> of(const std::exception& error, const std::filesystem::path& storage,
                                        const std::filesystem::path& package);

    StorageFault fault() const { return _fault; }
    const std::filesystem::path& file() const { return _file; }
    /// Where moving aside would keep the file.
    const std::filesystem::path& aside() const { return _aside; }
    /// Whether moving aside is offered: for a file that cannot serve as it stands, not for one that only wants room or
    /// a right to write.
    bool mayMoveAside() const;

    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }
    /// The answers of the window, in their order.
    std::vector<std::pair<Choice, std::string>> answers() const;
    /// What the terminal says: the message, what the library found, and what to do without a window.
    std::string terminalText() const;

    /// Says it on the terminal and, where there is a display, asks in a window. Quit where nobody can answer.
    Choice tell() const;
    /// Moves the file aside with its journals, keeping them.
    void moveAside() const;

private:
    StartFault() = default;

    StorageFault _fault = StorageFault::Unknown;
    std::filesystem::path _file;
    std::filesystem::path _aside;
    std::filesystem::path _folder;
    std::string _found;
    std::string _title;
    std::string _message;
    std::string _tryAgain;
    std::string _moveAside;
    std::string _quit;
};

} // namespace zanderly::sandbox
