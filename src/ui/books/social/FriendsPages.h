#pragma once

#include "ui/books/GridSection.h"

namespace zanderly::social {
class Identity;
}

namespace zanderly::ui {

/// Every friend as a slot, on a first page of nine and later pages of twelve, always an even number of them. The
/// slots follow the friends who come and go while the book is open.
class FriendsSection final : public GridSection {
public:
    void dispose() override;

protected:
    void constructed() override;
    Ref<Page> getNextPage() override;
    Ref<PageContent> getPageContent(int from, int to) override;

private:
    void addSlot(social::Identity& identity);
};

/// One friend of the grid, whose card exists only while its slot is on an open page.
class FriendsSlotContent final : public PageGridSlotContent {
public:
    explicit FriendsSlotContent(std::string identityId) : _id(std::move(identityId)) {}

    const std::string& getId() const { return _id; }
    void show() override;
    void hide() override;
    void dispose() override;

protected:
    void constructed() override;

private:
    void onFriendRemoved(social::Identity& identity);

    std::string _id;
    Ref<gui::GUIContainer> _card;
};

/// A page of the friends grid. The section's first page also carries the heading, the help and the friends counter.
class FriendsPageContent final : public PageGridContent {
public:
    static constexpr int MIN_NUM_SLOTS = 9;
    static constexpr int MAX_NUM_SLOTS = 12;

    using PageGridContent::PageGridContent;

    void open(int alignment) override;
    void close() override;
    bool canHandleRequest(const Request& request) const override;
    void handleRequest(const Request& request) override;

protected:
    void setupParams() override;
    Ref<PageGridSlotContainer> createPageGridSlotContainer() override;
    int getPageCapacity() const override { return MAX_NUM_SLOTS; }

private:
    bool isFirstOfSection() const;
    void updateCounter();

    Ref<gui::GUIContainer> _counter;
};

} // namespace zanderly::ui
