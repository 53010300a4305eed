#pragma once

#include "ui/books/GridSection.h"

namespace zanderly::ui {

class WarehouseCapacity;

/// One page of a warehouse chapter: six frames under the capacity panel on the left of a spread, nine on the right.
class WarehousePageContent final : public PageGridContent {
public:
    static constexpr int MIN_NUM_SLOTS = 6;
    static constexpr int MAX_NUM_SLOTS = 9;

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
    bool hasPanel() const { return to() - from() == MIN_NUM_SLOTS; }

    Ref<WarehouseCapacity> _capacity;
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
