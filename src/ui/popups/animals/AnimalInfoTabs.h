#pragma once

#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::world {
class WorldObject;
}
namespace zanderly::economy {
class IPacket;
}
namespace zanderly::gui {
class GUIImage;
class GUITrigger;
} // namespace zanderly::gui
namespace zanderly::quests {
class Arrow;
}

namespace zanderly::ui {

class ExtinctionMeter;

/// The content of one tab of the animal's notebook.
class IAnimalInfoTab : public virtual Object {
public:
    /// Shows the hint that the value names, if the tab knows it.
    virtual void handleShowMe(const Value& data) = 0;
};

/// The animal's own page: its photo with the extinction meter, its name and description, and what releasing it pays.
class AnimalInfoMainTab final : public gui::GUIContainer, public IAnimalInfoTab {
public:
    AnimalInfoMainTab(world::WorldObject& animal, Value animalDetail, std::string tabId);

    void handleShowMe(const Value&) override {}
    ExtinctionMeter& meter() const { return *_extinctionMeter; }
    void dispose() override;

protected:
    void constructed() override;

private:
    void addPhoto();
    void addReleaseRewards();

    Weak<world::WorldObject> _animal;
    Value _animalDetail;
    Ref<gui::GUIImage> _guiPolaroidFront;
    Ref<ExtinctionMeter> _extinctionMeter;
};

/// The standing of all players, which it asks the server for each time it is built.
class AnimalInfoRankingTab final : public gui::GUIContainer, public IAnimalInfoTab {
public:
    AnimalInfoRankingTab(world::WorldObject& animal, Value animalDetail, std::string tabId);

    void handleShowMe(const Value&) override {}

protected:
    void constructed() override;

private:
    Value _animalDetail;
};

/// One article about the animal: locked, with its price and a button to pay it, or unlocked, with its text and photo.
class AnimalInfoArticleTab final : public gui::GUIContainer, public IAnimalInfoTab {
public:
    AnimalInfoArticleTab(world::WorldObject& animal, Value animalDetail, std::string tabId);

    /// "unlock" points at the unlock button of a locked article.
    void handleShowMe(const Value& data) override;
    bool isUnlocked() const;
    void dispose() override;

    /// Records the article as unlocked and tells the server, with or without a tab to show it.
    static void completeUnlock(const std::string& articleId, const Weak<AnimalInfoArticleTab>& tab);

protected:
    void constructed() override;

private:
    void build();
    void addTitles();
    void buildUnlocked();
    void buildLocked();
    void addPrice(const Value& price, bool affordable);
    void unlock();
    void stopPointing();

    std::string _articleId;
    Value _animalDetail;
    Value _articleData;
    Ref<economy::IPacket> _articlePacket;
    Ref<gui::GUITrigger> _unlockButton;
    Ref<quests::Arrow> _arrow;
};

} // namespace zanderly::ui
