/*
 * Builds the contents of the notebook's tabs: the animal's page, the ranking and a single article.
 * The popup makes a new object whenever a tab is chosen, so state is read once, during
 * construction. An article is built in its locked or unlocked form according to the persistent
 * set. Paying runs from unlock through the packet's charge to completeUnlock, which empties the
 * tab, records the article, rebuilds the tab as unlocked and tells the server. That last step
 * works from the article id and a weak reference, so the tab may be closed while the payment is
 * under way.
 */
#include "ui/popups/animals/AnimalInfoTabs.h"

#include "base/Text.h"
#include "behaviours/animals/ControllerAnimal.h"
#include "economy/costs/IPacket.h"
#include "economy/costs/Packets.h"
#include "gui/ControlIds.h"
#include "gui/Elements.h"
#include "gui/GUIUtil.h"
#include "link/Content.h"
#include "link/session/ClientToServer.h"
#include "platform/InputEvents.h"
#include "quests/showme/Arrow.h"
#include "script/properties/PlayerProperties.h"
#include "script/targets/IdTargets.h"
#include "script/uris/PersistentSet.h"
#include "script/uris/Uris.h"
#include "shell/G.h"
#include "shell/T.h"
#include "shell/TextIds.h"
#include "shell/input/UserInputManager.h"
#include "social/RankingsManager.h"
#include "ui/popups/animals/AnimalNotebook.h"
#include "ui/social/WrapperViews.h"
#include "ui/widgets/meters/ExtinctionMeter.h"
#include "ui/widgets/ranking/RankingView.h"
#include "ui/widgets/rewards/RewardView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::ui {

using namespace gui;
using behaviours::ControllerAnimal;

namespace {

// The main tab. The photo stands at the top left, the rewards box at the top right, the words below both.
constexpr Rect kDetailsArea{-395, -430, 453, 414};
// The centre of the details area, about (-168, -223). The photo is placed by it, and the meter's
// details are shown around the same point.
constexpr Point kPhotoAt{kDetailsArea.x + kDetailsArea.width / 2, kDetailsArea.y + kDetailsArea.height / 2};
constexpr Point kMeterAt{-168, 60};
constexpr double kMeterScale = 0.76;
constexpr Rect kNameBox{-560, 130, 1120, 70};
constexpr Rect kDescriptionBox{-560, 210, 1120, 280};
constexpr Rect kRewardsBox{130, -470, 440, 470};
constexpr Rect kRewardsHeadingBox{140, -460, 420, 60};
constexpr double kRewardsTop = -330;
constexpr double kRewardRowPitch = 128;
constexpr double kRewardColumnPitch = 134;
// A fourth reward starts a second column.
constexpr int kRewardsPerColumn = 3;
constexpr double kRewardSize = 140;
constexpr Point kStainAt{300, 300};
constexpr Point kPawAt{-420, 330};
constexpr double kPawAlpha = 0.33;

// The ranking tab.
constexpr Rect kRankingTitleBox{-560, -500, 1120, 70};
constexpr Rect kRankingLineBox{-560, -430, 1120, 50};
constexpr Point kRankingAt{-20, -285};
constexpr double kRankingScale = 0.8;

// The article tab.
constexpr Rect kAnimalNameBox{-560, -500, 1120, 70};
constexpr Rect kHeaderBox{-560, -425, 1120, 50};
// This width leaves room for the photo on the right: the text ends at -560 + 640 = 80. An article
// without a photo gets 1120 and runs to 560.
constexpr Rect kTextBox{-560, -340, 640, 700};
constexpr Point kArticlePhotoAt{300, -120};
constexpr double kArticlePhotoDegrees = 1.5;
constexpr Point kShareUnderPhotoAt{300, 200};
constexpr Point kShareAt{0, 380};
constexpr double kBigLockAlpha = 0.25;
constexpr Point kBigLockAt{0, -60};
constexpr double kBigLockScale = 4;
constexpr Rect kExplanationBox{-500, 100, 1000, 100};
constexpr Point kPriceAt{-120, 320};
constexpr double kPriceFrameScale = 1;
constexpr Point kPriceIconAt{0, 0};
constexpr int kUnlockButtonWidth = 300;
constexpr Point kUnlockAt{160, 320};
constexpr std::string_view kUnlockSource = "animal_article";

/// The text of the player's amount of the price beside its icon, whose size depends on whether it is covered.
constexpr Size kAffordableBox{200, 40};
constexpr Size kUnaffordableBox{200, 52};
// Half the box's width to the left, so the box spans -100 to 100 under the icon at x = 0.
constexpr Point kAmountAt{-100, 50};

Ref<GUITextField> addCentredLabel(GUIContainer& parent, std::string_view text, std::string_view style,
                                  const Rect& box) {
    // The alignment is set after the label is made, so a caller can still override it on the
    // returned field, as the description does.
    auto field = GUIUtil::addLabel(parent, text, style, box);
    field->setHAlign(HAlign::Center);
    field->setVAlign(VAlign::Middle);
    return field;
}

script::PersistentSet& unlockedArticles() {
    // The popup greys its tab icons by the set at this same path, so icon and page agree on what
    // is unlocked.
    return G::uris->persistingAt({ControllerAnimal::ARTICLES, ControllerAnimal::UNLOCKED});
}

Ref<GUIImage> tilted(std::string_view name, double degrees, bool touchable = false) {
    // Pieces of a photo are turned one by one, so those of one photo have to be given the same
    // angle. They let touches through unless asked otherwise.
    auto piece = asset(name, kWithAlpha);
    piece->setRotation(degrees);
    piece->setMouseEnabled(touchable);
    return piece;
}

} // namespace

