#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"
#include "ui/widgets/controls/RadioButtonGroup.h"

namespace zanderly::economy {
class AlertUri;
}

namespace zanderly::ui {

class AlertCounter;
class Book;
class Chapter;
class Page;
class PageContent;
class Section;

/// What a book, a chapter and a section answer about their own list of pages.
class IPageContainer {
public:
    virtual ~IPageContainer() = default;

    /// Rebuilds after pages were added or removed.
    virtual void update() = 0;
    int getPageIndex(const Page& page) const;
    /// Null past either end.
    Ref<Page> getNextPage(const Page& page) const;
    Ref<Page> getPreviousPage(const Page& page) const;
    const std::vector<Ref<Page>>& getPages() const { return _pages; }
    int getNumPages() const { return static_cast<int>(_pages.size()); }
    bool isPageFirst(const Page& page) const { return getPageIndex(page) == 0; }
    bool isPageLast(const Page& page) const { return getPageIndex(page) == getNumPages() - 1; }
    Ref<Page> firstPage() const { return _pages.empty() ? nullptr : _pages.front(); }
    Ref<Page> lastPage() const { return _pages.empty() ? nullptr : _pages.back(); }
    bool isOpened() const { return _opened; }
    bool isClosed() const { return !_opened; }
    bool isEven(const Page& page) const { return getPageIndex(page) % 2 == 0; }
    /// "3/8": the page's place in this container from 1, and the container's page count.
    std::string getFormattedPageNumber(const Page& page) const;

protected:
    std::vector<Ref<Page>> _pages;
    bool _opened = false;
};

/// The tab of a chapter: its title, its icon and its two faces.
class Bookmark final : public virtual Object {
public:
    Bookmark(int lockitId, std::string icon, std::string imgOn = "window_paper_index_front_big",
             std::string imgOff = "window_paper_index_back_big_02")
        : lockitId(lockitId), icon(std::move(icon)), imgOn(std::move(imgOn)), imgOff(std::move(imgOff)) {}

    int index = 0;
    int lockitId;
    std::string icon;
    std::string imgOn;
    std::string imgOff;
    Weak<Chapter> chapter;

    void dispose() { chapter = nullptr; }
};

/// A bookmark as a choice of the book's bookmark group, which shows its title while a finger is on it.
class BookRadioButtonData final : public IRadioButton {
public:
    BookRadioButtonData(const Bookmark& bookmark, gui::GUIContainer& on, gui::GUIContainer& off)
        : _id(std::to_string(bookmark.index)), _lockitId(bookmark.lockitId), _on(on), _off(off) {}

    void onSelected() override;
    void onDeselected() override;
    std::string id() const override { return _id; }
    gui::GUIContainer& onGraphic() const override { return *_on; }
    gui::GUIContainer& offGraphic() const override { return *_off; }

private:
    std::string _id;
    int _lockitId;
    Ref<gui::GUIContainer> _on;
    Ref<gui::GUIContainer> _off;
};

/// A run of pages of one chapter, such as the goods of one kind.
class Section : public virtual Object, public IPageContainer {
public:
    Weak<Chapter> chapter;
    Ref<economy::AlertUri> uri;
    Signal<> onUpdated;

    void addPage(const Ref<Page>& page);
    /// Takes the page off the book's layer and disposes it.
    void removePage(Page& page);
    void onOpen() { _opened = true; }
    void onClose() { _opened = false; }
    Book* book() const;

    void update() override;
    virtual void dispose();

protected:
    void constructed() override;
};

/// A section of one page. The section and the page each add a segment to the alert path, unless it is empty.
Ref<Section> singlePageSection(const Ref<PageContent>& content, std::string_view sectionSegment = {},
                               std::string_view pageSegment = {});

/// The pages behind one bookmark, gathered from its sections and filled up to an even count.
class Chapter : public virtual Object, public IPageContainer {
public:
    int index = 0;
    Weak<Book> book;
    Ref<Bookmark> bookmark;
    Ref<economy::AlertUri> uri;
    /// Seen only once a subclass has given it a path and created it.
    Ref<AlertCounter> alert;
    Signal<> onUpdated;

    void addSection(const Ref<Section>& section);
    const std::vector<Ref<Section>>& getSections() const { return _sections; }
    Ref<Section> firstSection() const { return _sections.empty() ? nullptr : _sections.front(); }
    /// The left page of the first spread whose page has an alert, or else the first page.
    Ref<Page> getPageWithValidUri() const;
    bool hasPageWithValidUri() const;
    void onOpen() { _opened = true; }
    void onClose() { _opened = false; }

    /// With a blank page added when the count is odd.
    const std::vector<Ref<Page>>& collectPages();
    void update() override;
    virtual void dispose();

protected:
    void constructed() override;

private:
    void removeFiller();
    void gatherPages();

    std::vector<Ref<Section>> _sections;
    Ref<Page> _filler;
};

} // namespace zanderly::ui
