/*
 * Picks the language, stores the choice and reads its numbered texts into a table indexed by
 * number. init settles on an id, attemptLanguageChange turns it into a text file of the package,
 * and loadTexts fills the slots. The languageChanged flag, down by default, decides whether the
 * game also reloads.
 */
#include "link/LanguageManager.h"

#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "extensions/Device.h"
#include "link/session/ClientToServer.h"
#include "shell/Common.h"
#include "shell/G.h"
#include "shell/Options.h"
#include "shell/logging/Logger.h"

namespace zanderly::link {

namespace {

constexpr std::string_view kFallbackLanguage = "en_us";
constexpr double kHighestTextNumber = 1'000'000;

Value readLanguages() {
    try {
        const Value languages = json::decode(shell::Common::loadFile("lang/lang.config"));
        // A config that is not a list, or that fails with a runtime error, counts as no languages;
        // deviceLanguage then finds no match and answers the fallback.
        return languages.isList() ? languages : Value::list();
    } catch (const std::runtime_error&) {
        return Value::list();
    }
}

std::string readTextFile(std::string_view language) {
    return shell::Common::loadFile(text::format("lang/Lockit_{}.lockit", text::toUpper(language)));
}

} // namespace

LanguageManager::LanguageManager() : _languageData(readLanguages()) {}

void LanguageManager::init() {
    std::string language = G::options->language();
    if (language.empty() || language == "auto")
        language = deviceLanguage();
    shell::Logger::warn("Language to load: {}", language);
    attemptLanguageChange(language);
}

std::string LanguageManager::deviceLanguage() const {
    const std::string code = extensions::Device::language();
    shell::Logger::warn("Native device lang: {}", code);
    for (const Value language : _languageData.items()) {
        if (language["iso"].contains(text::toLower(code)))
            return text::toLower(language["id"].toText());
    }
    return std::string(kFallbackLanguage);
}

void LanguageManager::attemptLanguageChange(std::string_view id) {
    // Ids are compared in upper case, so "en_us" and "EN_US" are one language and its file is not
    // read again.
    if (std::string language = text::toUpper(id); language != _currentLanguage) {
        _currentLanguage = std::move(language);
        G::options->setLanguage(_currentLanguage);
        // A stored language may have left the package with an update.
        const std::string file = readTextFile(_currentLanguage);
        loadTexts(file.empty() ? readTextFile(kFallbackLanguage) : file);
    }
    // The flag is lowered before the signal goes out, so a listener that calls back in here does
    // not start a second reload.
    if (std::exchange(_languageChanged, false)) {
        languageSwitched.dispatch();
        G::c2s->reloadOnNextFrame();
    }
}

void LanguageManager::loadTexts(std::string_view file) {
    _lockit.clear();
    for (const std::string& line : text::split(file, "\n")) {
        std::vector<std::string> parts = text::split(line, "#+#");
        const double number = parseInt(parts[0], 10);
        // Written as a negation so that NaN, which fails both comparisons, is skipped too.
        if (parts.size() != 2 || !(number >= 0 && number <= kHighestTextNumber))
            continue;
        const std::size_t slot = toUint32(number);
        // Lines may come in any order, since the table only grows: with 5 slots, number 12 makes
        // it 13 long and leaves 5 to 11 empty. A repeated number takes the later text.
        _lockit.resize(std::max(_lockit.size(), slot + 1));
        _lockit[slot] = std::move(parts[1]);
    }
}

} // namespace zanderly::link
