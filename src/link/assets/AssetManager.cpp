/*
 * Looks up display objects by name in one process-wide table, which constructors of
 * DisplayClassEntry fill, and falls back to PNG pictures in the package. A picture is decoded,
 * shrunk as far as its largest scale allows and wrapped in a sprite. detailOf recognises that
 * wrapping of one picture in a sprite, so it has to change together with getAsset.
 */
#include "link/assets/AssetManager.h"

#include "base/Text.h"
#include "platform/Storage.h"
#include "platform/display/Picture.h"
#include "platform/display/Sprite.h"
#include "platform/image/ImageCodec.h"
#include "shell/Enums.h"
#include "shell/G.h"

namespace zanderly::link {

namespace {

/// Filled before the program starts, and only read afterwards.
text::Map<DisplayClass>& displayClasses() {
    // Made on the first call, so an entry defined in any source file can register during static
    // initialisation, whatever order the files are initialised in.
    static text::Map<DisplayClass> classes;
    return classes;
}

} // namespace

DisplayClassEntry::DisplayClassEntry(std::string_view name, DisplayClass displayClass) {
    // A name that is already taken keeps its first class.
    displayClasses().emplace(name, displayClass);
}

DisplayClass AssetManager::getClass(std::string_view name, bool showError) const {
    if (const auto found = displayClasses().find(name); found != displayClasses().end())
        return found->second;
    if (showError)
        G::handleContentError(shell::InfoType::CLASS_NOT_AVAILIBLE, Value::record({{"className", name}}));
    return nullptr;
}

Ref<platform::DisplayObject> AssetManager::getAsset(std::string_view name, double largestScale) const {
    if (const DisplayClass create = getClass(name, false))
        return create();
    const std::string path = text::format("library/{}.png", name);
    if (!platform::package().exists(path))
        throw std::invalid_argument(text::format("MISSING - {}", name));
    // The loading screens' backgrounds are drawn at half size or less on most screens, and are the largest pictures:
    // the package may hold each at half detail too, which is four times quicker to decode.
    const std::string halfPath = text::format("library/{}.half.png", name);
    const bool isHalfEnough = largestScale <= 0.5 && platform::package().exists(halfPath);
    platform::Bitmap bitmap = platform::decodeImage(platform::package().read(isHalfEnough ? halfPath : path));
    double detail = isHalfEnough ? 0.5 : 1;
    // With a largest scale of 0.2, detail goes from 1 to 0.5 to 0.25 and stops, as 0.2 is more
    // than 0.125. An odd side ends it early, and the check for an empty bitmap matters because
    // zero counts as even.
    while (largestScale <= detail / 2 && bitmap.width() % 2 == 0 && bitmap.height() % 2 == 0 && !bitmap.empty()) {
        bitmap = platform::halved(bitmap);
        detail /= 2;
    }
    const auto picture = make<platform::Picture>(std::move(bitmap), detail);
    picture->setPosition(-picture->bounds().center());
    const auto centred = make<platform::Sprite>();
    centred->addChild(*picture);
    return centred;
}

double AssetManager::detailOf(const platform::DisplayObject& asset) {
    const auto* centred = dynamic_cast<const platform::Sprite*>(&asset);
    if (!centred || centred->children().size() != 1)
        return 1;
    const Ref<platform::Picture> picture = centred->children().front().as<platform::Picture>();
    return picture ? picture->detail() : 1;
}

} // namespace zanderly::link
