#pragma once

#include "support/TestGame.h"

#include <map>
#include <random>

namespace zanderly::ui {
class ShopPanel;
}
namespace zanderly::world {
class WorldObject;
}

namespace zanderly::monkey {

/// Where an earlier game left its files, and the time on its clock.
struct Continuation {
    std::filesystem::path storage;
    platform::Millis time = 0;
};

/// Plays the game at random, mostly on live controls and objects, and checks it after every step. A seed replays
/// exactly.
class Monkey {
public:
    Monkey(std::uint32_t seed, std::string village, const Continuation& from = {});

    /// Starts the game and waits for the village.
    void start() { _game.start(_village); }

    /// Makes one move and answers its name. Throws if the game has gone wrong.
    std::string_view step();
    /// How often each panel and popup was seen, and each message heard.
    std::map<std::string, int> reached();

    TestPlatform& platform() { return _platform; }
    TestGame& game() { return _game; }
    const std::string& village() const { return _village; }

private:
    struct Move {
        std::string_view name;
        int weight;
        void (Monkey::*play)();
    };
    static const std::vector<Move>& moves();
    const Move& choose();

    int below(std::size_t bound) { return static_cast<int>(_random() % bound); }
    bool oneIn(int chances) { return below(chances) == 0; }
    Point anywhere();
    Point middle() const;
    /// A place where one of them can be touched, or else anywhere.
    template <class Element>
    Point onAny();
    /// Whether something covers the village.
    static bool isCovered();
    /// Brings an object into view and answers where it can be touched, unless something covers the village.
    Point onAnObject();
    std::optional<Point> lookAt(const Ref<world::WorldObject>& object);
    /// A point of the stage over a tile around which the ground is free, looked for in that part of the stage, and
    /// brought there from elsewhere on the map if none is.
    Point freeGround(const Rect& within);

    void tapControl();
    void tapObject() { _platform.tap(onAnObject()); }
    void tapAnywhere() { _platform.tap(anywhere()); }
    void dragJob();
    static Ref<ui::ShopPanel> shop();
    /// Slides the shop out or in.
    void toggleShop();
    void buyFromShop();
    void moveObject();
    /// Puts the ghost down, or gives it up.
    void finishPlacement(const Rect& within);
    void dragAnywhere();
    void longPress();
    void pinch();
    void pressKey();
    void leavePopup();
    void idle() { _platform.wait(std::chrono::milliseconds(below(2000))); }
    void waitLong() { _platform.wait(std::chrono::seconds(below(90))); }
    void resize();
    void leaveAndReturn();
    void loseContext();
    void dropConnection();
    void visit();
    void restart();

    /// Dismisses the dialog boxes on the way.
    void playUntil(const std::function<bool()>& condition);
    void awaitLoad();
    void makeSureInputWorks();
    void check();
    /// Counts the actions that the server has heard since, by their initializer.
    void noteActions();

    std::mt19937 _random;
    std::string _village;
    TestPlatform _platform;
    TestGame _game{_platform};
    int _steps = 0;
    int _stepsOnPopup = 0;
    int _actionsHeard = 0;
    std::string _lastPopup;
    std::string _lastPanel;
    std::map<std::string, int> _reached;
};

} // namespace zanderly::monkey
