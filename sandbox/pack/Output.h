#pragma once

#include "base/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace zanderly::pack {

/// The packer's three folders below one root. What is up to date is left alone; what this run did not ask for goes.
class Output {
public:
    /// What the client is given, what the local server is given, and what the packer remembers.
    static constexpr std::string_view kPackage = "package";
    static constexpr std::string_view kServer = "server";
    static constexpr std::string_view kCache = "pack-cache";

    /// Contents by their paths from the root.
    using Files = std::map<std::string, Bytes>;

    static std::string inPackage(std::string_view path);
    static std::string inServer(std::string_view path);

    explicit Output(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<Bytes> read(const std::string& path) const;
    /// Replaces a file at one stroke, unless it already holds these bytes.
    void write(const std::string& path, ByteView bytes);
    /// Saves a file from `removeStale`.
    void keep(const std::string& path) { _kept.insert(path); }
    const std::set<std::string>& kept() const { return _kept; }

    /// Has `make` produce files and a result, unless the job of that name last ran with the same key and its files
    /// are still there. Answers the result either way.
    Value runJob(std::string_view name, std::string_view key, const std::function<Value(Files&)>& make);

    /// Removes every file that was neither written nor kept.
    void removeStale() const;

private:
    bool isCurrent(const Value& record, std::string_view digest) const;

    std::filesystem::path _root;
    std::set<std::string> _kept;
};

} // namespace zanderly::pack
