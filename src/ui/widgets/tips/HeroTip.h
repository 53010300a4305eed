#pragma once

#include "gui/GUIContainer.h"
#include "ui/widgets/tips/IHeroTipContent.h"

namespace zanderly::ui {

/// A character who speaks to the player in a balloon over the dimmed screen. There is one at a time: making one closes
/// the one before. Nobody needs to hold it, but it must be shown before the next frame.
///
///     make<HeroTip>("jeff")->setContent(*make<TipDefaultContent>(title, text)).show();
class HeroTip : public gui::GUIContainer {
public:
    explicit HeroTip(std::string_view heroId) : _heroId(heroId) {}

    static bool showsTip();
    static void closeCurrent();

    HeroTip& setContent(IHeroTipContent& content);
    HeroTip& show();

    /// Closes it.
    void dispose() override;

private:
    static void closeAll();

    void constructed() override;
    void closeUnlessShown();
    void center();
    void onReload() { closeAll(); }
    void dismiss();

    std::string _heroId;
    Ref<IHeroTipContent> _content;
    Ref<gui::GUIContainer> _container;
    Ref<gui::GUIContainer> _closeButton;
    bool _closing = false;
};

} // namespace zanderly::ui
