/*
 * Builds the book page of one shelter category: pictures of its construction levels, the free
 * places and a grid of its animals with their counts. ShelterPageContent::open passes the category
 * to SheltersInfoSlot and animalsInfoSlot, which pick the matching rows from the content tables.
 * Alert paths nest: the page's uri is the parent of the slot's path, and that path is the parent
 * of one for each level with a shop object. Lock tooltips are wired last, through watchTouches,
 * because they need the levels and locks that the constructed() methods create.
 */
#include "economy/AnimalShelters.h"
#include "economy/alerts/AlertUri.h"
#include "gui/Elements.h"
#include "link/Content.h"
#include "platform/tween/Tweens.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "ui/books/Book.h"
#include "ui/books/animal/AnimalPages.h"
#include "ui/widgets/alerts/AlertReceivers.h"
#include "ui/widgets/controls/LockUIComponent.h"
#include "ui/widgets/rewards/ObjectPreview.h"

#include <algorithm>
#include <array>

namespace zanderly::ui {

using namespace gui;

namespace {

/// Level 1 at the lower left, level 2 at the lower right, level 3, the largest, above them in the middle.
struct LevelBox {
    Size size;
    Point at;
};
// Entries are matched to rows by position, so their order must follow the order in which levelRows
// returns the levels. The point is the middle of the picture: level 1 is 229 wide around x = -180,
// so its box runs from -294.5 to -65.5.
constexpr std::array<LevelBox, 3> kLevels{
    {{{229, 146}, {-180, -75}}, {{279, 227}, {165, -75}}, {{362, 245}, {0, -320}}}};
constexpr double kLockScale = 0.834;
// Enlarges the picture only; the marker, the count and the touch area are still reckoned from the
// unscaled box. A 229 by 146 box gives a picture area of about 252 by 161.
constexpr double kPreviewScale = 1.1;
constexpr Size kCountBox{160, 56};
constexpr double kCountGap = 4;
/// How far left of its picture's middle a count starts: a count of a few figures stands under the middle, where it
/// reads as that picture's and not as the neighbour's below.
constexpr double kCountLeadIn = 30;
constexpr double kMarkerInset = 22;
constexpr double kRevealSeconds = 3;

constexpr Point kFreeSpotsAt{60, 145};
constexpr double kSeparatorY = 200;

// The middle of the first column. With a pitch of 197 the three columns stand at -197, 0 and 197,
// so a change to the pitch or the row length needs a new start to keep the grid centred.
constexpr Point kAnimalsAt{-197, 285};
constexpr Point kAnimalPitch{197, 127};
constexpr int kAnimalsPerRow = 3;
constexpr double kRoundScale = 0.628;
constexpr Size kAnimalCountBox{90, 50};
constexpr Point kAnimalCountAt{16, -4};
constexpr Point kRoundAt{-40, 0};

// Keeps the table's order and stops adding at the size of kLevels, which lets the caller index
// that array without a check of its own. Rows without a book record are passed over.
Value levelRows(std::string_view category) {
    Value rows = Value::list();
    for (const Value row : G::cnt->getTable(T::OBJECT_CONSTRUCTIONS).items()) {
        const Value book = row["visual"]["book"];
        if (book.isRecord() && book["category"].toText() == category && rows.size() < kLevels.size())
            rows.push(row);
    }
    return rows;
}

/// A still picture of a level's assets, coloured or grey.
class Shelter final : public GUIContainer {
public:
    Shelter(Value assets, bool locked, Size box) : _assets(std::move(assets)), _locked(locked), _box(box) {}

