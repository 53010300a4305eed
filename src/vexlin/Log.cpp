/*
 * Passes log lines straight to callbacks held for the whole program, where setting a new one
 * replaces the last; a problem reaches the line callback before its own.
 */
#include "vexlin/Log.h"

namespace zanderly::vexlin {
namespace {

Log::Callback lineCallback;
Log::Callback problemCallback;

} // namespace

void Log::print(const std::string& line) {
    if (lineCallback)
        lineCallback(line);
}

void Log::problem(const std::string& line) {
    print(line);
    if (problemCallback)
        problemCallback(line);
}

void Log::setCallback(Callback callback) {
    lineCallback = std::move(callback);
}

void Log::setProblemCallback(Callback callback) {
    problemCallback = std::move(callback);
}

} // namespace zanderly::vexlin
