#pragma once

#include "base/Signal.h"

namespace zanderly::platform {
class Picture;
}

namespace zanderly::app {

/// The two pictures that cover the screen until the GPU draws: first the maker's, then the game's title.
class Splashes : public virtual Object {
public:
    /// Both have loaded. One that cannot be read counts too, and is simply not seen.
    Signal<> ready;

    void showMaker();
    void showTitle();
    /// Takes down and frees whichever is showing.
    void hide();

private:
    void constructed() override;
    Ref<platform::Picture> load(std::string_view name);
    void handleArrival();
    void layOut();

    Ref<platform::Picture> _title;
    Ref<platform::Picture> _maker;
    bool _retina = false;
    int _awaited = 0;
};

} // namespace zanderly::app
