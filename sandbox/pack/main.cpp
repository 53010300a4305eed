/*
 * Reads the command line, then either packs all art and content or draws a contact sheet,
 * depending on whether `--look` names any patterns. `pack` does the work, and `main` turns an
 * exception into a message and a failing exit code.
 */
#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/ArtPacker.h"
#include "sandbox/pack/art/ArtSources.h"
#include "sandbox/pack/art/ContactSheet.h"
#include "sandbox/pack/content/ContentPacker.h"
#include "sandbox/pack/content/ContentSources.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace zanderly::pack;

namespace {

constexpr const char* kContactSheet = "look.png";

void packAll(const ArtSources& art, const std::filesystem::path& contentFolder, Output& output) {
    // Content is packed before the art is written, so a problem in it ends the run before
    // `packArt` has started.
    const PackedContent content = packContent(ContentSources(readContentFolder(contentFolder)), artNames(art));
    packArt(art, output);
    for (const auto& [path, bytes] : content.package)
        output.write(Output::inPackage(path), bytes);
    for (const auto& [path, bytes] : content.server)
        output.write(Output::inServer(path), bytes);
    // This stays last, after the files of this run have been written.
    output.removeStale();
}

} // namespace

/// The font configuration lives as long as the process, and is never freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n";
}

// The sanitizer's runtime finds this function by its C name, so it needs external linkage and
// stands outside the unnamed namespace. The option keeps the list of matched suppressions out of
// the output.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace {

int pack(int argc, char** argv) {
    std::filesystem::path sources = ZANDERLY_SANDBOX_DIR;
    std::filesystem::path root = ZANDERLY_BUILD_DIR;
    std::vector<std::string> patterns;
    CLI::App app("Packs the sample art and content into the client's formats.");
    app.add_option("--sources", sources, "The folder that holds art/ and content/")->capture_default_str();
    app.add_option("--output", root, "The folder that gets package/ and server/")->capture_default_str();
    app.add_option("--look", patterns, "Only draw a contact sheet of these names or manifests: 'button_*' hud.yaml");
    // The macro returns from `pack` when parsing ends the run, as with `--help` or a bad option,
    // so nothing below happens then.
    CLI11_PARSE(app, argc, argv);

    const ArtSources art = ArtSources::read(sources / "art");
    Output output(root);
    if (patterns.empty()) {
        packAll(art, sources / "content", output);
    } else {
        output.write(kContactSheet, makeContactSheet(art, patterns, output));
        std::cout << (root / kContactSheet).string() << '\n';
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return pack(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    } catch (...) {
        std::cerr << "An unknown error\n";
    }
    return EXIT_FAILURE;
}
