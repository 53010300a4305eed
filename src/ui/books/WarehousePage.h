#pragma once

#include "ui/books/GridSection.h"

namespace zanderly::ui {

class WarehouseCapacity;

/// One page of a warehouse chapter: six frames under the capacity panel on the left of a spread, nine on the right.
class WarehousePageContent final : public PageGridContent {
public:
    static constexpr int MIN_NUM_SLOTS = 6;
    static constexpr int MAX_NUM_SLOTS = 9;

    /// `emptyText` is said on the first spread while the section has nothing to show.
    WarehousePageContent(Ref<GridItems> items, int from, int to, int emptyText)
        : PageGridContent(std::move(items), from, to), _emptyText(emptyText) {}

    void open(int alignment) override;
    void close() override;
    bool canHandleRequest(const Request& request) const override;
    void handleRequest(const Request& request) override;
    void refresh() override;

protected:
    void setupParams() override;
    Ref<PageGridSlotContainer> createPageGridSlotContainer() override;
    int getPageCapacity() const override { return MAX_NUM_SLOTS; }

private:
    bool hasPanel() const { return to() - from() == MIN_NUM_SLOTS; }
    /// The note that a tab holds nothing, on the right page of its first spread.
    void showEmptyNote();

    int _emptyText;
    Ref<WarehouseCapacity> _capacity;
    Ref<gui::GUIContainer> _emptyNote;
};

/// A frame of a warehouse page; touches on the frame reach the slot's listeners.
class WarehousePageSlotContainer final : public PageGridSlotContainer {
protected:
    void constructed() override;
    std::vector<Ref<vexlin::Node>> touchNodes() const override;

private:
    Ref<gui::GUIContainer> _frame;
};

} // namespace zanderly::ui
