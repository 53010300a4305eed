#include "platform/desktop/GameDialog.h"

#include "platform/desktop/CloseOnSignal.h"
#include "platform/text/Fonts.h"

#include <SDL.h>
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zanderly::platform {
namespace {

/// The sample art's palette.
struct Colour {
    double r, g, b;
};
constexpr Colour kPaper{0xfb / 255.0, 0xef / 255.0, 0xd0 / 255.0};
constexpr Colour kCream{0xff / 255.0, 0xfa / 255.0, 0xec / 255.0};
constexpr Colour kWood{0xc9 / 255.0, 0x8b / 255.0, 0x4b / 255.0};
constexpr Colour kBrown{0x7c / 255.0, 0x4a / 255.0, 0x26 / 255.0};
constexpr Colour kInk{0x4a / 255.0, 0x2c / 255.0, 0x17 / 255.0};
constexpr Colour kGreen{0x6c / 255.0, 0xc2 / 255.0, 0x34 / 255.0};
constexpr Colour kDeepGreen{0x3f / 255.0, 0x80 / 255.0, 0x1c / 255.0};
constexpr Colour kGold{0xf7 / 255.0, 0xb9 / 255.0, 0x2b / 255.0};

constexpr std::string_view kFamily = "Quicksand";

/// The height of a window in which a unit of the layout is a pixel.
constexpr double kLayoutHeight = 768;

// The layout, in units that `scale` turns into pixels.
constexpr double kWidth = 540;
constexpr double kMargin = 34;
constexpr double kBorder = 5;
constexpr double kCorner = 22;
constexpr double kTitleSize = 25;
constexpr double kTextSize = 19;
constexpr double kButtonTextSize = 19;
constexpr double kTitleGap = 14;
constexpr double kRuleGap = 16;
constexpr double kButtonsGap = 26;
constexpr double kButtonHeight = 50;
constexpr double kButtonMinWidth = 130;
constexpr double kButtonPadding = 28;
constexpr double kButtonSpacing = 14;
constexpr double kFocusRing = 3;

struct Box {
    double x, y, w, h;
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

void setColour(cairo_t* cr, Colour c, double alpha = 1) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

Colour lighter(Colour c, double amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount};
}

Colour darker(Colour c, double amount) {
    return {c.r * (1 - amount), c.g * (1 - amount), c.b * (1 - amount)};
}

void roundedRect(cairo_t* cr, const Box& box, double radius) {
    const double r = std::min({radius, box.w / 2, box.h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, box.x + box.w - r, box.y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, box.x + box.w - r, box.y + box.h - r, r, 0, M_PI / 2);
    cairo_arc(cr, box.x + r, box.y + box.h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, box.x + r, box.y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

/// A Pango layout of one text in the rounded face, `width` pixels wide or unbounded.
PangoLayout* textLayout(PangoFontMap* fonts, cairo_t* cr, const std::string& text, double pixels, PangoWeight weight,
                        double width) {
    PangoContext* context = pango_font_map_create_context(fonts);
    pango_cairo_update_context(cr, context);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, std::string(kFamily).c_str());
    pango_font_description_set_weight(font, weight);
    pango_font_description_set_absolute_size(font, pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    }
    return layout;
}

std::pair<double, double> sizeOf(PangoLayout* layout) {
    int w = 0;
    int h = 0;
    pango_layout_get_pixel_size(layout, &w, &h);
    return {w, h};
}

} // namespace

struct GameDialog::Layout {
    Layout() = default;
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;
    ~Layout() { g_object_unref(fonts); }

    /// Its own, rather than the process's, which would keep what it looks up until the process ends.
    PangoFontMap* fonts = newFontMap();
    Box title;
    Box message;
    double rule = 0;
    std::vector<Box> buttons;
};

GameDialog::GameDialog(std::string title, std::string message, std::vector<DialogButton> buttons, double scale)
    : _title(std::move(title)), _message(std::move(message)), _buttons(std::move(buttons)), _scale(scale),
      _layout(std::make_unique<Layout>()) {
    const auto focused = std::ranges::find_if(_buttons, &DialogButton::onReturn);
    _focus = focused == _buttons.end() ? 0 : static_cast<std::size_t>(focused - _buttons.begin());

    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    const double margin = kMargin * scale;
    double width = kWidth * scale;
    // Buttons that need more room widen the window.
    std::vector<double> buttonWidths;
    double row = 0;
    for (const DialogButton& button : _buttons) {
        PangoLayout* text = textLayout(_layout->fonts, cr, button.text, kButtonTextSize * scale, PANGO_WEIGHT_BOLD, 0);
        buttonWidths.push_back(std::max(kButtonMinWidth * scale, sizeOf(text).first + 2 * kButtonPadding * scale));
        g_object_unref(text);
        row += buttonWidths.back();
    }
    row += kButtonSpacing * scale * static_cast<double>(std::max<std::size_t>(_buttons.size(), 1) - 1);
    width = std::max(width, row + 2 * margin);
    const double inner = width - 2 * margin;

    double y = margin;
    PangoLayout* titleText = textLayout(_layout->fonts, cr, _title, kTitleSize * scale, PANGO_WEIGHT_BOLD, inner);
    _layout->title = {margin, y, inner, sizeOf(titleText).second};
    g_object_unref(titleText);
    y += _layout->title.h + kTitleGap * scale;
    _layout->rule = y;
    y += kRuleGap * scale;
    PangoLayout* messageText = textLayout(_layout->fonts, cr, _message, kTextSize * scale, PANGO_WEIGHT_MEDIUM, inner);
    _layout->message = {margin, y, inner, sizeOf(messageText).second};
    g_object_unref(messageText);
    y += _layout->message.h + kButtonsGap * scale;

    double x = (width - row) / 2;
    for (const double buttonWidth : buttonWidths) {
        _layout->buttons.push_back({x, y, buttonWidth, kButtonHeight * scale});
        x += buttonWidth + kButtonSpacing * scale;
    }
    y += kButtonHeight * scale + margin;
    _width = static_cast<int>(std::ceil(width));
    _height = static_cast<int>(std::ceil(y));
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
}

GameDialog::~GameDialog() = default;

std::pair<double, double> GameDialog::centreOf(std::size_t button) const {
    const Box& box = _layout->buttons.at(button);
    return {box.x + box.w / 2, box.y + box.h / 2};
}

std::optional<int> GameDialog::press(Key key) {
    if (_buttons.empty())
        return key == Key::Return || key == Key::Escape ? std::optional(closed()) : std::nullopt;
    const std::size_t count = _buttons.size();
    switch (key) {
    case Key::Return: return _buttons[_focus].id;
    // As closing its window: a box without a button for it is closed all the same, and its owner hears so.
    case Key::Escape: return closed();
    case Key::Left: _focus = (_focus + count - 1) % count; return std::nullopt;
    case Key::Right:
    case Key::Tab: _focus = (_focus + 1) % count; return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::size_t> GameDialog::buttonAt(double x, double y) const {
    for (std::size_t index = 0; index < _layout->buttons.size(); ++index)
        if (_layout->buttons[index].contains(x, y))
            return index;
    return std::nullopt;
}

void GameDialog::pointerDown(double x, double y) {
    _pressed = buttonAt(x, y);
    if (_pressed)
        _focus = *_pressed;
}

std::optional<int> GameDialog::pointerUp(double x, double y) {
    const std::optional<std::size_t> pressed = std::exchange(_pressed, std::nullopt);
    if (!pressed || buttonAt(x, y) != pressed)
        return std::nullopt;
    return _buttons[*pressed].id;
}

void GameDialog::pointerMoved(double x, double y) {
    _hovered = buttonAt(x, y);
}

int GameDialog::closed() const {
    const auto escape = std::ranges::find_if(_buttons, &DialogButton::onEscape);
    return escape == _buttons.end() ? kClosed : escape->id;
}

void GameDialog::paint(void* context) const {
    auto* cr = static_cast<cairo_t*>(context);
    const double s = _scale;
    const Box whole{0, 0, static_cast<double>(_width), static_cast<double>(_height)};

    // A wooden frame round a sheet of paper.
    setColour(cr, kBrown);
    cairo_paint(cr);
    const Box sheet{kBorder * s, kBorder * s, whole.w - 2 * kBorder * s, whole.h - 2 * kBorder * s};
    cairo_pattern_t* paper = cairo_pattern_create_linear(0, sheet.y, 0, sheet.y + sheet.h);
    cairo_pattern_add_color_stop_rgb(paper, 0, kCream.r, kCream.g, kCream.b);
    cairo_pattern_add_color_stop_rgb(paper, 1, kPaper.r, kPaper.g, kPaper.b);
    roundedRect(cr, sheet, kCorner * s);
    cairo_set_source(cr, paper);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(paper);
    cairo_set_line_width(cr, 2 * s);
    setColour(cr, kWood);
    cairo_stroke(cr);

    const auto drawText = [&](const std::string& text, double pixels, PangoWeight weight, const Box& box,
                              Colour colour) {
        PangoLayout* layout = textLayout(_layout->fonts, cr, text, pixels, weight, box.w);
        cairo_move_to(cr, box.x, box.y + (box.h - sizeOf(layout).second) / 2);
        setColour(cr, colour);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
    };
    drawText(_title, kTitleSize * s, PANGO_WEIGHT_BOLD, _layout->title, kBrown);

    // A dotted rule under the title, as the books draw between their parts.
    setColour(cr, kWood, 0.8);
    const double dot = 3 * s;
    for (double x = whole.w / 2 - 110 * s; x <= whole.w / 2 + 110 * s; x += 4 * dot) {
        cairo_arc(cr, x, _layout->rule, dot, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    drawText(_message, kTextSize * s, PANGO_WEIGHT_MEDIUM, _layout->message, kInk);

    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        const Box& box = _layout->buttons[index];
        const bool primary = _buttons[index].onReturn;
        const bool lit = _hovered == index || _pressed == index;
        const Colour face = primary ? kGreen : kCream;
        const Colour edge = primary ? kDeepGreen : kWood;
        if (index == _focus) {
            const double ring = kFocusRing * s;
            roundedRect(cr, {box.x - 2 * ring, box.y - 2 * ring, box.w + 4 * ring, box.h + 4 * ring},
                        box.h / 2 + 2 * ring);
            setColour(cr, kGold);
            cairo_fill(cr);
        }
        // A soft shadow, then the raised face, lighter at the top.
        roundedRect(cr, {box.x, box.y + 3 * s, box.w, box.h}, box.h / 2);
        setColour(cr, darker(edge, 0.25), 0.6);
        cairo_fill(cr);
        const Colour top = lighter(face, lit ? 0.45 : 0.3);
        const Colour bottom = _pressed == index ? darker(face, 0.1) : face;
        cairo_pattern_t* fill = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
        cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
        roundedRect(cr, box, box.h / 2);
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        cairo_set_line_width(cr, 2.5 * s);
        setColour(cr, edge);
        cairo_stroke(cr);
        const Box label{box.x, box.y - 1 * s, box.w, box.h};
        if (primary) {
            const Box shade{label.x, label.y + 2 * s, label.w, label.h};
            drawText(_buttons[index].text, kButtonTextSize * s, PANGO_WEIGHT_BOLD, shade, kDeepGreen);
        }
        drawText(_buttons[index].text, kButtonTextSize * s, PANGO_WEIGHT_BOLD, label,
                 primary ? Colour{1, 1, 1} : kBrown);
    }
}

bool GameDialog::writePng(const std::string& path) const {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, _width, _height);
    cairo_t* cr = cairo_create(surface);
    paint(cr);
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

namespace {

/// How often the wait for an answer looks up from the window, to keep the network moving and to hear a signal.
constexpr int kGlanceMillis = 50;

std::function<void()>& whileAsking() {
    static std::function<void()> work;
    return work;
}

bool& closeAsked() {
    static bool asked = false;
    return asked;
}

std::function<bool()>& giveWayWhen() {
    static std::function<bool()> condition;
    return condition;
}

/// The game's window is closed, or the program is asked to end: the game must hear it, and the dialog gives way.
bool closesTheGame(const SDL_Event& event, Uint32 dialog) {
    return event.type == SDL_QUIT || (event.type == SDL_WINDOWEVENT && event.window.windowID != dialog &&
                                      event.window.event == SDL_WINDOWEVENT_CLOSE);
}

/// The game's window, over whose middle a dialog stands: the one drawn into, or else the one that has the keys, as
/// while no context is current.
SDL_Window* gameWindow() {
    SDL_Window* drawn = SDL_GL_GetCurrentWindow();
    return drawn ? drawn : SDL_GetKeyboardFocus();
}

/// The dialog's own window, taken down when the answer is given.
class DialogWindow {
public:
    DialogWindow(const std::string& title, int width, int height)
        : _game(gameWindow()), _gameContext(SDL_GL_GetCurrentContext()) {
        SDL_Window* game = _game;
        int x = SDL_WINDOWPOS_CENTERED;
        int y = SDL_WINDOWPOS_CENTERED;
        if (game) {
            int gameX = 0;
            int gameY = 0;
            int gameWidth = 0;
            int gameHeight = 0;
            SDL_GetWindowPosition(game, &gameX, &gameY);
            SDL_GetWindowSize(game, &gameWidth, &gameHeight);
            x = gameX + (gameWidth - width) / 2;
            y = gameY + (gameHeight - height) / 2;
        }
        _window = SDL_CreateWindow(title.c_str(), x, y, width, height,
                                   SDL_WINDOW_BORDERLESS | SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR |
                                       SDL_WINDOW_HIDDEN);
        if (!_window)
            return;
        if (game)
            SDL_SetWindowModalFor(_window, game);
        SDL_ShowWindow(_window);
        SDL_RaiseWindow(_window);
        SDL_SetWindowInputFocus(_window);
        _canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    }
    ~DialogWindow() {
        if (_canvas)
            cairo_surface_destroy(_canvas);
        // The keys go back to the game before the dialog's window goes: once the window that holds them is gone the
        // system may hand them to nobody, and the game would hear no key until it is clicked.
        if (_game) {
            SDL_RaiseWindow(_game);
            SDL_SetWindowInputFocus(_game);
        }
        if (_window)
            SDL_DestroyWindow(_window);
        // The first surface of a window makes and drops OpenGL contexts of its own, to see whether to draw it with
        // one, and a window drawn with one takes its context along when it goes. Either leaves no context current,
        // and the game would draw into nothing, its window showing the last picture for good.
        if (_game && _gameContext)
            SDL_GL_MakeCurrent(_game, _gameContext);
    }
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    bool open() const { return _window && _canvas; }
    Uint32 id() const { return SDL_GetWindowID(_window); }
    cairo_t* begin() const { return cairo_create(_canvas); }

    void present(cairo_t* cr) const {
        cairo_destroy(cr);
        cairo_surface_flush(_canvas);
        SDL_Surface* target = SDL_GetWindowSurface(_window);
        if (!target)
            return;
        SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(
            cairo_image_surface_get_data(_canvas), cairo_image_surface_get_width(_canvas),
            cairo_image_surface_get_height(_canvas), 32, cairo_image_surface_get_stride(_canvas),
            SDL_PIXELFORMAT_ARGB8888);
        if (source) {
            SDL_BlitSurface(source, nullptr, target, nullptr);
            SDL_FreeSurface(source);
        }
        SDL_UpdateWindowSurface(_window);
    }

private:
    SDL_Window* _game;
    SDL_GLContext _gameContext;
    SDL_Window* _window = nullptr;
    cairo_surface_t* _canvas = nullptr;
};

std::optional<GameDialog::Key> keyOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_SPACE: return GameDialog::Key::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return GameDialog::Key::Escape;
    case SDLK_LEFT: return GameDialog::Key::Left;
    case SDLK_RIGHT: return GameDialog::Key::Right;
    case SDLK_TAB: return GameDialog::Key::Tab;
    default: return std::nullopt;
    }
}

/// Whose window an event concerns, or 0 for none.
Uint32 windowOf(const SDL_Event& event) {
    switch (event.type) {
    case SDL_WINDOWEVENT: return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP: return event.key.windowID;
    case SDL_TEXTINPUT: return event.text.windowID;
    case SDL_MOUSEMOTION: return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return event.button.windowID;
    default: return 0;
    }
}

} // namespace

std::optional<int> GameDialog::run() {
    const DialogWindow window(_title, _width, _height);
    if (!window.open())
        return std::nullopt;
    // What the game's own window was told meanwhile goes back to it afterwards, except what was typed or pointed
    // there: the dialog is modal, as a phone's is. A button released over the game still comes up.
    std::vector<SDL_Event> forTheGame;
    std::optional<int> answer;
    bool dirty = true;
    while (!answer) {
        if (dirty) {
            cairo_t* cr = window.begin();
            paint(cr);
            window.present(cr);
            dirty = false;
        }
        if (whileAsking())
            whileAsking()();
        if (CloseOnSignal::isPending() || (giveWayWhen() && giveWayWhen()())) {
            answer = closed();
            break;
        }
        SDL_Event event;
        if (!SDL_WaitEventTimeout(&event, kGlanceMillis))
            continue;
        if (closesTheGame(event, window.id())) {
            closeAsked() = true;
            answer = closed();
            break;
        }
        if (windowOf(event) != window.id()) {
            const bool typedOrPointed = event.type == SDL_KEYDOWN || event.type == SDL_KEYUP ||
                                        event.type == SDL_TEXTINPUT || event.type == SDL_MOUSEMOTION ||
                                        event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEWHEEL;
            if (!typedOrPointed)
                forTheGame.push_back(event);
            continue;
        }
        switch (event.type) {
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                answer = closed();
            dirty = true;
            break;
        case SDL_KEYDOWN:
            // A key held down repeats: it must not answer each box that comes up after the one it answered.
            if (event.key.repeat != 0)
                break;
            if (const std::optional<Key> key = keyOf(event.key.keysym.sym)) {
                answer = press(*key);
                dirty = true;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                pointerDown(event.button.x, event.button.y);
                dirty = true;
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                answer = pointerUp(event.button.x, event.button.y);
                dirty = true;
            }
            break;
        case SDL_MOUSEMOTION:
            pointerMoved(event.motion.x, event.motion.y);
            dirty = true;
            break;
        default: break;
        }
    }
    for (SDL_Event& event : forTheGame)
        SDL_PushEvent(&event);
    return answer;
}

void setWhileAsking(std::function<void()> work) {
    whileAsking() = std::move(work);
}

bool takeCloseAsked() {
    return std::exchange(closeAsked(), false);
}

void setGiveWayWhen(std::function<bool()> condition) {
    giveWayWhen() = std::move(condition);
}

bool canShowDialogs() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

std::optional<int> askInGameDialog(const std::string& title, const std::string& message,
                                   const std::vector<DialogButton>& buttons) {
    if (!canShowDialogs())
        return std::nullopt;
    // The game's texts grow with the height of its window, and so do the dialog's, though never below their size in
    // a window of the height that the layout is measured in.
    int height = 0;
    if (SDL_Window* game = gameWindow())
        SDL_GetWindowSize(game, nullptr, &height);
    SDL_DisplayMode mode{};
    if (height <= 0 && SDL_GetDesktopDisplayMode(0, &mode) == 0)
        height = mode.h;
    const double scale = std::clamp(height / kLayoutHeight, 1.0, 2.5);
    GameDialog dialog(title, message, buttons, scale);
    return dialog.run();
}

std::optional<int> askBeforeTheGame(const std::string& title, const std::string& message,
                                    const std::vector<DialogButton>& buttons) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::nullopt;
    const std::optional<int> answer = askInGameDialog(title, message, buttons);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return answer;
}

} // namespace zanderly::platform