AnimalInfoMainTab::AnimalInfoMainTab(world::WorldObject& animal, Value animalDetail, std::string)
    : _animal(animal), _animalDetail(std::move(animalDetail)) {}

void AnimalInfoMainTab::constructed() {
    GUIContainer::constructed();
    add(asset("window_paper_stain_paw_print", kWithAlpha), kStainAt)->setMouseEnabled(false);
    const auto paw = add(asset("window_paper_stain_paw_print", kWithAlpha), kPawAt);
    paw->setAlpha(kPawAlpha);
    paw->setMouseEnabled(false);
    GUIUtil::addBoxFrame(*this, kRewardsBox);

    // The description keeps the horizontal centring but starts at the top of its box, so a short
    // text stays close under the name.
    addCentredLabel(*this, G::cnt->getLockit(_animalDetail["description_text_id"].toInt32()), "describe_black_40",
                    kDescriptionBox)
        ->setVAlign(VAlign::Top);
    addCentredLabel(*this, G::cnt->getLockit(_animalDetail["name_text_id"].toInt32()), "book_heading_50", kNameBox);
    addPhoto();
    addReleaseRewards();
}

void AnimalInfoMainTab::addPhoto() {
    constexpr double kTilt = -3;
    const auto photo = add(make<GUIContainer>(), kPhotoAt);
    // The pieces are stacked in the order of adding: shadow and backs first, then the front, the
    // picture, and last the highlight and the clip.
    for (const std::string_view piece : {"gui_polaroid_shadow", "gui_polaroid_back", "gui_polaroid_back_02"})
        photo->add(tilted(piece, kTilt));
    // The only piece that takes touches. The picture on top of it has them turned off, so a press
    // on the picture reaches the front's listeners.
    _guiPolaroidFront = photo->add(tilted("gui_polaroid_front", kTilt, true));
    const auto picture = photo->add(icon(_animalDetail["big_img"].toText(), true), AnimalNotebook::kPictureAt);
    picture->setRotation(kTilt);
    picture->setMouseEnabled(false);
    for (const std::string_view piece : {"gui_polaroid_hilite", "gui_polaroid_clip"})
        photo->add(tilted(piece, kTilt));

    _extinctionMeter = add(make<ExtinctionMeter>(_animalDetail["id"].toText()), kMeterAt, kMeterScale);
    _extinctionMeter->setMouseEnabled(false);
    // The details show only while the photo is held: touch begin opens them and touch end hides
    // them.
    _guiPolaroidFront->addListener(vexlin::events::kTouchBegin, this, [this] {
        _extinctionMeter->details().show(node(), {kPhotoAt.x, kPhotoAt.y, kDetailsArea.width, kDetailsArea.height});
    });
    _guiPolaroidFront->addListener(vexlin::events::kTouchEnd, this, [this] { _extinctionMeter->details().hide(); });
}

