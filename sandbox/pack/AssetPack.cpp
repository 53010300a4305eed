/*
 * Zips the files that the output has kept so far under the two asset folders, in memory, and
 * describes the zip in a configuration beside it. Both come out of one job, so an unchanged key
 * skips the zipping. The files to be served must be written or kept before this runs, or the zip
 * lacks them.
 */
#include "sandbox/pack/AssetPack.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "sandbox/pack/Output.h"

#include <zip.h>

#include <memory>

namespace zanderly::pack {

namespace {

/// The same files give the same zip, whenever they are packed.
constexpr std::time_t kFileTime = 1700000000;

void require(bool succeeded) {
    if (!succeeded)
        throw std::runtime_error("The asset pack could not be zipped");
}

void addEntry(zip_t* archive, const std::string& path, ByteView bytes) {
    // The library borrows these bytes and reads them when the archive closes, so the files must
    // live until then.
    zip_source_t* const source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = source ? zip_file_add(archive, path.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
    require(index >= 0);
    // Most of it is PNG, which would not shrink.
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_file_set_mtime(archive, index, kFileTime, 0);
}

Bytes zipOf(const Output::Files& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    zip_t* const archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    require(archive);
    // Closing the archive gives up its own reference to the source. This extra one keeps the
    // finished bytes readable afterwards and leaves the last release to the `unique_ptr`.
    zip_source_keep(memory.get());
    for (const auto& [path, bytes] : files)
        addEntry(archive, path, bytes);

    zip_stat_t facts;
    require(zip_close(archive) == 0 && zip_source_stat(memory.get(), &facts) == 0 &&
            zip_source_open(memory.get()) == 0);
    Bytes zip(facts.size);
    require(zip_source_read(memory.get(), zip.data(), zip.size()) == std::ssize(zip));
    return zip;
}

Output::Files downloadableFiles(const Output& output) {
    // With the root cut off, `package/our_assets/a.json` goes into the zip as `our_assets/a.json`.
    const std::string root = Output::inPackage("");
    Output::Files files;
    for (const std::string& path : output.kept()) {
        if (path.starts_with(root + "our_assets/") || path.starts_with(root + "popups_assets/"))
            files[path.substr(root.size())] = output.read(path).value();
    }
    return files;
}

} // namespace

void writeAssetPack(Output& output, const Value& textureStats, std::string_view key) {
    output.runJob("asset pack", key, [&](Output::Files& files) {
        const Bytes& zip = files[Output::inServer("assets/0.zip")] = zipOf(downloadableFiles(output));
        // The digest doubles as the revision, so the revision changes exactly when the zip's
        // digest does.
        const std::string digest = crypto::md5Hex(zip);
        const Value pack = Value::record({{"file_size", zip.size()}, {"size", zip.size()}, {"md5", digest}});
        files[Output::inServer("assets/assets.config.amf")] = amf3::encode(
            Value::record({{"revision", digest}, {"stats", textureStats}, {"packs", Value::list({pack})}}));
        return Value::null();
    });
}

} // namespace zanderly::pack
