#pragma once

#include "base/Signal.h"
#include "base/Value.h"

namespace zanderly::link {

/// Chooses the language of the interface and holds its numbered texts.
class LanguageManager : public virtual Object {
public:
    /// The player has chosen another language and the game is about to reload in it: what was drawn for the old one
    /// can go.
    Signal<> languageSwitched;

    LanguageManager();

    /// Takes the stored language, or the device's at the first start.
    void init();
    /// Takes the language with that id. With `languageChanged` set, the game then reloads.
    void attemptLanguageChange(std::string_view id);
    /// Replaces the texts by those of a text file: lines of a number, "#+#" and the text.
    void loadTexts(std::string_view file);

    /// In upper case; empty before `init`.
    const std::string& currentLanguage() const { return _currentLanguage; }
    /// The languages of the package: records of `id`, `iso` and `name`.
    const Value& languageData() const { return _languageData; }
    /// The texts by number; a slot without one is empty.
    const std::vector<std::string>& lockit() const { return _lockit; }

    bool languageChanged() const { return _languageChanged; }
    void setLanguageChanged(bool changed) { _languageChanged = changed; }

private:
    std::string deviceLanguage() const;

    Value _languageData;
    std::string _currentLanguage;
    std::vector<std::string> _lockit;
    bool _languageChanged = false;
};

} // namespace zanderly::link
