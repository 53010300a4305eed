/*
 * Shows the started and finished quests of one questline as swipeable pages, opened at a requested
 * quest. Construction builds the arrows and the grid, fills in the pages, turns to the requested
 * one and only then subscribes to the quest manager. The page on show steers the rest: the back
 * button passes its quest to the questline popup, and a completion closes this popup when it
 * concerns that quest or its questline. Disposal takes the subscriptions off again.
 */
#include "gui/Elements.h"
#include "gui/grids/GUISwipedGridContainer.h"
#include "link/Content.h"
#include "quests/core/QuestManager.h"
#include "quests/questlines/Questline.h"
#include "shell/G.h"
#include "shell/T.h"
#include "ui/popups/PopupEntry.h"
#include "ui/popups/PopupManager.h"
#include "ui/quests/QuestDetailPage.h"

namespace zanderly::ui {
namespace {

using quest_detail::QuestDetailSlot;

constexpr double kBackdropScale = 10;
constexpr Point kBackdropShift{1, 0};
constexpr Rect kTitleBox{-800, -720, 1600, 120};
constexpr Rect kSwipeArea{-1500, -950, 3000, 1700};
constexpr double kArrowX = 960;

/// The quests of one questline that are under way or done, a page each; its back button leads to the questline popup
/// with the quest of the page shown.
class QuestDetailPopup final : public PopupWindow {
public:
    QuestDetailPopup(std::string questId, quests::Questline& questline)
        : _questData(questline.getQuestData(questId)), _quests(questline.quests()), _questline(questline) {}

    Ref<gui::GUIImage> getBlend() override {
        Ref<gui::GUIImage> image = backdrop("window_quest_details_blende", kBackdropScale);
        image->setPosition(kBackdropShift);
        return image;
    }
    bool isBlendSwipeActive() const override { return false; }

    // Unsubscribes from the manager that constructed() subscribed to, even if G::questMgr points
    // elsewhere by now. If that manager is gone, or construction never got that far, there is
    // nothing to remove.
    void dispose() override {
        PopupWindow::dispose();
        if (const Ref<quests::QuestManager> manager = _questManager.lock()) {
            manager->questCompleted.remove(this, &QuestDetailPopup::onQuestCompleted);
            manager->questlineCompleted.remove(this, &QuestDetailPopup::onQuestlineCompleted);
        }
    }

private:
    void constructed() override;
    void addPages();
    /// The quest of the page that the grid shows.
    std::string currentQuestId() const;
    void handleBack();
    void onQuestCompleted(const std::string& questId);
    void onQuestlineCompleted(const std::string& questlineId);

    Value _questData;
    Ref<gui::GUITrigger> _leftArrow;
    Ref<gui::GUITrigger> _rightArrow;
    Ref<gui::GUISwipedGridContainer> _gridContainer;
    // A copy of the ids made at construction; addPages() walks it in order.
    std::vector<std::string> _quests;
    Ref<quests::Questline> _questline;
    // In the same order as the grid's slots, but shorter than _quests when a quest has no page, so
    // a page number must never be used as an index into _quests.
    std::vector<Ref<QuestDetailSlot>> _pages;
    // Weak, so that an open popup does not keep the manager alive.
    Weak<quests::QuestManager> _questManager;
};

void QuestDetailPopup::constructed() {
    PopupWindow::constructed();
    _leftArrow = add(make<gui::GUITrigger>()->setStyle("gui_quests_arrow").create(), {-kArrowX, 0});
    _leftArrow->setScaleX(-1);
    _rightArrow = add(make<gui::GUITrigger>()->setStyle("gui_quests_arrow").create(), {kArrowX, 0});
    _gridContainer = add(make<gui::GUISwipedGridContainer>(1, 1, 0, 0));
    _gridContainer->setSwipeRect(kSwipeArea);
    _gridContainer->setSideButtons(*_leftArrow, *_rightArrow);
    _gridContainer->layoutUpdated.add(this, [this] { _gridContainer->updateButtonsView(); });

    add(gui::label(G::cnt->getLockit(_questline->data()["title_text_id"]), "vignette_yellow_95", kTitleBox.size()),
        kTitleBox.topLeft())
        ->setVAlign(gui::VAlign::Middle);
    const Ref<gui::GUITrigger> back = addCloseButton();
    // The button should do only what handleBack() does, so whatever handlers it came with are
    // dropped first.
    back->tapped.removeAll();
    back->tapped.add(this, &QuestDetailPopup::handleBack);

    addPages();
    const std::string requested = _questData["id"].toText();
    // The page number is the place among the built pages. If only the first and third quests have
    // pages, a request for the third gives 1, and a request for the second finds nothing and falls
    // back to page 0.
    const auto found = std::ranges::find(_pages, requested, &QuestDetailSlot::questId);
    _gridContainer->gotoPage(found == _pages.end() ? 0 : static_cast<int>(found - _pages.begin()));
    _gridContainer->updateButtonsView();

    _questManager = G::questMgr;
    if (G::questMgr) {
        G::questMgr->questCompleted.add(this, &QuestDetailPopup::onQuestCompleted);
        G::questMgr->questlineCompleted.add(this, &QuestDetailPopup::onQuestlineCompleted);
    }
}

void QuestDetailPopup::addPages() {
    for (const std::string& id : _quests) {
        const bool rewarded = _questline->isQuestRewarded(id);
        // A quest gets a page if it is active, rewarded, or done with its reward still due; one in
        // none of these states is left out.
        if (!_questline->isQuestActive(id) && !rewarded && !_questline->isQuestUnrewarded(id))
            continue;
        const auto page = make<QuestDetailSlot>(_questline->getQuestData(id), rewarded);
        // Both lists must grow together, since currentQuestId() uses the grid's page number as an
        // index into _pages.
        _pages.push_back(page);
        _gridContainer->addSlot(*page);
    }
}

// Returns an empty id when the grid's page number lies outside _pages, as it must when no quest
// got a page.
std::string QuestDetailPopup::currentQuestId() const {
    const int page = _gridContainer->currentPage();
    return page >= 0 && page < static_cast<int>(_pages.size()) ? _pages[page]->questId() : std::string();
}

void QuestDetailPopup::handleBack() {
    G::popwMgr->addPopup(PopupEnum::QUESTLINE_POPUP, *_questline, currentQuestId());
    handleClose();
}

// The completion of a quest on another page leaves the popup open.
void QuestDetailPopup::onQuestCompleted(const std::string& questId) {
    if (questId == currentQuestId())
        handleClose();
}

// The questline is looked up through the data of the quest on show, so the end of a different
// questline changes nothing here.
void QuestDetailPopup::onQuestlineCompleted(const std::string& questlineId) {
    if (G::cnt->getData(T::QUESTS, currentQuestId())["questline"].toText() == questlineId)
        handleClose();
}

const PopupEntry<QuestDetailPopup, std::string, quests::Questline&> kEntry(PopupEnum::QUEST_DETAIL_POPUP);

} // namespace
} // namespace zanderly::ui
