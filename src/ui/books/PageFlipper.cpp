/*
 * Plays page turns as clips over the open book and swaps the spread behind them. A request starts
 * an animation beside the running ones or queues it, and when the last running one ends the next
 * volley starts. Labels in the clip send the hide and show signals, its end sends the finished
 * one, and a turn whose clip fails still sends all three. Without a book from setBook() a
 * requested turn does not play.
 */
#include "ui/books/PageFlipper.h"

#include "platform/tween/Tweens.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "ui/books/Book.h"
#include "ui/books/Page.h"
#include "vexlin/Device.h"
#include "vexlin/Events.h"
#include "vexlin/clips/Clip.h"
#include "vexlin/clips/ClipDataManager.h"
#include "vexlin/materials/MaterialManager.h"
#include "vexlin/scene/Node.h"

namespace zanderly::ui {

namespace {

constexpr std::string_view kAnimation = "animation";
constexpr std::string_view kHideLabel = "play_hide_content";
constexpr std::string_view kShowLabel = "play_show_content";
constexpr Point kClipAt{0, 708};

void reportProblem(std::string_view clip, std::string_view problem) {
    G::handleContentError(shell::InfoType::LOADING_ERROR,
                          Value::record({{"problem", text::format("Page turn \"{}\": {}", clip, problem)}}));
}

} // namespace

void PageFlipAnimation::start() {
    setMouseEnabled(false);
    vexlin::ClipDataManager& library = G::device->clipDataMgr();
    if (!library.hasClip(getAnimationName())) {
        reportProblem(getAnimationName(), "it is not in the clip library");
        onClipFinished();
        return;
    }
    _clip = make<vexlin::Clip>(*library.getClipData(getAnimationName()),
                               G::device->materialMgr().materialBasicAlphaDefault());
    const auto holder = add(make<GUIContainer>(), kClipAt);
    holder->node().addRenderable(*_clip);
    // The listeners are in place before play() can run, so an early label is not missed.
    _clip->addListener(vexlin::events::kLabelReached, this, [this](const std::string& label) { onLabel(label); });
    _clip->addListener(vexlin::events::kAnimationFinished, this, [this] { onClipFinished(); });
    _clip->callAfterLoad(this, [this] { play(); });
    _clip->callAfterFailure(this, [this] {
        reportProblem(getAnimationName(), "its file could not be loaded");
        onClipFinished();
    });
}

void PageFlipAnimation::play() {
    try {
        if (direction == FORWARD_FLIP)
            _clip->playAnimation(kAnimation, 0, 1);
        else
            _clip->playAnimationBackwards(kAnimation, -1, 1);
    } catch (const std::exception& error) {
        reportProblem(getAnimationName(), error.what());
        onClipFinished();
    }
}

void PageFlipAnimation::onLabel(std::string_view label) {
    // Played backwards the clip meets its labels in reverse, so their roles swap: on a backward
    // turn play_show_content gives false == false, which is true, and hides the old spread.
    const bool hides = (label == kHideLabel) == (direction == FORWARD_FLIP);
    if (label != kHideLabel && label != kShowLabel)
        return;
    // A reveal counts only after a hide, and each happens once; passLabels() supplies whatever is
    // still owed at the end.
    if (hides && !_hidden) {
        _hidden = true;
        later([this] { onHideContentSignal.dispatch(); });
    } else if (!hides && _hidden && !_shown) {
        _shown = true;
        later([this] { onShowContentSignal.dispatch(); });
    }
}

void PageFlipAnimation::passLabels() {
    if (!std::exchange(_hidden, true))
        later([this] { onHideContentSignal.dispatch(); });
    if (!std::exchange(_shown, true))
        later([this] { onShowContentSignal.dispatch(); });
}

void PageFlipAnimation::onClipFinished() {
    if (std::exchange(_finished, true))
        return;
    if (_clip)
        _clip->removeListeners(this);
    // Read before passLabels(), which sets both flags.
    const bool pending = !_hidden || !_shown;
    passLabels();
    // The reveal that a missing label owes comes first, a frame later.
    if (pending)
        later([this] { later([this] { finish(); }); });
    else
        later([this] { finish(); });
}

void PageFlipAnimation::finish() {
    onFinishedSignal.dispatch(*this);
    dispose();
}

// The step belongs to this animation, so dispose() drops it through killAllOf() if it is still
// pending.
void PageFlipAnimation::later(std::function<void()> step) {
    platform::delayedCall(this, 0, std::move(step));
}

void PageFlipAnimation::dispose() {
    platform::tweens().killAllOf(*this);
    onFinishedSignal.removeAll();
    onShowContentSignal.removeAll();
    onHideContentSignal.removeAll();
    if (_clip) {
        _clip->removeListeners(this);
        if (const Ref<vexlin::Node> holder = _clip->node())
            holder->removeRenderable(*_clip);
        _clip = nullptr;
    }
    GUIContainer::dispose();
}

void PageFlipper::setBook(Book& book) {
    // clean() also drops the listeners of onFinished, so they have to be added after setBook().
    clean();
    _book = book;
}

void PageFlipper::clean() {
    onFinished.removeAll();
    for (auto* queue : {&_active, &_waiting}) {
        for (const Ref<PageFlipAnimation>& animation : *queue) {
            takeOff(*animation);
            animation->dispose();
        }
        queue->clear();
    }
    // A turn requested without a book is in neither queue and is held by _last alone.
    if (_last)
        _last->dispose();
    _last = nullptr;
    _book = nullptr;
    // The starts that would have lowered _delay were killed with their animations.
    _delay = 0;
}

void PageFlipper::flipBy(int offset, bool newChapter) {
    for (int count = 0; count < std::abs(offset); ++count)
        request(offset > 0 ? PageFlipAnimation::FORWARD_FLIP : PageFlipAnimation::BACKWARD_FLIP, newChapter);
}

// With a forward turn running, another forward turn starts beside it, a backward one waits, and a
// forward one after that waits too, which keeps the order asked for.
void PageFlipper::request(int direction, bool newChapter) {
    // The limit counts waiting turns only, and a request dropped here leaves the reveal with the
    // turn that had it.
    if (static_cast<int>(_waiting.size()) >= PAGE_FLIP_LIMIT)
        return;
    const Ref<PageFlipAnimation> animation =
        newChapter ? Ref<PageFlipAnimation>(make<ChapterFlipAnimation>(direction)) : make<PageFlipAnimation>(direction);
    animation->onFinishedSignal.addOnce(this, [this](PageFlipAnimation& done) { remove(done); });
    animation->onShowContentSignal.addOnce(this, &PageFlipper::showContent);
    // Only the newest turn reveals: three turns asked for at once hide three times but go to the
    // new spread once.
    if (_last)
        _last->onShowContentSignal.removeOwner(this);
    _last = animation;

    // With flips under way it joins them only in their direction, and only while none waits.
    if (_active.empty() || (_waiting.empty() && _active.back()->direction == direction))
        play(animation);
    else
        _waiting.push_back(animation);
}

void PageFlipper::play(const Ref<PageFlipAnimation>& animation) {
    const Ref<Book> book = _book.lock();
    if (!book)
        return;
    _active.push_back(animation);
    book->topLayer().add(animation);
    animation->onHideContentSignal.addOnce(this, &PageFlipper::hideContent);
    // Turns requested together are staggered: three wait 0, 0.1 and 0.2, and _delay stands at 0.3
    // until each start gives its 0.1 back. The weak reference keeps the pending call from holding
    // the animation alive.
    platform::delayedCall(animation.get(), _delay, [this, animation = Weak<PageFlipAnimation>(animation)] {
        _delay -= PAGE_FLIP_TIME_OFFSET;
        if (const Ref<PageFlipAnimation> starting = animation.lock())
            starting->start();
    });
    _delay += PAGE_FLIP_TIME_OFFSET;
}

void PageFlipper::hideContent() {
    const Ref<Book> book = _book.lock();
    if (!book)
        return;
    for (const Ref<Page>& page : {book->leftPage(), book->rightPage()})
        if (page && page->isOpened())
            page->hide();
}

void PageFlipper::showContent() {
    const Ref<Book> book = _book.lock();
    if (!book)
        return;
    // The index is read at the reveal, so one call reaches the spread however many turns led
    // there.
    book->gotoPages(book->getCurrentPageIndex());
    for (const Ref<Page>& page : {book->leftPage(), book->rightPage()})
        if (page && page->isOpened())
            page->show();
    onFinished.dispatch();
}

void PageFlipper::remove(PageFlipAnimation& animation) {
    std::erase_if(_active, [&](const Ref<PageFlipAnimation>& each) { return each.get() == &animation; });
    takeOff(animation);
    if (!_active.empty())
        return;
    if (_waiting.empty()) {
        // isFlipping() turns false here, after the clip's end, so listeners of onFinished still
        // see true.
        _last = nullptr;
        return;
    }
    const int direction = _waiting.front()->direction;
    // Takes the leading run of one direction: of backward, backward, forward the first two start
    // and the forward turn waits for the next volley.
    while (!_waiting.empty() && _waiting.front()->direction == direction) {
        const Ref<PageFlipAnimation> next = _waiting.front();
        _waiting.pop_front();
        play(next);
    }
}

} // namespace zanderly::ui
