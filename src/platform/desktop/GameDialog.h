#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zanderly::platform {

/// One answer of a dialog.
struct DialogButton {
    int id;
    std::string text;
    /// Enter chooses it while no other button has been given the focus.
    bool onReturn = false;
    /// Escape chooses it, and so does closing the window; without such a button, both answer `kClosed`.
    bool onEscape = false;
};

/// A question drawn as the game draws its own: paper, brown ink, rounded letters and green buttons, in a small window
/// over the game's. The mouse and the keyboard answer it: Enter chooses the button with the focus (at first the one
/// marked `onReturn`), Escape the one marked `onEscape` or, without one, closes it as its window's close does, and the
/// arrows and Tab move the focus.
class GameDialog {
public:
    enum class Key { Return, Escape, Left, Right, Tab };
    /// What closing the window answers when no button is marked `onEscape`.
    static constexpr int kClosed = -1;

    /// `scale` is pixels to a unit of the dialog's layout.
    GameDialog(std::string title, std::string message, std::vector<DialogButton> buttons, double scale = 1);
    ~GameDialog();
    GameDialog(const GameDialog&) = delete;
    GameDialog& operator=(const GameDialog&) = delete;

    int width() const { return _width; }
    int height() const { return _height; }
    /// The middle of a button, in the window's pixels.
    std::pair<double, double> centreOf(std::size_t button) const;

    /// The answer that a key gives, if it gives one.
    std::optional<int> press(Key key);
    /// A button answers once it is both pressed and released under the pointer.
    void pointerDown(double x, double y);
    std::optional<int> pointerUp(double x, double y);
    void pointerMoved(double x, double y);
    int closed() const;

    /// Paints the dialog into a PNG file, as the window shows it. False if it could not be written.
    bool writePng(const std::string& path) const;

    /// Opens the window over the game's and waits for the answer. None where no window can be opened. Closing the
    /// game's window or a signal to end answers as Escape does, and goes on to the game as well (`takeCloseAsked`).
    std::optional<int> run();

private:
    struct Layout;

    std::optional<std::size_t> buttonAt(double x, double y) const;
    void paint(void* cairo) const;

    std::string _title;
    std::string _message;
    std::vector<DialogButton> _buttons;
    double _scale;
    std::unique_ptr<Layout> _layout;
    int _width = 0;
    int _height = 0;
    std::size_t _focus = 0;
    std::optional<std::size_t> _pressed;
    std::optional<std::size_t> _hovered;
};

/// Work that must go on while a dialog holds the program outside its loop, such as the network's transfers: a request
/// that the game started must not time out while the player reads. Empty clears it.
void setWhileAsking(std::function<void()> work);

/// A condition that a dialog waiting for its answer looks at now and then: once it holds, the dialog gives way,
/// answering as Escape does. For work that cannot wait for the player, such as a game asked to end that can now save
/// what it held. Empty clears it.
void setGiveWayWhen(std::function<bool()> condition);

/// Whether the game's window was closed while a dialog waited, which is then taken: the game must hear it as a close.
bool takeCloseAsked();

/// Whether a dialog can be seen: there is a display, and the game's window is not drawn off screen.
bool canShowDialogs();

/// Asks in a `GameDialog` over the game's window and waits for the answer. None where nobody could see the dialog:
/// without a display, or in a window drawn off screen.
std::optional<int> askInGameDialog(const std::string& title, const std::string& message,
                                   const std::vector<DialogButton>& buttons);

/// The same before the game has a window, as for a fault that keeps it from starting: the dialog stands in the middle
/// of the screen. None where there is no display.
std::optional<int> askBeforeTheGame(const std::string& title, const std::string& message,
                                    const std::vector<DialogButton>& buttons);

} // namespace zanderly::platform
