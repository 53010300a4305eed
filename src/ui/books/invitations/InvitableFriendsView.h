#pragma once

#include "gui/grids/IGridSlot.h"
#include "ui/widgets/layout/ScrollablePaginalAbstractView.h"

#include <set>

namespace zanderly::gui {
class GUIScrollBar;
class GUITrigger;
} // namespace zanderly::gui

namespace zanderly::ui {

class Checkbox;
class PageContent;
class SelectableAvatar;

/// One friend on the social network: the picture in a polaroid that a tap chooses, the name above it.
class InvitableFriendSlot final : public gui::GUIContainer, public gui::IGridSlot {
public:
    using Callback = std::function<void(InvitableFriendSlot&, const std::string&)>;

    InvitableFriendSlot(Value row, bool chosen, Callback callback);

    void init() override;
    void destroy() override;
    bool isInited() const override { return _inited; }

    void select();
    void unselect();
    bool isSelected() const { return _chosen; }
    const Value& row() const { return _row; }
    SelectableAvatar& avatar() const { return *_avatar; }

    void dispose() override;

private:
    void onAvatarTapped(SelectableAvatar& avatar);

    Value _row;
    Ref<SelectableAvatar> _avatar;
    Callback _callback;
    bool _chosen;
    bool _inited = false;
};

/// The friends whom the player can still invite, three to a line and two lines in sight, fetched page by page as the
/// list scrolls. The chosen ones are kept by id over every row fetched, also those without a slot.
class InvitableFriendsView final : public ScrollablePaginalAbstractView {
public:
    /// Fires with the ids of the chosen friends.
    Signal<const std::vector<std::string>&> onInvite;

    explicit InvitableFriendsView(PageContent& page);

    void update(social::PaginalRequest& request) override;
    void selectAll();
    void unselectAll();

    int chosenCount() const { return _count; }
    bool isChosen(const std::string& id) const { return _chosen.contains(id); }
    Checkbox& selectAllBox() const { return *_checkbox; }
    gui::GUITrigger& sendButton() const { return *_send; }
    gui::GUIContainer& controls() const { return *_controls; }
    /// The slots that exist, in the list's order.
    std::vector<Ref<InvitableFriendSlot>> slots() const;

    void dispose() override;

protected:
    void constructed() override;
    void requestNext() override;
    void updateView() override;
    Ref<gui::IGridSlot> createSlot(const Value& item) override;
    Rect getSwipeRect() const override;

private:
    void onSlotChanged(InvitableFriendSlot& slot, const std::string& id);
    void onCheckboxChanged(bool ticked);
    void onShown();
    void onSend();
    void onFailed();
    void updateSendButton();
    void showEmpty();
    int fetchedCount() const;

    Weak<PageContent> _page;
    Weak<social::PaginalRequest> _request;
    Ref<gui::GUIContainer> _controls;
    Ref<gui::GUIScrollBar> _scrollBar;
    Ref<gui::GUITrigger> _send;
    Ref<Checkbox> _checkbox;
    std::set<std::string, std::less<>> _chosen;
    int _count = 0;
};

} // namespace zanderly::ui
