/*
 * Turns the manifests into package files and the libraries that list them. Each job fills a
 * `Batch` with files and list entries; the entries are the job's stored result, so a job that is
 * skipped still delivers them without painting. `ArtPacker::run` merges them into lists shared by
 * all manifests and collects the jobs' keys. `finish` writes the libraries from those lists and
 * then the asset pack, so it must follow the last `pack`.
 */
#include "sandbox/pack/art/ArtPacker.h"

#include "base/Amf3.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "sandbox/pack/AssetPack.h"
#include "sandbox/pack/Output.h"
#include "sandbox/pack/art/ArtSources.h"
#include "sandbox/pack/art/ClipFile.h"
#include "sandbox/pack/art/FontAtlas.h"
#include "sandbox/pack/art/Sheets.h"
#include "sandbox/pack/art/Synthesizer.h"
#include "sandbox/pack/art/TextStyles.h"
#include "sandbox/pack/paint/Png.h"

#include <array>
#include <cmath>

namespace zanderly::pack {

namespace {

/// Everything exists in this one quality, so every device gets the same profile.
constexpr std::string_view kQuality = "lossless";
/// Smaller ids are left for the textures that manifests number themselves.
constexpr std::uint32_t kFirstSheetId = 1000;
// A pixel takes four bytes, so 262,144 pixels make 1,048,576 bytes; a sheet of 1024 by 512 counts
// as 2.
constexpr double kPixelsToAMegabyte = 1 << 18;

// The lists that jobs add to.
constexpr const char* kTextures = "textures";
constexpr const char* kFontTextures = "fontTextures";
constexpr const char* kGuiTextures = "guiTextures";
constexpr const char* kImages = "images";
constexpr const char* kClips = "clips";
constexpr const char* kFonts = "fonts";
// Holds sizes by texture id and is not written as a library. World, font and GUI textures all
// enter it, so `run` finds an id that is used twice even when the two textures belong to different
// lists.
constexpr const char* kMegabytes = "megabytes";

/// The pictures that the game shows before its renderer runs, scaled to the window. The largest, the loading screens'
/// backgrounds, are most often shown at half their detail or less, so each also comes at half detail, which spares the
/// game decoding four times the pixels on its own thread and halving them.
constexpr std::string_view kLibrary = "library/";
constexpr std::string_view kHalfDetail = ".half.png";

/// Each pixel the mean of the four that it stands for, rounded to the nearest, as the game would halve it.
Raster halved(const Raster& raster) {
    Raster half = Raster::blank(raster.left / 2, raster.top / 2, raster.width / 2, raster.height / 2);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const std::array four{raster.at(2 * x, 2 * y), raster.at(2 * x + 1, 2 * y), raster.at(2 * x, 2 * y + 1),
                                  raster.at(2 * x + 1, 2 * y + 1)};
            std::uint32_t mean = 0;
            for (const int shift : {0, 8, 16, 24}) {
                // Starting at 2, half the divisor, rounds to the nearest: 10, 10, 11 and 11 sum to
                // 42, and 44 / 4 gives 11. Four times 255 gives 1022 / 4 = 255, so a channel never
                // spills into the next.
                std::uint32_t sum = 2;
                for (const std::uint32_t pixel : four)
                    sum += pixel >> shift & 0xFF;
                mean |= sum / 4 << shift;
            }
            half.at(x, y) = mean;
        }
    }
    return half;
}

/// Follows the name, so that adding a manifest changes no other's files.
std::uint32_t sheetId(std::string_view name) {
    // Seven hexadecimal digits reach at most 268,435,455, which leaves room for the added 1000 in
    // 32 bits. Two names can still meet in one id, which `run` refuses when they come from
    // different jobs.
    constexpr std::size_t kDigits = 7;
    return kFirstSheetId + toUint32(parseInt(crypto::md5Hex(asBytes(name)).substr(0, kDigits), 16));
}

