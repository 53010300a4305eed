#pragma once

#include "ui/books/Chapter.h"
#include "ui/books/Page.h"

namespace zanderly::ui {

class PageGridSlotContainer;

/// One item of a grid section. It builds its visuals only while it sits in a slot of an open page.
class PageGridSlotContent : public gui::GUIContainer {
public:
    /// The item asks to leave its section: its friend was removed, its goods were sold.
    Signal<PageGridSlotContent&> onRemoved;
    Weak<PageGridSlotContainer> parentSlot;

    virtual void show() { _shown = true; }
    virtual void hide() { _shown = false; }
    virtual void attach() {}
    virtual void detach() {}
    bool isShown() const { return _shown; }
    void removeFromParent(bool dispose = true);
    void dispose() override;

private:
    bool _shown = false;
};

/// One frame of a grid page; the item outlives it.
class PageGridSlotContainer : public gui::GUIContainer {
public:
    void setContent(const Ref<PageGridSlotContent>& item);
    const Ref<PageGridSlotContent>& getContent() const { return _item; }
    Ref<PageGridSlotContent> removeContent(bool dispose = true);
    void dispose() override;

private:
    Ref<PageGridSlotContent> _item;
};

/// The items of a section, which its pages share, so that every page sees the current list.
struct GridItems final : public virtual Object {
    std::vector<Ref<PageGridSlotContent>> list;
};

/// A page that shows the items from `from` to `to` of its section's list, in a fixed pattern of slots.
class PageGridContent : public PageContent {
public:
    PageGridContent(Ref<GridItems> items, int from, int to) : _items(std::move(items)), _from(from), _to(to) {}

    int from() const { return _from; }
    int to() const { return _to; }

    void open(int alignment) override;
    void close() override;
    void refresh() override;
    void dispose() override;

protected:
    void constructed() override;
    virtual void setupParams() = 0;
    virtual Ref<PageGridSlotContainer> createPageGridSlotContainer() = 0;
    virtual int getPageCapacity() const = 0;
    void updateNextPage();

    Point centre;
    Point offset;
    int itemsPerRow = 1;
    Ref<GridItems> _items;

private:
    Point slotAt(int slot) const;
    Ref<Section> ownSection() const;
    /// Pages of a grid count within their section, which grows and shrinks as items come and go.
    void showNumber();

    int _from;
    int _to;
    std::vector<Ref<PageGridSlotContainer>> _slots;
};

/// A long list of like items laid out over as many grid pages as it needs, kept in step as items come and go.
class GridSection : public Section {
public:
    const std::vector<Ref<PageGridSlotContent>>& items() const { return _items->list; }
    void dispose() override;

protected:
    /// A page for the range after the section's last page.
    virtual Ref<Page> getNextPage() = 0;
    virtual Ref<PageContent> getPageContent(int from, int to) = 0;
    Ref<Page> getPage(int from, int to);
    void addContent(const Ref<PageGridSlotContent>& item, bool autoExpand = false);
    void removeContent(PageGridSlotContent& item);
    void removeEmptyPages();
    /// The range that the last page shows ends here.
    int lastPageEnd() const;

    const Ref<GridItems> _items = make<GridItems>();
};

} // namespace zanderly::ui
