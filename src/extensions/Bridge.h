#pragma once

#include "platform/ExtensionHost.h"

namespace zanderly::extensions {

class DownloadManager;
class Preferences;

/// What the bridges keep for the life of the process. Exactly one exists while they are used.
///
/// Every bridge has two variants. Where the program has installed the extension, calls go to it; elsewhere they answer
/// at once with neutral values, and no status event ever arrives.
struct Bridges : platform::Service<Bridges> {
    // For a program. A test may hold one as a field instead.
    static void open();
    static void close();

    std::map<std::string, Ref<platform::ExtensionContext>, std::less<>> contexts;
    Signal<const platform::StatusEvent&> silence;
    Ref<Preferences> preferences;
    Ref<DownloadManager> downloadManager;
    /// The single instances of further bridges, by their extension's identifier.
    std::map<std::string, Ref<Object>, std::less<>> instances;
};

/// One extension as its bridge sees it. The context is opened when first needed, and an answer of the wrong type
/// counts as the neutral value.
class Bridge {
public:
    using Status = Signal<const platform::StatusEvent&>;
    using Arguments = std::initializer_list<Value>;

    /// `opened` runs once, before anyone else can listen.
    constexpr explicit Bridge(std::string_view identifier, void (*opened)(Status&) = nullptr)
        : _identifier(identifier), _opened(opened) {}

    bool isPresent() const { return platform::extensions().has(_identifier); }
    /// Empty where the extension is missing.
    Ref<platform::ExtensionContext> context() const;
    Status& status() const;

    Value call(std::string_view function, Arguments arguments = {}) const;
    bool callForTruth(std::string_view function, Arguments arguments = {}) const;
    double callForNumber(std::string_view function, Arguments arguments = {}) const;
    /// Empty for none.
    std::string callForText(std::string_view function, Arguments arguments = {}) const;
    /// Null for none.
    Value callForRecord(std::string_view function, Arguments arguments = {}) const;

private:
    std::string_view _identifier;
    void (*_opened)(Status&);
};

} // namespace zanderly::extensions