    /// Fades out, so that what lies beneath shows.
    void tease() { platform::tween(*_layer, kRevealSeconds).alpha(0); }

protected:
    void constructed() override {
        GUIContainer::constructed();
        setMouseEnabled(false);
        // The picture sits on a layer of its own, which is what tease() fades.
        _layer = add(make<GUIContainer>());
        const Size fit{_box.width * kPreviewScale, _box.height * kPreviewScale};
        const auto preview = _layer->add(
            make<ObjectPreview>(_assets, Rect{-fit.width / 2, -fit.height / 2, fit.width, fit.height}, true));
        if (_locked)
            preview->grayOut(1, 0);
    }

private:
    Value _assets;
    bool _locked;
    Size _box;
    Ref<GUIContainer> _layer;
};

/// One construction level: its picture, its lock and how many of the player's shelters stand at it.
class ShelterUpgradeInfoSlot final : public AlertActiveReceiver {
public:
    ShelterUpgradeInfoSlot(Value construction, Size box) : _construction(std::move(construction)), _box(box) {}

    const Value& shopObjectId() const { return _shopObjectId; }

protected:
    void constructed() override {
        AlertActiveReceiver::constructed();
        // This id may be nullish. The shop row is then an empty Value, and SheltersInfoSlot gives
        // the level no alert path.
        _shopObjectId = G::shelters->getShopObjectId(_construction["id"]);
        const Value shopRow = _shopObjectId.isNullish() ? Value() : G::cnt->getData(T::SHOP_OBJECTS, _shopObjectId);
        _assets = G::cnt->getData(T::TEMPLATE, shopRow["target"])["assets"];
        const int count =
            G::shelters->getSheltersUpgradesCount(_construction["visual"]["book"]["category"].toText(), _assets);
        // The lock is made before the picture, because its state decides whether the picture is
        // grey, but added after it so that it lies on top. _greyOut goes between the two, so a
        // grey copy covers the picture and not the lock.
        _lock = make<LockUIComponent>(shopRow["lock"]);
        const bool locked = _lock->locked();
        add(make<Shelter>(_assets, locked, _box));
        _greyOut = add(make<GUIContainer>());
        _greyOut->setMouseEnabled(false);
        add(_lock, {}, kLockScale);
        const auto countText = add(label("x" + std::to_string(count), "book_text_ink_48", kCountBox),
                                   {-kCountLeadIn, _box.height / 2 + kCountGap});
        countText->setHAlign(HAlign::Left);
    }

    void notify() override {
        AlertActiveReceiver::notify();
        setMarker({_box.width / 2 - kMarkerInset, -_box.height / 2 + kMarkerInset});
        _lock->tease();
        // A grey copy laid over the picture fades out within kRevealSeconds, so the level seems to
        // turn from grey to coloured.
        const auto grey = _greyOut->add(make<Shelter>(_assets, true, _box));
        grey->tease();
    }

public:
    /// Touches anywhere on the book that begin in the box, measured in the lock's own scaled units, explain the lock
    /// while it is closed.
    void watchTouches(vexlin::Node& book) {
        // The lock is drawn at kLockScale, so a box of 229 by 146 takes touches over about 191 by
        // 122 around the level's middle.
        _lock->setTooltip({-_box.width / 2, -_box.height / 2, _box.width, _box.height}, book);
    }

private:
    Value _construction;
    Size _box;
    Value _shopObjectId;
    Value _assets;
    Ref<LockUIComponent> _lock;
    Ref<GUIContainer> _greyOut;
};

/// The construction levels of the category and the free places in its shelters.
class SheltersInfoSlot final : public AlertUriContainer {
public:
    SheltersInfoSlot(std::string category, Ref<economy::AlertUri> pagePath)
        : _category(std::move(category)), _pagePath(std::move(pagePath)) {}

