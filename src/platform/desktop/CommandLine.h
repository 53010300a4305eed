#pragma once

#include "platform/desktop/DesktopOptions.h"

#include <iosfwd>
#include <memory>

namespace zanderly::platform {

/// Reads the options that every desktop program takes, and those that it adds.
class CommandLine {
public:
    CommandLine(const std::string& program, const std::string& description);
    ~CommandLine();

    /// Adds an option such as `--village NAME`. `parse` writes to the target, whose present value is the default.
    void addOption(const std::string& name, const std::string& valueName, std::string& target, const std::string& help);
    void addFlag(const std::string& name, bool& target, const std::string& help);

    /// Answers false if help was asked for, and writes it. Throws one line about a bad option.
    bool parse(int argc, const char* const* argv, std::ostream& helpOutput);

    const DesktopOptions& options() const { return _options; }

private:
    struct Parser;

    DesktopOptions _options;
    std::unique_ptr<Parser> _parser;
};

} // namespace zanderly::platform
