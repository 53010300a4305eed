/*
 * Turns an exception from the game's start into a message the player can act on, before the game
 * itself can show anything. The factory sorts the error into a storage fault, or gives nothing if
 * it is of another kind, and fixes all names and texts at once. The object then prints them, asks
 * in a dialog and returns the choice; moving the files aside is a separate call left to the
 * caller. Texts come straight from the package's language files, with English words or the error's
 * own as fallback.
 */
#include "sandbox/StartFault.h"

#include "base/Json.h"
#include "base/Text.h"
#include "platform/Folder.h"
#include "platform/desktop/DesktopSystem.h"
#include "platform/desktop/GameDialog.h"
#include "sandbox/server/Accounts.h"
#include "sandbox/server/Database.h"

#include <ctime>
#include <iostream>
#include <map>

namespace zanderly::sandbox {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFallbackLanguage = "en_us";
constexpr int kTitleText = 4760;
constexpr int kTryAgainText = 4738;
constexpr int kMoveAsideText = 4768;
constexpr int kQuitText = 4769;

// Removed has no text of its own and shares the one for Unknown.
int messageOf(StorageFault fault) {
    switch (fault) {
    case StorageFault::Damaged: return 4761;
    case StorageFault::Newer: return 4762;
    case StorageFault::NotAFile: return 4763;
    case StorageFault::ReadOnlyFile: return 4764;
    case StorageFault::ReadOnlyFolder: return 4765;
    case StorageFault::Full: return 4766;
    case StorageFault::Unknown:
    case StorageFault::Removed: break;
    }
    return 4767;
}

std::string_view asideWord(StorageFault fault) {
    switch (fault) {
    case StorageFault::Newer: return "newer";
    case StorageFault::NotAFile: return "aside";
    default: return "damaged";
    }
}

/// The language that the game would speak: the one chosen in its settings, or the system's.
std::string languageOf(const fs::path& storage, const Value& languages) {
    std::string chosen;
    try {
        const platform::Folder folder(storage, platform::Folder::Access::ReadOnly);
        if (folder.exists("options"))
            chosen = text::toLower(json::decode(folder.readText("options"))["language"].textOr());
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): settings that cannot be read leave the system's
    }
    // Both an empty choice and "auto" hand the decision to the system's language.
    if (!chosen.empty() && chosen != "auto")
        return chosen;
    const std::string system = text::toLower(platform::DesktopSystem(false).info().language);
    for (const Value language : languages.items())
        if (language["iso"].contains(system))
            return text::toLower(language["id"].toText());
    return std::string(kFallbackLanguage);
}

/// The numbered texts of the package in the player's language, or in the first one where that has none.
std::map<int, std::string> textsOf(const fs::path& storage, const fs::path& package) {
    std::map<int, std::string> texts;
    try {
        const platform::Folder folder(package, platform::Folder::Access::ReadOnly);
        const Value languages = json::decode(folder.readText("lang/lang.config"));
        std::string file = text::format("lang/Lockit_{}.lockit", text::toUpper(languageOf(storage, languages)));
        if (!folder.exists(file))
            file = text::format("lang/Lockit_{}.lockit", text::toUpper(kFallbackLanguage));
        for (const std::string& line : text::split(folder.readText(file), "\n")) {
            const std::vector<std::string> parts = text::split(line, "#+#");
            // A line such as "4738#+#Try again" becomes texts[4738] = "Try again". Lines with
            // another number of parts are skipped. Digits only, and at most seven of them, keep
            // std::stoi from throwing or overflowing. If a number comes twice, the later line
            // wins.
            if (parts.size() == 2 && !parts[0].empty() &&
                parts[0].find_first_not_of("0123456789") == std::string::npos && parts[0].size() < 8)
                texts[std::stoi(parts[0])] = parts[1];
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a package without texts leaves the error's own
    }
    return texts;
}

/// A path as one word of a shell's command line, whatever letters it holds.
std::string forShell(std::string_view path) {
    std::string quoted = "'";
    // Inside single quotes only the quote itself is special, so it closes the word, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    for (const char letter : path)
        quoted += letter == '\'' ? std::string("'\\''") : std::string(1, letter);
    return quoted + "'";
}

struct FolderFault {
    StorageFault fault;
    fs::path folder;
};

/// What an error from outside the database's opening says, from the game's folders: a write that failed there.
std::optional<FolderFault> faultOfFolders(const fs::path& storage) {
    // The storage folder is looked at before the server's, and the first fault found is the
    // answer.
    for (const fs::path& folder : {storage, storage / "server"}) {
        std::error_code error;
        fs::path existing = folder;
        // A folder not made yet cannot be probed, so its nearest existing parent stands for it;
        // the loop stops at the root at the latest.
        while (!fs::exists(existing, error) && existing.has_relative_path())
            existing = existing.parent_path();
        if (!hasRoom(existing))
            return FolderFault{StorageFault::Full, folder};
        if (!isWritable(existing))
            return FolderFault{StorageFault::ReadOnlyFolder, existing};
    }
    return std::nullopt;
}

/// The library's own words at the end of an error, after what the server was doing.
std::string foundIn(std::string_view what) {
    // Takes what follows the last colon and space: "reading players: disk is full" gives "disk is
    // full". Without one, the whole text is kept.
    const std::size_t colon = what.rfind(": ");
    return std::string(colon == std::string_view::npos ? what : what.substr(colon + 2));
}

std::string stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char written[32];
    std::strftime(written, sizeof(written), "%Y-%m-%d-%H%M%S", &local);
    return written;
}

} // namespace

