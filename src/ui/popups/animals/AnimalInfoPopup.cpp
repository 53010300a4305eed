/*
 * Shows one animal as a notebook with a column of tabs: its own page, the ranking, and a tab for
 * each article id in its data row. A map from tab id to factory decides what a tab holds.
 * Selecting a tab in the radio group sends its id to updateContent, which replaces the single
 * content object on the page. The set of unlocked articles is shared with the article tab, and its
 * change signal recolours a tab icon while the popup is open. Decoration has to be built before
 * the tabs, and the tabs before a request that opens one of them.
 */
#include "behaviours/animals/ControllerAnimal.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "script/targets/IdTargets.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/EventBus.h"
#include "shell/G.h"
#include "shell/GameState.h"
#include "shell/T.h"
#include "ui/books/Books.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/animals/AnimalInfoTabs.h"
#include "ui/widgets/controls/RadioButtonGroup.h"
#include "world/objects/WorldObject.h"

#include <functional>
#include <map>

namespace zanderly::ui {
namespace {

using namespace gui;
using behaviours::ControllerAnimal;

constexpr std::string_view MAIN_TAB = ControlIds::MAIN_TAB;
constexpr std::string_view RANKING_TAB = ControlIds::RANKING_TAB;

constexpr double kBackdropScale = 12.1;
constexpr Point kCoverAt{0, 0};
constexpr Point kPaperAt{-30, 0};
constexpr Point kStainAt{-180, 220};
constexpr double kRingsX = -660;
constexpr double kFirstRingY = -440;
// Nine rings 110 apart, starting at -440, end at -440 + 110 * 8 = 440, so the binding is centred
// on y = 0. Changing the step or the count calls for a new first value.
constexpr double kRingStep = 110;
constexpr int kRings = 9;
constexpr Point kLeavesAt{-700, -540};
constexpr Point kFernAt{700, 520};
// The tabs run down the page's right edge, the top one always in the same place.
constexpr double kTabX = 690;
constexpr double kFirstTabY = -420;
constexpr double kTabStep = 145;

/// One tab of the column: its back picture under the page, its front and its icon above.
struct Tab {
    std::string id;
    Ref<GUIContainer> on;
    Ref<GUIContainer> off;
    Ref<GUIImage> icon;
};

using TabMaker = std::function<Ref<GUIContainer>(world::WorldObject&, const Value&, const std::string&)>;

template <class Content>
TabMaker tabMaker() {
    // One map holds the factories of all content types, so a new type has to accept the animal,
    // the detail row and the tab id, even if it ignores some of them.
    return [](world::WorldObject& animal, const Value& detail, const std::string& id) -> Ref<GUIContainer> {
        return make<Content>(animal, detail, id);
    };
}

script::PersistentSet& unlockedArticles() {
    // The article tab persists an unlock under this same path, which is how onArticleChanged
    // learns of one made on the page. The two paths have to stay equal.
    return G::uris->persistingAt({ControllerAnimal::ARTICLES, ControllerAnimal::UNLOCKED});
}

/// A notebook about one kept animal: its page, the players' ranking, and an article for each tab below them.
class AnimalInfoPopup final : public PopupWindow {
public:
    AnimalInfoPopup(world::WorldObject& animal, Value request) : _animal(animal), _request(std::move(request)) {}

    Ref<GUIImage> getBlend() override {
        return backdrop("window_warehouse_blende", kBackdropScale, vexlin::events::kTouchTap);
    }
    bool isBlendSwipeActive() const override { return false; }
    void dispose() override;

private:
    void constructed() override;
    void addDecoration();
    void addTabs();
    Tab makeTab(const std::string& id, std::string_view back, std::string_view iconName);
    void updateContent(const Value& tabId);
    void onArticleChanged(script::PersistentSet&, bool added, script::ITarget& target);
    void handleRequest(const Request& request);

