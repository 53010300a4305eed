#include "base/Amf3.h"
#include "base/Crypto.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/ValueMutator.h"
#include "platform/Storage.h"
#include "shell/G.h"
#include "shell/Options.h"

using namespace zanderly;

namespace {

/// Neither the packaged revision nor the server's, so that the client looks in its cache.
constexpr std::int32_t kCachedRevision = 900'001;
constexpr std::string_view kDigestEnding = ".amf.md5";
constexpr std::string_view kPackagedTables = "content/sample.amf";

/// Puts the tables into the client's cache as the next reload asks for the cached revision's digest.
struct CachedTables {
    Bytes file;

    bool answer(ScriptedHttp::Exchange& exchange) const {
        const std::string& url = exchange.request.url;
        if (file.empty() || !url.ends_with(kDigestEnding))
            return false;
        const std::string name = url.substr(url.rfind('/') + 1);
        const std::string version = name.substr(0, name.size() - kDigestEnding.size());
        platform::storage().write("content/" + version + ".amf", file);
        exchange.respond(crypto::md5Hex(file));
        return true;
    }
};

} // namespace

// Each input spoils the packaged content tables, which the client then finds in its cache at a reload.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedGame& fuzzed = FuzzedGame::instance();
    static const Value original = amf3::decode(platform::package().read(kPackagedTables));
    static CachedTables cached;
    fuzzed.intercept = [](ScriptedHttp::Exchange& exchange) { return cached.answer(exchange); };

    cached.file = amf3::encode(ValueMutator({data, size}).mutate(original));
    fuzzed.awaitVillage();
    fuzzed.game.server().setContentRevision(kCachedRevision);
    G::options->setContentRevision(kCachedRevision);
    fuzzed.reload();
    cached.file.clear();
    return 0;
}
