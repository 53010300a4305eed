#pragma once

#include "ui/books/Page.h"

namespace zanderly::gui {
class GUIGridScrollView;
class GUIVerticalScrollBar;
} // namespace zanderly::gui

namespace zanderly::ui {

/// What the two inbox pages share: the help, the title, and a list of player cards, three in a line, that scrolls by
/// swiping up and down beside its bar. The list is filled anew each time the inbox brings its messages.
class InboxPageContent : public PageContent {
public:
    static constexpr double OFFSET_X = 234;
    static constexpr double OFFSET_Y = 313;
    static constexpr int MAX_VISIBLE_POSITIONS = 3;
    static constexpr int MAX_IN_LINE = 3;
    void open(int alignment) override;
    void close() override;

protected:
    struct Texts {
        int helpTitle;
        int help;
        int title;
        /// Shown while the list is empty.
        int empty;
    };

    InboxPageContent(std::string_view swipeId, Texts texts) : _swipeId(swipeId), _texts(texts) {}

    virtual void fill() = 0;
    /// Empties the list and takes the note of an empty list away.
    void clearList();
    /// With no line left, the note of an empty list shows.
    void showInfoIfEmpty();
    gui::GUIGridScrollView& list() const { return *_list; }

private:
    bool acceptsSwipe(Point stagePoint) const;

    std::string_view _swipeId;
    Texts _texts;
    Ref<gui::GUIGridScrollView> _list;
    Ref<gui::GUIVerticalScrollBar> _scrollBar;
};

/// The left page of the inbox: the player's invitations that wait for an answer, each with the time it has left, and
/// then the notices that an invited player accepted or declined, which opening the page acknowledges.
class InboxSentInvitationsPageContent final : public InboxPageContent {
public:
    InboxSentInvitationsPageContent();

private:
    void fill() override;
};

/// The right page of the inbox: the invitations that the player has received, to accept or decline until they expire.
class InboxReceivedInvitationsPageContent final : public InboxPageContent {
public:
    InboxReceivedInvitationsPageContent();

private:
    void fill() override;
    void removeView(gui::GUIContainer& view);
};

} // namespace zanderly::ui
