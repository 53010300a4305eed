#pragma once

#include "monkey/Reach.h"
#include "monkey/Secrets.h"
#include "support/Screen.h"
#include "support/TestGame.h"

#include <functional>
#include <limits>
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
    void start();

    /// Makes one move and answers its name. Throws if the game has gone wrong.
    std::string_view step();
    /// How often each panel, popup, book, page, form and HUD element was seen, and each message heard. What exists
    /// and was never seen counts 0.
    std::map<std::string, int> reached();
    const Reach& reach() const { return _reach; }

    /// Does what a shown step of the tutorial asks: a tap or a drag where it lets one through, or a wait where none
    /// does. Random play follows only the steps that hold the input. Answers whether there was a step to follow.
    bool leadOnInTutorial(bool evenWhereFree);

    TestPlatform& platform() { return _platform; }
    TestGame& game() { return _game; }
    const std::string& village() const { return _village; }

private:
    struct Move {
        std::string_view name;
        int weight;
        void (Monkey::*play)();
    };
    /// Long enough for what a touch sets moving to arrive: a slide, a camera move, a reply.
    static constexpr std::chrono::milliseconds kAWhile{600};

    static const std::vector<Move>& moves();
    const Move& choose();

    int below(std::size_t bound) { return static_cast<int>(_random() % bound); }
    bool oneIn(int chances) { return below(chances) == 0; }
    Point anywhere();
    Point middle() const;
    /// A place where one of them can be touched, or else anywhere.
    template <class Element>
    Point onAny() {
        const auto found = onOneOf(screen::all<Element>());
        return found ? found->second : anywhere();
    }
    /// One of them that can be touched, and where, if any can.
    template <class Element>
    std::optional<std::pair<Ref<Element>, Point>> onOneOf(std::vector<Ref<Element>> elements);
    /// Half the time, as a player tries what they have tried least: of those named, the ones least tried, if any.
    template <class Element>
    std::vector<Ref<Element>> leastTried(std::vector<Ref<Element>> all,
                                         const std::function<std::string(const Element&)>& name);
    /// Counts one more try of what bears that name.
    void tried(const std::string& name) { ++_tries[name]; }
    /// Whether something covers the village.
    static bool isCovered();
    /// Brings an object into view and answers where it can be touched, unless something covers the village.
    Point onAnObject();
    std::optional<Point> lookAt(const Ref<world::WorldObject>& object);
    /// A point of the stage over a tile around which the ground is free, looked for in that part of the stage, and
    /// brought there from elsewhere on the map if none is.
    Point freeGround(const Rect& within);

    void tapControl();
    /// Follows a tutorial step that holds the input, or else taps a control.
    void followTutorial();
    void tapObject() { _platform.tap(onAnObject()); }
    void tapAnywhere() { _platform.tap(anywhere()); }
    void dragJob();
    /// Visits a sheltered animal: opens it, drags its care onto it, and releases it once it may go.
    void careForAnAnimal();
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
    /// After the player chose to leave the game, as its question on the back key lets them.
    void reopen();
    /// Starts the client again over the same files and server, with the stand-ins of the outside world.
    void relaunch();

    /// Opens a book by its tab, or turns its pages, picks a bookmark, touches a slot or lowers it.
    void readBook();
    /// Types good, bad or hostile text into a field of an account form.
    void typeInForm();
    std::string textToType();
    /// Logs in with the local server's sample account, once its form is on the screen.
    void logIn();
    /// Opens the premium shop and taps a pack, which the store then asks about.
    void buyGems();
    /// Pays, cancels or refuses what the store asks about, at times quitting between the payment and the delivery,
    /// and checks that what was paid arrived exactly once.
    void answerStore();
    /// Opens the game with a link, as the system does with an address given on the command line.
    void openLink();
    void answerDialog();
    /// The first group that the pattern finds in the newest mail of the server.
    std::optional<std::string> mailed(const char* pattern);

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
    /// How often each object, control and job was touched, by name.
    std::map<std::string, int> _tries;
    Reach _reach;
    Secrets _secrets{_platform.system};
    std::size_t _mailsSeen = 0;
};

template <class Element>
std::optional<std::pair<Ref<Element>, Point>> Monkey::onOneOf(std::vector<Ref<Element>> elements) {
    while (!elements.empty()) {
        const auto chosen = elements.begin() + below(elements.size());
        if (const std::optional<Point> point = screen::findPointOn(**chosen))
            return std::pair{*chosen, *point};
        elements.erase(chosen);
    }
    return std::nullopt;
}

template <class Element>
std::vector<Ref<Element>> Monkey::leastTried(std::vector<Ref<Element>> all,
                                             const std::function<std::string(const Element&)>& name) {
    if (oneIn(2))
        return all;
    std::vector<Ref<Element>> least;
    int fewest = std::numeric_limits<int>::max();
    for (const Ref<Element>& each : all) {
        const std::string named = name(*each);
        if (named.empty())
            continue;
        const auto found = _tries.find(named);
        const int tries = found == _tries.end() ? 0 : found->second;
        if (tries < fewest)
            least.clear();
        if (tries <= fewest)
            least.push_back(each);
        fewest = std::min(fewest, tries);
    }
    return least.empty() ? all : least;
}

} // namespace zanderly::monkey
