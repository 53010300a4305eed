/*
 * Makes a move's duration from its distance and pace, and runs one tween for it after cancelling
 * the one before.
 */
#include "world/camera/Tweener.h"

#include "platform/tween/Tweens.h"

namespace zanderly::world {

void Tweener::tweenAndNotify(double distance, double speedFactor, Update update, std::function<void()> completion) {
    reset();
    _tween = platform::tween(*this, _speed * distance * speedFactor)
                 .custom(
                     "share", [] { return 0.0; }, std::move(update), 1)
                 .onComplete(this, [this, completion = std::move(completion)] {
                     // Let go before the completion runs, since that may start the next move and
                     // store its tween here.
                     _tween.reset();
                     if (completion)
                         completion();
                 });
}

void Tweener::reset() {
    platform::cancel(_tween);
}

} // namespace zanderly::world
