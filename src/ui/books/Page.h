#pragma once

#include "gui/GUIContainer.h"
#include "ui/books/Books.h"

#include <functional>

namespace zanderly::economy {
class AlertUri;
}
namespace zanderly::gui {
class GUIImage;
class GUITrigger;
class GUITextField;
} // namespace zanderly::gui

namespace zanderly::ui {

class Book;
class Chapter;
class Page;
class Section;
class Throbber;

/// Removes an element from whatever element holds it.
void takeOff(gui::GUIContainer& element);

class PageContent;
/// The help button in a page's corner, which runs the callback.
void addHelpButton(PageContent& page, std::function<void()> onTap);
/// Jeff's tip with a title and a text.
void showHelpTip(int titleText, int text);
/// The page's place in its whole book, such as "7/8", where a page number goes.
void showBookPageNumber(PageContent& page);

/// What a page shows. A content builds its screen in `open` and lets `close` tear it down; what must outlive that
/// lives in fields that `close` leaves alone. Its origin is the middle of the page, y downwards.
class PageContent : public gui::GUIContainer {
public:
    Weak<Page> page;

    virtual void open(int alignment);
    virtual void close();
    /// A fade in, after a flip has hidden it.
    virtual void show();
    virtual void hide();
    virtual void refresh();
    /// A content that is not ready holds back the swipe and the lifted corners.
    virtual bool isReady() const { return true; }
    virtual bool canHandleRequest(const Request&) const { return false; }
    virtual void handleRequest(const Request&) {}
    virtual bool hasValidUri() const;

    void setHeader(std::string_view text, std::string_view style = "book_heading_50", Size box = {546, 100});
    void setNumber(std::string_view number, std::string_view style = "premium_shop_26");
    void addSeparator(double y);
    void setHelp(gui::GUITrigger& button);
    /// The spinner of a page that waits, at a point of the page.
    void setThrobber(double x = 0, double y = 0);
    void removeThrobber();
    /// A picture with a text below it, such as a page shows while it has nothing else to show.
    void setInfo(std::string_view image, std::string_view text, double y);
    void removeInfo();

    bool isOpened() const { return _opened; }
    int alignment() const { return _alignment; }
    void dispose() override;

protected:
    Book* book() const;
    void removeAndDispose(Ref<gui::GUIContainer>& child);
    virtual bool canSwitchPages() const;
    void onSwitch();

private:
    void setPageSwitcher();

    int _alignment = 1;
    bool _opened = false;
    Ref<gui::GUITextField> _header;
    Ref<gui::GUITextField> _number;
    Ref<gui::GUIImage> _corner;
    Ref<Throbber> _throbber;
    Ref<gui::GUIContainer> _info;
};

/// One sheet of a book, holding one content.
class Page final : public gui::GUIContainer {
public:
    static constexpr int ALIGN_LEFT = -1;
    static constexpr int ALIGN_RIGHT = 1;

    Weak<Section> section;
    Ref<economy::AlertUri> uri;

    /// A blank page, such as fills a chapter up to an even count.
    static Ref<Page> createEmpty();

    void open(int alignment);
    void close();
    void show();
    void hide();

    void setContent(const Ref<PageContent>& content);
    const Ref<PageContent>& getContent() const { return _content; }

    bool canHandleRequest(const Request& request) const { return _content && _content->canHandleRequest(request); }
    void handleRequest(const Request& request) {
        if (_content)
            _content->handleRequest(request);
    }
    bool hasValidUri() const { return _content && _content->hasValidUri(); }

    /// It belongs to a section, and so has not been disposed.
    bool isValid() const { return static_cast<bool>(section.lock()); }
    /// Its place in the book is even: it is opened on the left.
    bool isLeft() const;
    bool isRight() const;
    Chapter* chapter() const;
    Book* book() const;
    bool isOpened() const { return _opened; }
    void dispose() override;

protected:
    void constructed() override;

private:
    Ref<PageContent> _content;
    bool _opened = false;
    bool _disposed = false;
};

} // namespace zanderly::ui