void AnimalInfoMainTab::addReleaseRewards() {
    addCentredLabel(*this, G::cnt->getLockit(TextIds::RELEASING_BRINGS), "describe_black_40", kRewardsHeadingBox);
    // The tab holds the animal weakly. If it is gone or has no such controller, the list is empty
    // and the box shows just its heading.
    const Ref<world::WorldObject> animal = _animal.lock();
    const auto controller = animal ? animal->controller<ControllerAnimal>() : nullptr;
    const Value rewards = controller ? controller->getReleaseRewards() : Value::list();
    const int count = static_cast<int>(rewards.size());
    // Rounds up: 3 rewards give (3 + 2) / 3 = 1 column, and 4 give 6 / 3 = 2.
    const int columns = (count + kRewardsPerColumn - 1) / kRewardsPerColumn;
    const double middle = kRewardsBox.x + kRewardsBox.width / 2;
    // Centres the columns on the middle of the box, x = 130 + 440 / 2 = 350. Two columns stand at
    // 350 - 67 = 283 and at 417. With no rewards the value goes unused.
    const double first = middle - (columns - 1) * kRewardColumnPitch / 2;
    int index = 0;
    for (const Value reward : rewards.items()) {
        const int column = index / kRewardsPerColumn;
        // Fills a column from top to bottom before the next. Of four rewards, index 2 lands at
        // (283, -330 + 2 * 128 = -74) and index 3 at (417, -330).
        const Point at{first + column * kRewardColumnPitch, kRewardsTop + index % kRewardsPerColumn * kRewardRowPitch};
        add(make<RewardView>(reward)
                ->setSize(kRewardSize)
                .setText("describe_36", {.at = {-kRewardSize * 3 / 8, kRewardSize / 2 - 45}, .hAlign = HAlign::Center})
                .allowAlpha()
                .create(),
            at);
        ++index;
    }
}

void AnimalInfoMainTab::dispose() {
    // The listeners capture this, so they are taken off before the base class disposes of the
    // children. The front is null if the tab was never constructed.
    if (_guiPolaroidFront)
        _guiPolaroidFront->removeListenersOf(this);
    GUIContainer::dispose();
}

AnimalInfoRankingTab::AnimalInfoRankingTab(world::WorldObject&, Value animalDetail, std::string)
    : _animalDetail(std::move(animalDetail)) {}

void AnimalInfoRankingTab::constructed() {
    GUIContainer::constructed();
    addCentredLabel(*this, G::cnt->getLockit(TextIds::BEST_RESCUERS), "vignette_50", kRankingTitleBox);
    addCentredLabel(*this, G::cnt->getLockit(TextIds::EVERY_ANIMAL_COUNTS), "describe_30", kRankingLineBox);
    // The view and the request below have to name the same ranking. The view is added first, so it
    // is in place when the answer comes.
    add(make<RankingDefaultView>(std::string(social::RankingsManager::GLOBAL)), kRankingAt, kRankingScale);
    G::rankingsMgr->request(social::RankingsManager::GLOBAL);
}

AnimalInfoArticleTab::AnimalInfoArticleTab(world::WorldObject&, Value animalDetail, std::string tabId)
    : _articleId(std::move(tabId)), _animalDetail(std::move(animalDetail)) {}

