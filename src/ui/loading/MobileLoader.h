#pragma once

#include "ui/loading/MenuWindow.h"

#include <array>

namespace zanderly::ui {

class PlainLayout;

/// The loading screen. There is at most one, held by the display list; it leaves when all that it waits for has come,
/// and then tells `Main` that the load is complete.
class MobileLoader : public MenuWindow {
    struct SingletonChecker {};

public:
    enum class Layout { PLAIN_LAYOUT, PROGRESS_LAYOUT, TEXT_LAYOUT };
    /// What a loading screen can wait for.
    enum WaitSlot { WAIT_FOR_VILLAGE_INIT, WAIT_FOR_TEXTURES, WAIT_SLOTS };

    // If one is showing, it keeps its layout and only waits for this too.
    static void createWaitingForVillageInit(Layout layout = Layout::PROGRESS_LAYOUT);
    static void createWaitingForTextures(Layout layout = Layout::PROGRESS_LAYOUT);

    /// The one that is showing, if any.
    static Ref<MobileLoader> instance();
    /// Has the one that is showing wait for that too.
    static void waitFor(WaitSlot slot);

    MobileLoader(SingletonChecker, Layout layout);

private:
    static MobileLoader& createLoaderIfNeeded(Layout layout);

    void constructed() override;
    void villageInited();
    void texturesLoaded();
    void onLoadEvent();
    void destroy();

    Ref<PlainLayout> _layout;
    /// By slot, whether what it waits for has come.
    std::array<bool, WAIT_SLOTS> _loaderWaitVector{true, true};
};

} // namespace zanderly::ui
