#pragma once

#include "gui/GUIContainer.h"
#include "shell/PopupArguments.h"
#include "ui/popups/PopupEnum.h"

#include <deque>

namespace zanderly::gui {
class GUIImage;
}

namespace zanderly::ui {

class PopupWindow;

/// Opens popups by name, one at a time and in the order of asking. An unknown name or unfitting arguments are a
/// content error. Whatever is asked while a popup is being built takes effect once that has been announced as open.
class PopupManager : public gui::GUIContainer {
public:
    /// When a removal or an unlock finds nothing to show.
    Signal<> noMorePopups;

    /// Takes values, objects, vectors of them and closures. A request equal to a waiting one is dropped.
    void addPopup(std::string_view name, const auto&... arguments) {
        addPopupWithList(name, Value::list({shell::popup_arguments::pack(arguments)...}));
    }
    /// For arguments that content lists.
    void addPopupWithList(std::string_view name, const Value& arguments);

    /// Shows it at once, whatever the queue and the lock.
    void removeCurrentPopupAndShowNew(std::string_view name, const auto&... arguments) {
        replaceCurrent({std::string(name), Value::list({shell::popup_arguments::pack(arguments)...})});
    }

    /// For arguments that content lists.
    void replaceCurrentWithList(std::string_view name, const Value& arguments) {
        replaceCurrent({std::string(name), arguments});
    }
    void removeCurrentPopup();
    /// The queue stays, and goes on unless the manager is locked.
    void removeAllVisiblePopups();
    void removePopupAndLockLayer();
    void clearPopupQueue() { _queuedPopups.clear(); }
    /// For a reload.
    void clear();
    /// While `clear` removes the popups: a popup that closes then must not ask to come back.
    bool isClearing() const { return _clearing; }

    /// While it is locked, requests only queue.
    void setLocked(bool locked);
    bool getLocked() const { return _locked; }

    const Ref<PopupWindow>& currentPopup() const { return _currentPopup; }
    bool showsWindow() const { return static_cast<bool>(_currentPopup); }
    /// For code outside the screens, which sees only the element.
    Ref<gui::GUIContainer> currentPopupContainer() const;
    /// Empty without one.
    std::string getCurrentPopupType() const;
    /// The current popup does not count.
    bool isPopupQueued(std::string_view name) const;
    /// The waiting ones, the next first.
    std::vector<std::string> queuedPopupNames() const;
    /// Whether a touch at the pointer may pan the world through the backdrop.
    bool isBlendSwipeActive() const;

private:
    friend class PopupWindow;

    struct PopupData {
        bool isValid() const;
        bool duplicates(const PopupData& other) const;

        std::string name;
        Value arguments;
    };

    void constructed() override;
    void request(PopupData data);
    void replaceCurrent(PopupData data);
    /// Answers true, and keeps the action for later, if a popup is being built.
    bool postpone(std::function<void()> action);
    /// While a finger is down, a popup that opens by itself waits for it to lift: its tap goes to what it began on.
    bool waitsForTheFinger();

    void showPopup(const PopupData& data, bool announce);
    Ref<PopupWindow> createPopup(const PopupData& data);
    void present(PopupWindow& popup);
    void makeCurrent(PopupWindow& popup);
    /// Centres the backdrop and gives it the popup's scale for it at the interface scale.
    void fitBlend();
    void handleRemoval(PopupWindow& popup);
    void showNext();
    std::vector<Ref<PopupWindow>> popupsFromTheTop() const;

    Ref<PopupWindow> _currentPopup;
    Ref<gui::GUIImage> _blend;
    Point _blendScale;
    /// Where the popup put its backdrop, in units from the screen's middle.
    Point _blendShift;
    std::deque<PopupData> _queuedPopups;
    std::vector<std::function<void()>> _postponed;
    bool _building = false;
    bool _locked = false;
    bool _clearing = false;
    /// A full-screen popup has taken the world layers off the scene.
    bool _layersDisabled = false;
};

} // namespace zanderly::ui