void AnimalInfoArticleTab::constructed() {
    GUIContainer::constructed();
    // The row and the packet are loaded before build, because buildLocked reads the price from the
    // packet and both forms take their texts from the row.
    _articleData = G::cnt->getData(T::ANIMAL_ARTICLES, _articleId);
    _articlePacket = G::packets->getPacket(_articleData["unlock_cost"]);
    build();
}

bool AnimalInfoArticleTab::isUnlocked() const {
    return unlockedArticles().has(script::TargetAnimalArticle::TYPE, _articleId);
}

void AnimalInfoArticleTab::build() {
    if (isUnlocked())
        buildUnlocked();
    else
        buildLocked();
}

void AnimalInfoArticleTab::addTitles() {
    addCentredLabel(*this, G::cnt->getLockit(_animalDetail["name_text_id"].toInt32()), "vignette_50", kAnimalNameBox);
    addCentredLabel(*this, G::cnt->getLockit(_articleData["header_text_id"].toInt32()), "buttons_30", kHeaderBox);
}

void AnimalInfoArticleTab::buildUnlocked() {
    addTitles();
    // A missing photo and an empty one are treated alike.
    const bool hasPhoto = !_articleData["photo"].textOr().empty();
    Rect textBox = kTextBox;
    if (!hasPhoto)
        textBox.width = 1120;
    const auto text =
        GUIUtil::addLabel(*this, G::cnt->getLockit(_articleData["text_id"].toInt32()), "describe_black_36", textBox);
    text->setHAlign(HAlign::Left);
    text->setVAlign(VAlign::Top);
    if (hasPhoto) {
        const auto photo = add(make<GUIContainer>(), kArticlePhotoAt);
        photo->setMouseEnabled(false);
        for (const std::string_view piece : {"gui_polaroid_shadow", "gui_polaroid_front"})
            photo->add(tilted(piece, kArticlePhotoDegrees));
        photo->add(icon(_articleData["photo"].toText(), true), AnimalNotebook::kPictureAt)
            ->setRotation(kArticlePhotoDegrees);
        for (const std::string_view piece : {"gui_polaroid_hilite", "gui_polaroid_tape"})
            photo->add(tilted(piece, kArticlePhotoDegrees));
    }
    // The shared text is the article's own, with its escaped characters converted first.
    const std::string shared = text::formatEscapedCharacters(G::cnt->getLockit(_articleData["text_id"].toInt32()));
    add(make<ShareView>("animal_article_unlock", Value::list({shared})), hasPhoto ? kShareUnderPhotoAt : kShareAt);
}

void AnimalInfoArticleTab::buildLocked() {
    // Read once, so that the lock picture, the style of the price and the state of the button
    // agree.
    const bool affordable = _articlePacket->canAfford();
    for (const std::string_view name : {"gui_icon_lock", "gui_icon_unlock"}) {
        const auto big = add(asset(name, kWithAlpha), kBigLockAt, kBigLockScale);
        big->setAlpha(kBigLockAlpha);
        big->setMouseEnabled(false);
        // Both pictures are added and exactly one shows: the open lock if the price can be paid,
        // the closed one if not.
        big->setVisible((name == "gui_icon_unlock") == affordable);
    }
    addTitles();
    addCentredLabel(*this, G::cnt->getLockit(TextIds::UNLOCK_TO_READ), "describe_30", kExplanationBox);
    // An entry of the raw cost is a pair: the property's id, then the amount.
    addPrice(_articlePacket->getRawCost()[0], affordable);
    _unlockButton = add(button("button_green", kUnlockButtonWidth, TextIds::UNLOCK, "buttons_30"), kUnlockAt);
    _unlockButton->containerId = ControlIds::UNLOCK;
    _unlockButton->tapped.add(this, &AnimalInfoArticleTab::unlock);
    if (!affordable)
        _unlockButton->disable();
}