    // A strong reference, because updateContent dereferences it whenever a tab is opened.
    Ref<world::WorldObject> _animal;
    Value _request;
    Value _animalDetail;
    std::map<std::string, TabMaker, std::less<>> _tabClasses;
    Ref<GUIContainer> _tabsOffContainer;
    Ref<GUIContainer> _page;
    Ref<GUIContainer> _tabsOnContainer;
    // Null when the last chosen id had no factory.
    Ref<GUIContainer> _currentContent;
    // Holds the article icons only, since the main and ranking icons are not greyed.
    std::map<std::string, Ref<GUIImage>, std::less<>> _tabIcons;
    Ref<RadioButtonGroup> _radioGrp;
    // Positions in the radio group, which count from the bottom tab upwards.
    std::map<std::string, int, std::less<>> _tabIndex;
};

void AnimalInfoPopup::constructed() {
    PopupWindow::constructed();
    const auto controller = _animal->controller<ControllerAnimal>();
    _animalDetail = G::cnt->getData(T::ANIMAL_DETAILS, controller ? controller->getId() : std::string());
    unlockedArticles().changed.add(this, &AnimalInfoPopup::onArticleChanged);
    // The animal belongs to the village that a visit begun from the ranking leaves.
    G::eventBus->addEventListener(shell::GameStateChanging::TYPE, this, [this] { remove(); });
    // The two fixed ids go in first. addTabs uses try_emplace, so an article with an equal id
    // could not replace their factories.
    _tabClasses.emplace(MAIN_TAB, tabMaker<AnimalInfoMainTab>());
    _tabClasses.emplace(RANKING_TAB, tabMaker<AnimalInfoRankingTab>());
    addDecoration();
    addTabs();
    // addTabs selects the main tab before it connects the selected signal, so the first content is
    // built by hand here.
    updateContent(std::string(MAIN_TAB));
    // A value that is not a record asks for no tab, and the main one stays open. This step comes
    // last because it needs the index map and the radio group.
    if (_request.isRecord())
        handleRequest(Request::fromValue(_request));
}

void AnimalInfoPopup::addDecoration() {
    add(asset("animal_info_leather", kWithAlpha), kCoverAt);
    // The order of adding is the order of the layers: backs of the tabs, page, fronts of the tabs.
    // The page can thus cover the inner edge of a back but not of a front.
    _tabsOffContainer = add(make<GUIContainer>());
    _page = add(make<GUIContainer>());
    _page->add(asset("animal_info_paper", kWithAlpha), kPaperAt)->setMouseEnabled(false);
    const auto stain = _page->add(asset("window_paper_stain_paw_print", kWithAlpha), kStainAt, 2);
    stain->setAlpha(0.2);
    stain->setMouseEnabled(false);
    for (int ring = 0; ring < kRings; ++ring)
        _page->add(asset("window_paper_rings_double", kWithAlpha), {kRingsX, kFirstRingY + kRingStep * ring})
            ->setMouseEnabled(false);
    _tabsOnContainer = add(make<GUIContainer>());
    _tabsOnContainer->setMouseEnabled(false);
    const auto leaves = add(asset("windows_ornament_leaf_02", kWithAlpha), kLeavesAt);
    leaves->setMouseEnabled(false);
    const auto fern = add(asset("windows_ornament_leaf_02", kWithAlpha), kFernAt);
    fern->setScaleY(-1);
    fern->setMouseEnabled(false);
}

Tab AnimalInfoPopup::makeTab(const std::string& id, std::string_view back, std::string_view iconName) {
    Tab tab{id, make<GUIContainer>(), make<GUIContainer>(), nullptr};
    tab.off->add(asset(back, kWithAlpha));
    tab.on->add(asset("window_paper_index_front_big", kWithAlpha));
    tab.icon = icon(iconName, true);
    // Neither the icon nor the front takes touches, which leaves them to the back picture below.
    tab.icon->setMouseEnabled(false);
    tab.on->setMouseEnabled(false);
    return tab;
}

void AnimalInfoPopup::addTabs() {
    std::vector<Tab> tabs;
    tabs.push_back(makeTab(std::string(MAIN_TAB), "window_paper_index_back_big_01", _animalDetail["icon"].toText()));
    tabs.push_back(makeTab(std::string(RANKING_TAB), "window_paper_index_back_big_02", "gui_icon_flat_animal_ranking"));
    for (const Value article : _animalDetail["articles"].items()) {
        const std::string id = article.toText();
        const Value row = G::cnt->getData(T::ANIMAL_ARTICLES, id);
        Tab tab = makeTab(id, "window_paper_index_back_big_02", row["tab_icon"].toText());
        if (!unlockedArticles().has(script::TargetAnimalArticle::TYPE, id))
            tab.icon->grayOut();
        _tabIcons.emplace(id, tab.icon);
        _tabClasses.try_emplace(id, tabMaker<AnimalInfoArticleTab>());
        tabs.push_back(std::move(tab));
    }
    _radioGrp = add(make<RadioButtonGroup>());
    int index = 0;
    // Runs from the last tab to the first, so that an upper tab is added after the one below it.
    // The position still counts from the top: with four tabs, the last gets index 0 and y = -420 +
    // 145 * 3 = 15, and the main tab gets index 3 and y = -420.
    for (auto tab = tabs.rbegin(); tab != tabs.rend(); ++tab, ++index) {
        const Point at{kTabX, kFirstTabY + kTabStep * static_cast<double>(tabs.rend() - tab - 1)};
        _tabsOffContainer->add(tab->off, at);
        _tabsOnContainer->add(tab->on, at);
        _tabsOnContainer->add(tab->icon, at);
        tab->off->containerId = tab->id;
        _radioGrp->addButtonToGroup(tab->id, *tab->on, *tab->off);
        _tabIndex.emplace(tab->id, index);
    }
    // The main tab is added unconditionally above, so this lookup finds it.
    _radioGrp->select(_tabIndex.find(MAIN_TAB)->second);
    _radioGrp->selected.add(this, &AnimalInfoPopup::updateContent);
}

void AnimalInfoPopup::updateContent(const Value& tabId) {
    // The old content goes inside the group's dispatch; the new one hears nothing of that tap.
    if (_currentContent) {
        // Dispose comes before removal and lets an article tab take its listener off the input
        // manager.
        _currentContent->dispose();
        _page->removeChild(*_currentContent);
        _currentContent = nullptr;
    }
    // The old content is already gone here, so an unknown id leaves the page empty.
    const auto maker = _tabClasses.find(tabId.toText());
    if (maker == _tabClasses.end())
        return;
    _currentContent = _page->add(maker->second(*_animal, _animalDetail, tabId.toText()));
}

void AnimalInfoPopup::onArticleChanged(script::PersistentSet&, bool added, script::ITarget& target) {
    // Removals and targets of other types are ignored; an icon that has its colours back keeps
    // them.
    if (!added || target.type() != script::TargetAnimalArticle::TYPE)
        return;
    const auto found = _tabIcons.find(target.instance().toText());
    if (found != _tabIcons.end())
        found->second->clearGrayOut();
}

void AnimalInfoPopup::handleRequest(const Request& request) {
    if (request.type != Request::SHOW_ME)
        return;
    const auto index = _tabIndex.find(request.target);
    if (index == _tabIndex.end())
        return;
    // The lines below rely on updateContent having run when select returns, so that the hint goes
    // to the requested tab and not to the one before it.
    _radioGrp->select(index->second);
    if (auto* const tab = dynamic_cast<IAnimalInfoTab*>(_currentContent.get()))
        tab->handleShowMe(request.args);
}

void AnimalInfoPopup::dispose() {
    // The set and the bus outlive the popup and would otherwise go on calling it. Each global is
    // tested because it may be null by now.
    PopupWindow::dispose();
    if (G::uris)
        unlockedArticles().changed.removeOwner(this);
    if (G::eventBus)
        G::eventBus->removeEventListeners(this);
    _currentContent = nullptr;
}

const PopupEntry<AnimalInfoPopup, world::WorldObject&, Value> kEntry(PopupEnum::ANIMAL_INFO_POPUP);

} // namespace
} // namespace zanderly::ui