// Takes an id that a manifest wrote itself. 999 passes and 1000 is refused, as from there on the
// ids belong to `sheetId`.
std::uint32_t textureId(const Node& recipe, const Value& written) {
    const std::uint32_t id = written.toUint32();
    if (id == 0 || id >= kFirstSheetId)
        recipe.refuse(text::format("a texture's id must lie between 1 and {}", kFirstSheetId - 1));
    return id;
}

/// The files of one job, and its entries for the libraries: records by list name.
class Batch {
public:
    explicit Batch(Output::Files& files) : _files(files) {}

    const Value& entries() const { return _entries; }

    void addEntry(const char* list, Key name, const Value& entry) {
        // A list appears only once something is added to it, so a job's result names just the
        // lists it touched.
        if (!_entries.has(list))
            _entries.set(list, Value::record());
        _entries[list].set(name, entry);
    }

    void addFile(const std::string& path, Bytes bytes) { _files[Output::inPackage(path)] = std::move(bytes); }

    // The entry holds the path from the package's root, while `addFile` stores the bytes under
    // that path within the package folder. The `preload` field is left out, not set to false, when
    // it does not apply.
    void addListedFile(const char* list, Key name, const std::string& path, Bytes bytes, bool preload = false) {
        addFile(path, std::move(bytes));
        const Value entry =
            Value::record({{"urls", Value::record({{kQuality, path}})}, {"preferences", Value::list({kQuality})}});
        if (preload)
            entry.set("preload", true);
        addEntry(list, name, entry);
    }

    // Records the texture's size along with its entry, because `statsOf` looks up each listed id
    // there.
    void addTexture(const char* list, std::uint32_t id, const Raster& raster, bool preload = false) {
        // This compares pointers, not text, so `list` must be one of the constants above and not
        // an equal string.
        const std::string_view root = list == kGuiTextures ? "popups_assets" : "our_assets";
        addListedFile(list, id, text::format("{}/textures/{}.png", root, id), encodePng(raster), preload);
        addEntry(kMegabytes, id, static_cast<double>(raster.pixels.size()) / kPixelsToAMegabyte);
    }

    /// Answers the textures' ids.
    std::vector<std::uint32_t> addSheets(const char* list, const std::string& name, const Sheets& sheets,
                                         bool preload = false) {
        std::vector<std::uint32_t> ids;
        for (const Raster& raster : sheets.rasters()) {
            // The number of ids so far numbers the sheets from 0, as in `clips of town 0` and
            // `clips of town 1`. The ids keep the order of the rasters, so a sheet's index also
            // finds its id.
            ids.push_back(sheetId(text::format("{} {}", name, ids.size())));
            addTexture(list, ids.back(), raster, preload);
        }
        return ids;
    }

private:
    // Belongs to the running job, so a batch must not outlive the call that fills it.
    Output::Files& _files;
    Value _entries = Value::record();
};

// The region says where the picture lies on its sheet and is passed on as it is; the area gives
// the offset and size, rounded to whole numbers.
Value imageEntry(std::uint32_t sheet, const Rect& region, const Rect& area) {
    return Value::record(
        {{"spritesheet", sheet},
         {"uv", Value::list({region.left(), region.top(), region.right(), region.bottom()})},
         {"offset", Value::record({{"x", roundHalfUp(area.x)}, {"y", roundHalfUp(area.y)}})},
         {"size", Value::record({{"width", roundHalfUp(area.width)}, {"height", roundHalfUp(area.height)}})}});
}

// The group points into `sprites`, so that vector must neither change nor go away while the group
// is in use.
Sheets::Group rastersOf(const std::vector<Sprite>& sprites) {
    Sheets::Group group;
    for (const Sprite& sprite : sprites)
        group.push_back(&sprite.raster);
    return group;
}