void AnimalInfoArticleTab::addPrice(const Value& price, bool affordable) {
    const auto frame = add(make<GUIContainer>(), kPriceAt);
    frame->add(asset("container_sqr_small_hollow", kWithAlpha), {}, kPriceFrameScale);
    frame->add(icon(G::cnt->getData(T::PROPERTIES, price[0])["img"].toText(), true), kPriceIconAt);
    // The label puts what the player holds before the price. Holding 3 of 5 gives "3/5" in the
    // larger style and the taller box.
    const int held = G::property->getValue(price[0].toText()).toInt32();
    const auto amount =
        frame->add(label(text::format("{}/{}", held, price[1].toInt32()), affordable ? "numbers_30" : "numbers_40",
                         affordable ? kAffordableBox : kUnaffordableBox),
                   kAmountAt);
    amount->setHAlign(HAlign::Right);
}

void AnimalInfoArticleTab::unlock() {
    stopPointing();
    // The callback owns a copy of the id and only a weak reference to the tab, so it can finish
    // the unlock after the tab has closed and does not keep it alive.
    _articlePacket->charge(kUnlockSource, [article = _articleId, tab = Weak<AnimalInfoArticleTab>(this)] {
        completeUnlock(article, tab);
    });
}

void AnimalInfoArticleTab::completeUnlock(const std::string& articleId, const Weak<AnimalInfoArticleTab>& tab) {
    if (const Ref<AnimalInfoArticleTab> shown = tab.lock(); shown && !shown->disposed()) {
        // Empties the locked form. The button is cleared with it, or handleShowMe would point at
        // one that is no longer there.
        shown->removeAllChildren(true);
        shown->_unlockButton = nullptr;
    }
    // An article already in the set is not persisted twice, though the server is still told below.
    if (!unlockedArticles().has(script::TargetAnimalArticle::TYPE, articleId))
        G::uris->persist({ControllerAnimal::ARTICLES, ControllerAnimal::UNLOCKED},
                         *make<script::TargetAnimalArticle>(articleId));
    // The weak reference is locked again, because listeners of the set can run during persist and
    // may close the tab.
    if (const Ref<AnimalInfoArticleTab> shown = tab.lock(); shown && !shown->disposed())
        shown->buildUnlocked();
    G::c2s->unlock_animal_article(articleId);
}

void AnimalInfoArticleTab::handleShowMe(const Value& data) {
    // Without a button the article is unlocked, and a second hint does not stack another arrow on
    // the first. A disabled button is pointed at too.
    if (data != "unlock" || !_unlockButton || _arrow)
        return;
    _arrow = make<quests::Arrow>();
    _arrow->setPosition(_unlockButton->x(), _unlockButton->y());
    // Negating both scales turns the arrow by 180 degrees relative to the button.
    _arrow->setScaleX(-_unlockButton->scaleX());
    _arrow->setScaleY(-_unlockButton->scaleY());
    _arrow->setTransposition(false);
    // The arrow goes straight to the node and not through add, so stopPointing has to clean it up
    // itself.
    node().addChild(*_arrow);
    G::inputMgr->everyTouch.addEventListener(platform::TouchEvent::kBegin, this, &AnimalInfoArticleTab::stopPointing,
                                             ListenOptions().once());
}

void AnimalInfoArticleTab::stopPointing() {
    // Called by the first touch anywhere, by unlock and by dispose. The last two can come without
    // a touch, so the listener is removed by hand.
    G::inputMgr->everyTouch.removeEventListener(platform::TouchEvent::kBegin, this,
                                                &AnimalInfoArticleTab::stopPointing);
    // The member is emptied before clean runs, so a repeated call finds no arrow and does nothing
    // more.
    if (const Ref<quests::Arrow> arrow = std::exchange(_arrow, nullptr))
        arrow->clean();
}

void AnimalInfoArticleTab::dispose() {
    // The input manager outlives the tab, so its listener has to go before the tab does.
    stopPointing();
    GUIContainer::dispose();
    _articlePacket = nullptr;
}

} // namespace zanderly::ui