    void watchTouches(vexlin::Node& book) {
        // The list is filled in constructed(); before that, this loop reaches no level.
        for (const Ref<ShelterUpgradeInfoSlot>& level : _levels)
            level->watchTouches(book);
    }

protected:
    void constructed() override {
        AlertUriContainer::constructed();
        const auto path = make<economy::AlertUri>();
        path->setParent(_pagePath);
        // Must come before the loop, where the level paths take _uri as their parent.
        setUri(*path);
        std::size_t index = 0;
        for (const Value row : levelRows(_category).items()) {
            const LevelBox& box = kLevels[index++];
            const auto level = add(make<ShelterUpgradeInfoSlot>(row, box.size), box.at);
            _levels.push_back(level);
            if (!level->shopObjectId().isNullish()) {
                const auto levelPath = make<economy::AlertUri>();
                levelPath->setParent(_uri).add(level->shopObjectId().toText());
                level->setUri(*levelPath);
            }
        }
        // Stands apart from the levels, so the number is shown even when the category has no
        // construction rows.
        add(AnimalBookPieces::statistic(TextIds::FREE_PLACES, G::shelters->getFreeSpotsInSheltersCount(_category)),
            kFreeSpotsAt);
    }

private:
    std::string _category;
    Ref<economy::AlertUri> _pagePath;
    std::vector<Ref<ShelterUpgradeInfoSlot>> _levels;
};

/// One kind of animal of the shelter and how many of it the player keeps.
Ref<GUIContainer> animalSlot(const Value& row, int count) {
    auto slot = make<GUIContainer>();
    slot->setMouseEnabled(false);
    const auto background = slot->add(asset("animal_book_animal_icons_slots", kWithAlpha));
    const auto picture = slot->add(icon(row["round_img"].textOr(), true), kRoundAt, kRoundScale);
    // An animal the player has none of keeps its place in the grid, greyed and marked "x0".
    if (count == 0) {
        background->grayOut(1, 0);
        picture->grayOut(1, 0);
    }
    // The label is placed by its top edge. Taking off half of its height, -4 - 25 = -29, puts the
    // vertically centred text at y = -4.
    const auto text = slot->add(label("x" + std::to_string(count), "describe_36", kAnimalCountBox),
                                kAnimalCountAt - Point{0, kAnimalCountBox.height / 2});
    text->setHAlign(HAlign::Left);
    text->setVAlign(VAlign::Middle);
    return slot;
}

/// The category's animals, those kept most first; equal counts keep the table's order.
Ref<GUIContainer> animalsInfoSlot(std::string_view category) {
    std::vector<std::pair<Value, int>> animals;
    for (const Value row : G::cnt->getTable(T::ANIMAL_DETAILS).items()) {
        if (row["shelter_category"].toText() == category)
            animals.emplace_back(row, G::shelters->getAnimalInSheltersCount(row["id"].toText()));
    }
    // Sorts on the count alone, from high to low. Counts of 2, 5 and 2 become 5, 2 and 2, with the
    // two equal rows still in table order.
    std::ranges::stable_sort(animals, std::greater<>(), &std::pair<Value, int>::second);
    auto grid = make<GUIContainer>();
    int index = 0;
    for (const auto& [row, count] : animals) {
        const int line = index / kAnimalsPerRow;
        grid->add(animalSlot(row, count), {kAnimalPitch.x * (index % kAnimalsPerRow), kAnimalPitch.y * line});
        ++index;
    }
    return grid;
}

} // namespace

void ShelterPageContent::open(int alignment) {
    PageContent::open(alignment);
    const Value category = G::cnt->getData(T::CATEGORIES, _category);
    setHeader(G::cnt->getLockit(category["behaviour"]["name_text_id"]));
    showBookPageNumber(*this);
    addHelpButton(*this, [] { showHelpTip(TextIds::SHELTERS, TextIds::SHELTER_HELP); });
    // The page is held weakly, so it is locked for as long as its uri is needed. Without a page
    // the levels and free places are left out, while the separator and the animals still appear.
    const Ref<Page> holder = page.lock();
    if (holder) {
        Book* owner = book();
        const auto levels = add(make<SheltersInfoSlot>(_category, holder->uri));
        // Without a book there is no node to listen on, and the levels are shown without lock
        // tooltips.
        if (owner)
            levels->watchTouches(owner->node());
    }
    addSeparator(kSeparatorY);
    add(animalsInfoSlot(_category), kAnimalsAt);
}

} // namespace zanderly::ui