/// Runs the jobs of all manifests and gathers their entries.
class ArtPacker {
public:
    ArtPacker(const ArtSources& sources, Output& output) : _output(output), _studio(sources.palette, output) {
        // Each list exists from the start, so a kind that no manifest uses still gives an empty
        // library, and `run` can look names up without checking for the list.
        for (const char* list : {kTextures, kFontTextures, kGuiTextures, kImages, kClips, kFonts, kMegabytes})
            _lists.set(list, Value::record());
    }

    void pack(const Manifest& manifest) {
        packPictures(manifest);
        packClips(manifest);
        packFonts(manifest);
        // Textures, loose files and sounds get a job each, so a changed recipe remakes just its
        // own. Pictures and clips share sheets and are therefore made together, manifest by
        // manifest.
        for (const Node& recipe : manifest.textures) {
            // Building the picture is enough to learn its key. Painting waits inside the job,
            // which does not run while the key stays the same.
            const Picture picture(recipe, _studio);
            run("texture " + recipe.key, picture.key(), [&](Batch& batch) {
                batch.addTexture(kTextures, textureId(recipe, recipe.key), picture.paint(_studio).raster);
            });
        }
        for (const Node& recipe : manifest.files) {
            const Picture picture(recipe, _studio);
            run("file " + recipe.key, picture.key(), [&](Batch& batch) {
                const Raster raster = picture.paint(_studio).raster;
                batch.addFile(recipe.key, encodePng(raster));
                // An odd side is left out because halving would drop its last row or column.
                // `library/a.png` of 960 by 640 also gives `library/a.half.png` of 480 by 320,
                // while one 961 wide gives no second file.
                if (recipe.key.starts_with(kLibrary) && raster.width % 2 == 0 && raster.height % 2 == 0)
                    batch.addFile(text::replaceFirst(recipe.key, ".png", kHalfDetail), encodePng(halved(raster)));
            });
        }
        for (const Node& recipe : manifest.sounds) {
            // Synthesizing takes nothing but the recipe, so the recipe's fingerprint is the whole
            // key.
            run("sound " + recipe.key, fingerprint(recipe),
                [&](Batch& batch) { batch.addFile(text::format("sounds/{}.wav", recipe.key), synthesize(recipe)); });
        }
    }

    void finish() {
        const Value worldStats = statsOf({kTextures, kFontTextures});
        writeLibrary("texturesLibrary", Value::record({{"textures", _lists[kTextures]}, {"stats", worldStats}}));
        writeLibrary("notepadTexturesLibrary", Value::record());
        writeLibrary("fontsTexturesLibrary", _lists[kFontTextures]);
        writeLibrary("clipLibrary", _lists[kClips]);
        writeLibrary("notepadClipLibrary", Value::record());
        writeLibrary("fontsLibrary", _lists[kFonts]);
        const Value fileMap = Value::record({{"textures", _lists[kGuiTextures]}, {"stats", statsOf({kGuiTextures})}});
        // Libraries are written outside any job on each run; `write` leaves those alone whose
        // bytes have not changed.
        _output.write(Output::inPackage("popups_assets/file_map.amf"), amf3::encode(fileMap));
        _output.write(Output::inPackage("popups_assets/image_map.amf"), amf3::encode(_lists[kImages]));
        // Must stay last: the zip takes in the files kept up to here, the libraries among them.
        // The key covers each job's name and key, so a change to any recipe's key makes a new
        // pack.
        writeAssetPack(_output, statsOf({kTextures, kFontTextures, kGuiTextures}), _allKeys);
    }

private:
    void run(const std::string& name, const std::string& key, const std::function<void(Batch&)>& fill) {
        // Added for skipped jobs as well, or the asset pack's key would depend on which jobs
        // happened to run.
        _allKeys += name + crypto::md5Hex(asBytes(key));
        const Value entries = _output.runJob(name, key, [&](Output::Files& files) {
            Batch batch(files);
            fill(batch);
            return batch.entries();
        });
        // Merges in the same way whether the job ran or its entries came from its record, so a
        // clash is also found between two jobs that were both skipped.
        for (const auto [list, members] : entries.fields()) {
            for (const auto [member, entry] : members.fields()) {
                // Names were checked as they were read, but a texture's id can come from a font or a digest too.
                if (_lists[list].has(member))
                    throw ContentProblem(text::format("{}: the texture id {} is taken", name, member));
                _lists[list].set(member, entry);
            }
        }
    }

