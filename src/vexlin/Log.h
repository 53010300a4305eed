#pragma once

#include <functional>
#include <string>

namespace zanderly::vexlin {

/// Where the renderer's log lines go. Without a callback they are dropped.
class Log {
public:
    using Callback = std::function<void(const std::string& line)>;

    /// Something worth knowing that is no fault.
    static void print(const std::string& line);
    /// A file that is missing or damaged; the game carries on without it. Goes to both callbacks.
    static void problem(const std::string& line);

    static void setCallback(Callback callback);
    /// Hears the problems alone, so that a test can fail on them.
    static void setProblemCallback(Callback callback);
};

} // namespace zanderly::vexlin
