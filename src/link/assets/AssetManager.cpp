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
    static text::Map<DisplayClass> classes;
    return classes;
}

} // namespace

DisplayClassEntry::DisplayClassEntry(std::string_view name, DisplayClass displayClass) {
    displayClasses().emplace(name, displayClass);
}

DisplayClass AssetManager::getClass(std::string_view name, bool showError) const {
    if (const auto found = displayClasses().find(name); found != displayClasses().end())
        return found->second;
    if (showError)
        G::handleContentError(shell::InfoType::CLASS_NOT_AVAILIBLE, Value::record({{"className", name}}));
    return nullptr;
}

Ref<platform::DisplayObject> AssetManager::getAsset(std::string_view name) const {
    if (const DisplayClass create = getClass(name, false))
        return create();
    const std::string path = text::format("library/{}.png", name);
    if (!platform::package().exists(path))
        throw std::invalid_argument(text::format("MISSING - {}", name));
    const auto picture = make<platform::Picture>(platform::decodeImage(platform::package().read(path)));
    picture->setPosition(-picture->bounds().center());
    const auto centred = make<platform::Sprite>();
    centred->addChild(*picture);
    return centred;
}

} // namespace zanderly::link