    void packPictures(const Manifest& manifest) {
        std::vector<Picture> pictures;
        // All recipes go into one key, since the pictures share sheets and a change to one can
        // move the others.
        std::string key;
        for (const Node& recipe : manifest.pictures)
            key += recipe.key + pictures.emplace_back(recipe, _studio).key();
        const std::string name = "pictures of " + manifest.name;
        // Whether the sheets stay changes their entries but none of the pictures' own keys, so it
        // must be part of the job's key.
        if (manifest.stays)
            key += " stays";
        run(name, key, [&](Batch& batch) { fillAtlas(batch, name, pictures, manifest.stays); });
    }

    // Paints pictures with equal keys once and lets their names share one place. Of three pictures
    // with the keys A, B and A, the first two become groups 0 and 1, and the third gets an entry
    // that points to group 0.
    void fillAtlas(Batch& batch, const std::string& name, const std::vector<Picture>& pictures, bool stays) {
        struct Painted {
            Sprite sprite;
            std::size_t group;
        };
        text::Map<Painted> painted;
        std::vector<Sheets::Group> groups;
        for (const Picture& picture : pictures) {
            if (painted.contains(picture.key()))
                continue;
            // The number of groups is read before the new one is added, so it is the index that
            // the new group gets.
            const Painted& added = painted[picture.key()] = {picture.paint(_studio), groups.size()};
            groups.push_back({&added.sprite.raster});
        }
        const Sheets sheets(groups);
        const std::vector<std::uint32_t> ids = batch.addSheets(kGuiTextures, name, sheets, stays);
        for (const Picture& picture : pictures) {
            const auto& [sprite, group] = painted.at(picture.key());
            // The names come from `pictures`, not from `painted`, so each duplicate gets its own
            // entry.
            batch.addEntry(kImages, "images/" + picture.name(),
                           imageEntry(ids[sheets.place(group, 0).sheet], sheets.region(group, 0), sprite.area));
        }
    }

    void packClips(const Manifest& manifest) {
        std::vector<ClipRecipe> clips;
        std::string key;
        for (const Node& recipe : manifest.clips)
            key += recipe.key + clips.emplace_back(recipe, _studio).key();
        const std::string name = "clips of " + manifest.name;
        run(name, key, [&](Batch& batch) {
            std::vector<std::vector<Sprite>> sprites;
            std::vector<Sheets::Group> groups;
            for (std::size_t clip = 0; clip < clips.size(); ++clip) {
                // The groups keep pointers to the sprites. When `sprites` grows it moves the inner
                // vectors but not their elements, so the pointers of earlier clips stay valid.
                groups.push_back(rastersOf(sprites.emplace_back(clips[clip].paint(_studio))));
                if (!Sheets::fits(groups.back()))
                    manifest.clips[clip].refuse("the clip is too large for one texture: lower its detail");
            }
            const Sheets sheets(groups);
            const std::vector<std::uint32_t> ids = batch.addSheets(kTextures, name, sheets);
            for (std::size_t clip = 0; clip < clips.size(); ++clip) {
                // One texture id stands for all of a clip's regions, which is why a clip that does
                // not fit on one sheet is refused above. The regions follow the order of the
                // sprites.
                ClipTexture texture;
                for (std::size_t sprite = 0; sprite < sprites[clip].size(); ++sprite) {
                    texture.id = ids[sheets.place(clip, sprite).sheet];
                    texture.regions.push_back(sheets.region(clip, sprite));
                }
                const std::string& clipName = clips[clip].name();
                batch.addListedFile(kClips, clipName, text::format("our_assets/clips/{}.amf", clipName),
                                    amf3::encode(makeClipFile(clips[clip], sprites[clip], texture)));
            }
        });
    }

