/*
 * Searches what the game writes down for texts that must stay out of it. A log sink gathers the
 * lines between two looks, and each look empties it, searches the system's debug lines and reads
 * on in the analytics file from where the last look ended. One substring search serves the three
 * sources, so a secret must be kept before the look that should find it.
 */
#include "monkey/Secrets.h"

#include "platform/Storage.h"
#include "sandbox/AnalyticsLog.h"
#include "shell/logging/Logger.h"
#include "support/FakeBackends.h"

#include <fstream>

namespace zanderly::monkey {
namespace {

constexpr std::size_t kShortestSecret = 6;

} // namespace

/// Every line that the game logs, until it is read.
class Transcript final : public shell::ILogger {
public:
    void log(shell::LogLevel, const std::string& line) override { written += line + '\n'; }
    std::string written;
};

Secrets::Secrets(FakeSystem& system) : _system(system), _transcript(make<Transcript>()) {}

Secrets::~Secrets() = default;

void Secrets::keep(const std::string& secret) {
    // Five characters are dropped without a word, six are kept. The set holds a text once, however
    // often it is typed.
    if (secret.size() >= kShortestSecret)
        _secrets.insert(secret);
}

void Secrets::listen() {
    // The transcript's own earlier registration goes first, found by address, so that a second
    // call does not log each line twice.
    shell::Logger::removeLoggersIf([this](const shell::ILogger& logger) { return &logger == _transcript.get(); });
    shell::Logger::addLogger(_transcript);
}

std::vector<std::string> Secrets::leaks() {
    std::vector<std::string> found = leaksIn(std::exchange(_transcript->written, {}), "the log");
    // The checks after each move take the debug lines away, so those present are new.
    const std::string traced = text::join(_system.traced, "\n");
    for (std::string& leak : leaksIn(traced, "the debug lines"))
        found.push_back(std::move(leak));

    const std::filesystem::path analytics = platform::storage().root() / sandbox::AnalyticsLog::kFileName;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(analytics, error);
    // A file that is missing or cannot be measured is skipped, and the count stays as it was. From
    // 100 bytes to 160, only the last 60 are read; a file shrunk to 40 is read from its beginning.
    if (!error && size != _analyticsSeen) {
        std::ifstream file(analytics, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(size > _analyticsSeen ? _analyticsSeen : 0));
        const std::string written((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        _analyticsSeen = size;
        for (std::string& leak : leaksIn(written, "the analytics"))
            found.push_back(std::move(leak));
    }
    return found;
}

std::vector<std::string> Secrets::leaksIn(const std::string& written, std::string_view where) const {
    std::vector<std::string> found;
    for (const std::string& secret : _secrets)
        if (written.find(secret) != std::string::npos)
            found.push_back(text::format("A secret, \"{}\", is in {}", secret, where));
    return found;
}

} // namespace zanderly::monkey
