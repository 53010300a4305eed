/*
 * Writes files below the root and remembers, for each job, the digest of its key, its files and
 * its result. A job whose record still matches is answered from that record; otherwise its files
 * are made and written anew. Both ways add to one set of kept paths, against which the folders are
 * swept at the end, so `removeStale` must come after the last write or job.
 */
#include "sandbox/pack/Output.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "base/Text.h"

#include <algorithm>
#include <fstream>

namespace zanderly::pack {

namespace fs = std::filesystem;

std::string Output::inPackage(std::string_view path) {
    return text::format("{}/{}", kPackage, path);
}

std::string Output::inServer(std::string_view path) {
    return text::format("{}/{}", kServer, path);
}

std::optional<Bytes> Output::read(const std::string& path) const {
    std::ifstream stream(_root / path, std::ios::binary);
    if (!stream)
        return std::nullopt;
    Bytes bytes(fs::file_size(_root / path));
    stream.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes));
    return bytes;
}

void Output::write(const std::string& path, ByteView bytes) {
    // Comes before the comparison, since a file that is already right must survive `removeStale`
    // too.
    keep(path);
    if (const std::optional<Bytes> present = read(path); present && asText(*present) == asText(bytes))
        return;
    const fs::path file = _root / path;
    const fs::path draft = _root / (path + ".new");
    fs::create_directories(file.parent_path());
    if (!(std::ofstream(draft, std::ios::binary) << asText(bytes) << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
    // The rename swaps in the finished draft, so a run that stops while writing leaves the former
    // file whole.
    fs::rename(draft, file);
}

Value Output::runJob(std::string_view name, std::string_view key, const std::function<Value(Files&)>& make) {
    // The digest serves as the file's name because a job's name may hold slashes and spaces, as in
    // `file library/a.png`.
    const std::string recordPath = text::format("{}/jobs/{}", kCache, crypto::md5Hex(asBytes(name)));
    const std::string digest = crypto::md5Hex(asBytes(key));
    const std::optional<Bytes> stored = read(recordPath);
    if (const Value record = stored ? amf3::decode(*stored) : Value(); isCurrent(record, digest)) {
        // A reused job writes nothing, so its record and files must be kept here or `removeStale`
        // would delete them.
        keep(recordPath);
        for (const Value path : record["files"].items())
            keep(path.toText());
        return record["result"];
    }

    // A run that is cut short must not leave a record beside files that it does not describe.
    fs::remove(_root / recordPath);
    Files files;
    Value result = make(files);
    const Value paths = Value::list();
    for (const auto& [path, bytes] : files) {
        write(path, bytes);
        paths.push(path);
    }
    // Comes last, when the files it lists are in place, so that a record stands for a finished
    // run.
    write(recordPath, amf3::encode(Value::record({{"key", digest}, {"files", paths}, {"result", result}})));
    return result;
}

bool Output::isCurrent(const Value& record, std::string_view digest) const {
    return record["key"] == digest &&
           std::ranges::all_of(record["files"].items().toVector(),
                               [this](const Value& path) { return fs::exists(_root / path.toText()); });
}

void Output::removeStale() const {
    // Files are gathered first and removed afterwards, because deleting while the iterator walks
    // the folder may change what it visits.
    std::vector<fs::path> stale;
    for (const std::string_view folder : {kPackage, kServer, kCache}) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_root / folder)) {
            // Kept paths are relative to the root with forward slashes, so the entry's path is
            // brought to that form before the lookup.
            if (entry.is_regular_file() && !_kept.contains(entry.path().lexically_relative(_root).generic_string()))
                stale.push_back(entry.path());
        }
    }
    for (const fs::path& file : stale)
        fs::remove(file);
}

} // namespace zanderly::pack
