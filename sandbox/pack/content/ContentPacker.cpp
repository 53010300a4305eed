/*
 * Runs the checks, then writes the sources into two sets of files in memory, one for the client
 * and one for the local server. Both carry the same revision, which is computed from the encoded
 * tables, so the tables are encoded before the configuration and the server data are written.
 */
#include "sandbox/pack/content/ContentPacker.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "sandbox/pack/content/ContentSources.h"
#include "sandbox/pack/content/Controls.h"
#include "sandbox/pack/content/HudRows.h"

namespace zanderly::pack {

namespace {

constexpr std::string_view kVersion = "sample";

/// A positive number that follows the tables, so that a cached copy of older ones is never taken for them.
std::int32_t revisionOf(ByteView tables) {
    // Seven hex digits reach at most 268,435,455, so the sum fits 32 signed bits and is at least
    // 1.
    constexpr std::size_t kDigits = 7;
    return 1 + toInt32(parseInt(crypto::md5Hex(tables).substr(0, kDigits), 16));
}

void packTexts(const ContentSources& sources, PackedFiles& package) {
    const Value languages = sources.languages.toValue();
    package["lang/lang.config"] = toBytes(json::encode(languages));
    // A language's position in the list also picks its texts, so both must keep the same order.
    for (std::size_t language = 0; language < languages.size(); ++language) {
        const std::string id = text::toUpper(languages[language]["id"].toText());
        package[text::format("lang/Lockit_{}.lockit", id)] = toBytes(sources.texts.fileOf(language));
    }
}

Bytes contentOf(const Node& file) {
    if (file.key.ends_with(".amf"))
        return amf3::encode(file.toValue());
    // A file of any other name must hold a single value; a list or a record is refused.
    return toBytes(file.expect(Node::Kind::Scalar).scalar.textOr());
}

} // namespace

PackedContent packContent(const ContentSources& sources, const ArtNames& art) {
    checkReferences(sources, art);
    checkControls(sources);
    checkHudRows(sources);

    PackedContent packed;
    const Bytes tables = amf3::encode(sources.tables.toValue());
    const std::int32_t revision = revisionOf(tables);
    packed.package[text::format("content/{}.amf", kVersion)] = tables;
    packed.package["content/content.config"] = toBytes(text::format("revision,{}\n", revision));
    packTexts(sources, packed.package);
    for (const Node& file : sources.files.children)
        packed.package[file.key] = contentOf(file);

    const Value server = sources.server.toValue();
    // toValue built this record anew, so the two added fields do not reach the sources.
    server.set("revision", revision);
    server.set("version", kVersion);
    packed.server["server.json"] = toBytes(json::encode(server));
    for (const Node& village : sources.villages.children)
        packed.server[text::format("villages/{}.json", village.key)] = toBytes(json::encode(village.toValue()));
    return packed;
}

} // namespace zanderly::pack
