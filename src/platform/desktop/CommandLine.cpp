/*
 * Turns a program's arguments into `DesktopOptions` by means of the CLI11 library. The constructor
 * works out default folders, then registers the shared options, bound to fields of `_options`. A
 * program adds its own options before it calls `parse`, which writes the values through those
 * bindings, so the options are settled only once `parse` has answered true.
 */
#include "platform/desktop/CommandLine.h"

#include "base/Text.h"

#include <CLI/CLI.hpp>

#include <charconv>

#include <pwd.h>
#include <unistd.h>

namespace zanderly::platform {
namespace {

constexpr int kLargestSide = 8192;

// Takes "640x480", but refuses "640x100", whose height is below 240, and "640x480x2", which splits
// into three parts.
WindowSize parseSize(const std::string& written) {
    const auto side = [](const std::string& digits, int smallest) {
        int value = 0;
        const char* end = digits.data() + digits.size();
        // `from_chars` stops at the first character that is no digit, so "12a" is not whole. Empty
        // or overflowing digits leave `value` at 0, which the smallest side then rules out.
        const bool whole = std::from_chars(digits.data(), end, value).ptr == end;
        return whole && value >= smallest && value <= kLargestSide ? value : 0;
    };
    if (const std::vector<std::string> sides = text::split(written, "x"); sides.size() == 2) {
        const WindowSize size{side(sides[0], kSmallestWindow.width), side(sides[1], kSmallestWindow.height)};
        if (size.width > 0 && size.height > 0)
            return size;
    }
    throw CLI::ValidationError("--size",
                               text::format("\"{}\" is not a size from {}x{} to {}x{}", written, kSmallestWindow.width,
                                            kSmallestWindow.height, kLargestSide, kLargestSide));
}

/// Where the user's files lie: a folder relative to wherever the game was started would be another at each start.
std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    std::vector<char> buffer(1 << 14);
    passwd entry{};
    passwd* found = nullptr;
    // The call answers 0 with a null `found` if the user has no entry, so both are checked.
    // `pw_dir` points into `buffer` and is copied into the path before that goes.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        *found->pw_dir == '/')
        return found->pw_dir;
    return {};
}

/// Empty if the user has no home folder.
std::filesystem::path defaultStorage() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "zanderly";
    const std::filesystem::path home = homeFolder();
    return home.empty() ? home : home / ".local/share/zanderly";
}

/// The build puts the package beside the folder of the programs.
std::filesystem::path defaultPackage() {
    std::error_code ignored;
    // Two steps up from the program: /opt/game/bin/play gives /opt/game/package. If the link
    // cannot be read, what remains is the relative path "package".
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "package";
}

} // namespace

// Defined here so that the header needs no CLI11. The destructor is defaulted below for the same
// reason: `unique_ptr` must see the whole type to delete it.
struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _options{.package = defaultPackage(), .storage = defaultStorage()},
      _parser(std::make_unique<Parser>(description, program)) {
    // Runs during `parse`, so the `ValidationError` from `parseSize` is caught there as a
    // `ParseError`.
    const auto setSize = [this](const std::string& written) { _options.size = parseSize(written); };
    _parser
        ->add_option_function<std::string>(
            "--size", setSize,
            text::format("The window's size (default {}x{})", _options.size.width, _options.size.height))
        ->option_text("WxH");
    _parser->add_option("--storage", _options.storage, "Where to keep files (default $XDG_DATA_HOME/zanderly)")
        ->option_text("DIR");
    _parser->add_option("--package", _options.package, "The game's installed files")->option_text("DIR");
    _parser->add_option("--screenshot", _options.screenshot, "Run without a display, save a PNG picture and exit")
        ->option_text("FILE");
    _parser->add_option("--open", _options.link, "A link for the game, such as an invitation")->option_text("URL");
    _parser->add_flag("--verbose", _options.verbose, "Show the debug output");
}

CommandLine::~CommandLine() = default;

// The parser keeps a reference to `target`, which must therefore outlive the call to `parse`.
void CommandLine::addOption(const std::string& name, const std::string& valueName, std::string& target,
                            const std::string& help) {
    _parser->add_option(name, target, help)->option_text(valueName);
}

void CommandLine::addFlag(const std::string& name, bool& target, const std::string& help) {
    _parser->add_flag(name, target, help);
}

bool CommandLine::parse(int argc, const char* const* argv, std::ostream& helpOutput) {
    try {
        _parser->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // `CallForHelp` derives from `ParseError`, so it must be caught first, or asking for help
        // would be reported as an error.
        helpOutput << _parser->help();
        return false;
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(text::format("{} (see --help)", error.what()));
    }
    // Checked only after parsing, since `--storage` may supply what the default lacked.
    if (_options.storage.empty())
        throw std::runtime_error("There is no home folder to keep the game's files in: HOME is not set, nor is one "
                                 "given for this user. Start with --storage and a folder");
    return true;
}

} // namespace zanderly::platform
