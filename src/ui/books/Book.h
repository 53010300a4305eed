#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"
#include "ui/books/Books.h"
#include "ui/books/Chapter.h"

#include <optional>

namespace zanderly::shell {
class ShowMeEvent;
}

namespace zanderly::ui {

class PageFlipper;

/// A large paged window over the village: two facing pages in a leather cover, a ring spine between them and a bookmark
/// for each chapter. The object lives as long as the HUD; its chapters, pages and frame exist only while it is open.
class Book : public gui::GUIContainer, public IPageContainer {
public:
    static constexpr int BOOKMARK_ALIGN_LEFT = -1;
    static constexpr int BOOKMARK_ALIGN_RIGHT = 1;

    Book(std::string id, int bookmarkAlignment) : _id(std::move(id)), _alignment(bookmarkAlignment) {}

    Ref<economy::AlertUri> uri;
    Signal<> onUpdated;
    /// Between the clean-up before a reload and the re-initialisation after it.
    bool willReload = false;

    /// Has the books element slide the open book away and then close it.
    static void closeCurrent() { closeCurrentBook(); }

    /// The flips of this book play on the element's one flipper.
    void setFlipper(PageFlipper& flipper);

    virtual void open(const std::optional<Request>& request = {});
    /// Turns the open book to the page that handles the request.
    void moveTo(const Request& request);
    void update() override;
    virtual void close();
    void dispose() override;
    virtual void cleanBeforeReload();
    virtual void reinitAfterReload();

    const std::string& getId() const { return _id; }
    int getTitleId() const;
    bool isOpened() const { return _opened; }

    void flipToNextPage();
    void flipToPreviousPage();
    void flipToChapter(int chapterIndex);
    void flipToPage(int pageIndex);
    void gotoNextPage();
    void gotoPreviousPage();
    void gotoChapter(int chapterIndex);
    void gotoPages(int pageIndex);
    bool hasNextPage() const { return _currentIndex + 2 < getNumPages(); }
    bool hasPreviousPage() const { return _currentIndex - 2 >= 0; }
    bool canGotoDifferentPage() const;

    int getPageIndexWithValidUri() const;
    int getPageIndexWithValidRequest(const std::optional<Request>& request) const;
    static int makePageIndexEven(int index) { return index - index % 2; }
    Chapter* getCurrentChapter() const;
    Section* getCurrentSection() const;
    Ref<Page> getCurrentPage() const;
    int getCurrentPageIndex() const { return _currentIndex; }
    const std::vector<Ref<Chapter>>& getChapters() const { return _chapters; }
    const Ref<Page>& leftPage() const { return _left; }
    const Ref<Page>& rightPage() const { return _right; }
    /// The two open pages, and the layer of flip clips above them.
    gui::GUIContainer& topLayer() const { return *_top; }

protected:
    void constructed() override;
    /// Makes the frame and the empty lists that `addChapter` fills.
    void create();
    void addChapter(const Ref<Chapter>& chapter, const Ref<Bookmark>& bookmark);
    void clear();
    virtual void handleShowMe(const shell::ShowMeEvent&) {}

    virtual void setupLayers();
    virtual void setupCover();
    virtual void setupBackPaper();
    virtual void setupFrontPaper();
    virtual void setupSpine();

    gui::GUIContainer& coverLayer() const { return *_cover; }
    gui::GUIContainer& backPageLayer() const { return *_backPage; }
    gui::GUIContainer& spineLayer() const { return *_spine; }

private:
    void onShowMe(const shell::ShowMeEvent& event);
    void onBookmarkSelected(const Value& id);
    void registerSwipes();
    bool acceptsSwipe(Point stagePoint) const;
    void onSwipeMove(double distance);
    void showBookmarks(bool shown);
    int indexOfRequest(const Request& request) const;
    void flipBy(int offset, bool newChapter);

    std::string _id;
    int _alignment;
    bool _opened = false;
    int _currentIndex = 0;
    std::vector<Ref<Chapter>> _chapters;
    Ref<Page> _left;
    Ref<Page> _right;
    Ref<RadioButtonGroup> _bookmarks;
    Ref<gui::GUIContainer> _cover;
    Ref<gui::GUIContainer> _bookmarksOff;
    Ref<gui::GUIContainer> _backPage;
    Ref<gui::GUIContainer> _spine;
    Ref<gui::GUIContainer> _frontPage;
    Ref<gui::GUIContainer> _bookmarksOn;
    Ref<gui::GUIContainer> _top;
    Weak<PageFlipper> _flipper;
};

} // namespace zanderly::ui