// A database error is always taken. Any other error counts only if a folder has a fault now and
// the error's text names the storage path; otherwise the result is empty and the caller still has
// the error to handle.
std::optional<StartFault> StartFault::of(const std::exception& error, const fs::path& storage,
                                         const fs::path& package) {
    StartFault fault;
    fault._file = Accounts::databaseFile(storage / "server");
    const std::optional<FolderFault> inFolder = faultOfFolders(storage);
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) {
        fault._fault = database->fault();
        if (!database->file().empty())
            fault._file = database->file();
        // A fault found in the folders refines an unknown one, but never overrules what the
        // database itself determined.
        if (fault._fault == StorageFault::Unknown && inFolder)
            fault._fault = inFolder->fault;
    } else if (inFolder && text::contains(error.what(), storage.string())) {
        fault._fault = inFolder->fault;
    } else {
        return std::nullopt;
    }
    fault._folder =
        fault._fault == StorageFault::ReadOnlyFolder && inFolder ? inFolder->folder : fault._file.parent_path();
    fault._found = foundIn(error.what());
    // The stamp is taken once, so the dialog, the terminal's command and the actual move all use
    // the same name. It lies beside the original, for example with ".damaged-" and the time added.
    fault._aside = fault._file.string() + text::format(".{}-{}", asideWord(fault._fault), stamp());

    const std::map<int, std::string> texts = textsOf(storage, package);
    // When the language file could not be read the map is empty, and every text falls back.
    const auto textOf = [&texts](int number, std::string_view fallback) {
        const auto found = texts.find(number);
        return found == texts.end() ? std::string(fallback) : found->second;
    };
    const fs::path shown = fault._fault == StorageFault::ReadOnlyFolder ? fault._folder : fault._file;
    fault._title = textOf(kTitleText, "Your village cannot be opened");
    fault._message = textOf(messageOf(fault._fault), error.what());
    // The markers stand for the path concerned, the library's own words and the name to move to; a
    // text may leave out any of them.
    for (const auto& [marker, value] :
         {std::pair{"%p{0}", shown.string()}, {"%p{1}", fault._found}, {"%p{2}", fault._aside.string()}})
        fault._message = text::replaceAll(fault._message, marker, value);
    fault._tryAgain = textOf(kTryAgainText, "Try again");
    fault._moveAside = textOf(kMoveAsideText, "Move aside and start again");
    fault._quit = textOf(kQuitText, "Quit");
    return fault;
}

// The other faults lie in the place or the permissions and not in the file's content, so a new
// file there would meet them again.
bool StartFault::mayMoveAside() const {
    return _fault == StorageFault::Damaged || _fault == StorageFault::Newer || _fault == StorageFault::NotAFile ||
           _fault == StorageFault::Unknown;
}

// The order matters, as the first answer becomes the dialog's default. Damaged gives move aside
// and quit, Full gives try again and quit, Unknown gives all three. Quit is always last, so the
// list is never empty.
std::vector<std::pair<StartFault::Choice, std::string>> StartFault::answers() const {
    std::vector<std::pair<Choice, std::string>> answers;
    if (mayMoveAside())
        answers.emplace_back(Choice::MoveAside, _moveAside);
    // A file that will never serve as it stands is not tried again.
    if (!mayMoveAside() || _fault == StorageFault::Unknown)
        answers.emplace_back(Choice::TryAgain, _tryAgain);
    answers.emplace_back(Choice::Quit, _quit);
    return answers;
}

std::string StartFault::terminalText() const {
    std::string told = text::format("{}: {}\n", _title, _message);
    // Adds the library's words only where the message does not already quote them.
    if (!text::contains(_message, _found))
        told += text::format("({})\n", _found);
    if (mayMoveAside())
        told += text::format("Without a window to choose in, move it aside yourself and start again:\n  mv {} {}\n",
                             forShell(_file.string()), forShell(_aside.string()));
    return told;
}

// The terminal is told first, so the explanation is there even if no dialog can be shown.
StartFault::Choice StartFault::tell() const {
    std::cerr << terminalText() << std::flush;
    std::vector<platform::DialogButton> buttons;
    const std::vector<std::pair<Choice, std::string>> choices = answers();
    buttons.reserve(choices.size());
    // A button's id is its position in the list of choices, which is how the reply is mapped back.
    // Return takes the first answer and Escape takes Quit.
    for (std::size_t at = 0; at < choices.size(); ++at)
        buttons.push_back({.id = static_cast<int>(at),
                           .text = choices[at].second,
                           .onReturn = at == 0,
                           .onEscape = choices[at].first == Choice::Quit});
    const std::optional<int> chosen = platform::askBeforeTheGame(_title, _message, buttons);
    // No reply, or a negative one, counts as Quit, so files are never moved without an explicit
    // choice.
    return chosen && *chosen >= 0 ? choices.at(static_cast<std::size_t>(*chosen)).first : Choice::Quit;
}

// The database's write-ahead log and shared-memory files move along under the same new name, since
// the log can hold changes not yet in the main file and must not be left beside a new one.
void StartFault::moveAside() const {
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = _file.string() + suffix;
        std::error_code error;
        // Looks at the entry itself and not at what a link points to, so even a dangling link is
        // moved out of the way. Companions that do not exist are skipped.
        if (!fs::exists(fs::symlink_status(from, error)))
            continue;
        fs::rename(from, _aside.string() + suffix, error);
        if (error)
            throw std::runtime_error(
                text::format("{} cannot be moved aside to {}: {}", from.string(), _aside.string(), error.message()));
    }
    std::cerr << text::format("{} is kept aside as {}; the game starts again with a new village.\n", _file.string(),
                              _aside.string());
}

} // namespace zanderly::sandbox