    void packFonts(const Manifest& manifest) {
        // Fonts that name the same texture share an atlas: with the textures 5, 6 and 5, the first
        // and third font go together. This holds within one manifest; the same id in two manifests
        // makes two jobs, and `run` refuses the second.
        std::map<std::uint32_t, std::vector<const Node*>> byTexture;
        for (const Node& recipe : manifest.fonts)
            byTexture[textureId(recipe, recipe.toValue()["texture"])].push_back(&recipe);
        for (const auto& sharing : byTexture) {
            std::string key;
            for (const Node* recipe : sharing.second)
                key += recipe->key + fingerprint(*recipe);
            run(text::format("fonts {} of {}", sharing.first, manifest.name), key, [&](Batch& batch) {
                const FontAtlas atlas(sharing.second, sharing.first);
                batch.addTexture(kFontTextures, sharing.first, atlas.raster);
                for (const Value& font : atlas.fonts) {
                    batch.addListedFile(kFonts, font["name"], text::format("our_assets/fonts/{}.json", font["name"]),
                                        toBytes(json::encode(font)));
                }
            });
        }
    }

    // Adds up the sizes of the listed textures. The lists supply only the ids; a world texture of
    // 2 megabytes and a font texture of 0.5 give 2.5.
    Value statsOf(std::initializer_list<const char*> lists) const {
        double megabytes = 0;
        for (const char* list : lists) {
            for (const auto [id, descriptor] : _lists[list].fields())
                megabytes += _lists[kMegabytes][id].toNumber();
        }
        return Value::record({{"scales", Value::list()}, {"preferences", Value::record({{kQuality, megabytes}})}});
    }

    void writeLibrary(std::string_view name, const Value& library) {
        _output.write(Output::inPackage(text::format("our_assets/config/{}.cfg", name)),
                      toBytes(json::encode(library)));
    }

    Output& _output;
    // Shared by all manifests, for both the pictures' keys and the painting.
    Studio _studio;
    Value _lists = Value::record();
    // Follows the order of the jobs, so the manifests must come in a steady order for the asset
    // pack to be reused.
    std::string _allKeys;
};

void packStyles(const ArtSources& sources, Output& output) {
    const Value styles = Value::record();
    for (const Manifest& manifest : sources.manifests) {
        // No style replaces another here, because reading the sources refuses a name that is made
        // twice.
        for (const Node& recipe : manifest.styles)
            styles.set(recipe.key, makeTextStyle(recipe, sources.palette));
    }
    output.write(Output::inPackage("library/text_styles.json"), toBytes(json::encode(styles)));
}

} // namespace

void packArt(const ArtSources& sources, Output& output) {
    ArtPacker packer(sources, output);
    for (const Manifest& manifest : sources.manifests)
        packer.pack(manifest);
    packer.finish();
    // The styles go to the library folder, which the asset pack does not take in, so they may
    // follow `finish`.
    packStyles(sources, output);
}

// Collects the names from the recipes alone, without painting anything. A sound `drip12` is
// offered under that name and as `drip`.
ArtNames artNames(const ArtSources& sources) {
    ArtNames names{{"picture", {}}, {"clip", {}}, {"sound", {}}};
    for (const Manifest& manifest : sources.manifests) {
        // `popups/shop/sign` can also be called `popups/shop/sign.png` or `shop/sign`.
        for (const Node& picture : manifest.pictures)
            names["picture"].insert(
                {picture.key, picture.key + ".png", text::replaceFirst(picture.key, "popups/", "")});
        for (const Node& clip : manifest.clips)
            names["clip"].insert(clip.key);
        // A sound with variants is named without their numbers.
        for (const Node& sound : manifest.sounds)
            names["sound"].insert({sound.key, sound.key.substr(0, sound.key.find_last_not_of("0123456789") + 1)});
    }
    return names;
}

} // namespace zanderly::pack
