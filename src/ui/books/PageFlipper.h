#pragma once

#include "base/Signal.h"
#include "gui/GUIContainer.h"

#include <deque>

namespace zanderly::vexlin {
class Clip;
}

namespace zanderly::ui {

class Book;

/// The clip of one page turn over the open book. It hides the old spread first and reveals the new one later.
class PageFlipAnimation : public gui::GUIContainer {
public:
    static constexpr int FORWARD_FLIP = 1;
    static constexpr int BACKWARD_FLIP = -1;

    explicit PageFlipAnimation(int direction) : direction(direction) {}

    const int direction;
    Signal<PageFlipAnimation&> onFinishedSignal;
    Signal<> onShowContentSignal;
    Signal<> onHideContentSignal;

    void start();
    void dispose() override;

protected:
    virtual std::string_view getAnimationName() const { return "fx_two_pages_flip"; }

private:
    void play();
    void onLabel(std::string_view label);
    void onClipFinished();
    /// A clip that cannot play, or that played without its labels, still hides and reveals.
    void passLabels();
    void finish();
    void later(std::function<void()> step);

    Ref<vexlin::Clip> _clip;
    bool _hidden = false;
    bool _shown = false;
    bool _finished = false;
};

/// A turn that changes chapter.
class ChapterFlipAnimation final : public PageFlipAnimation {
public:
    using PageFlipAnimation::PageFlipAnimation;

protected:
    std::string_view getAnimationName() const override { return "fx_two_pages_index_flip"; }
};

/// Plays page turns over the open book as short, staggered volleys, and has the book show its current spread at the
/// reveal of the last turn asked for.
class PageFlipper final : public virtual Object {
public:
    static constexpr double PAGE_FLIP_TIME_OFFSET = 0.1;
    static constexpr int PAGE_FLIP_LIMIT = 3;

    /// Each time a new spread has been revealed.
    Signal<> onFinished;

    void setBook(Book& book);
    bool isBoundTo(const Book& book) const { return _book.get() == &book; }
    /// Whether a reveal is still to come.
    bool isFlipping() const { return static_cast<bool>(_last); }
    void clean();

    void flipToNext(bool newChapter = false) { request(PageFlipAnimation::FORWARD_FLIP, newChapter); }
    void flipToPrevious(bool newChapter = false) { request(PageFlipAnimation::BACKWARD_FLIP, newChapter); }
    void flipBy(int offset, bool newChapter = false);

private:
    void request(int direction, bool newChapter);
    void play(const Ref<PageFlipAnimation>& animation);
    void hideContent();
    void showContent();
    void remove(PageFlipAnimation& animation);

    Weak<Book> _book;
    std::deque<Ref<PageFlipAnimation>> _active;
    std::deque<Ref<PageFlipAnimation>> _waiting;
    Ref<PageFlipAnimation> _last;
    double _delay = 0;
};

} // namespace zanderly::ui
