/*
 * Runs a hero's bubble from creation to removal. getInstance picks the kind from the row, and init
 * must follow before anything else, as it takes the two answers, shows the indicator and starts
 * the timeout check. From then on a tap or the timeout leads to one of the answers, which runs as
 * an initializer on the hero. Both kinds end in destroy, which tells the listeners and takes the
 * view away.
 */
#include "behaviours/heroes/Banter.h"

#include "behaviours/heroes/ControllerHero.h"
#include "link/Content.h"
#include "script/initializers/Initializer.h"
#include "script/initializers/InitializerDescriptor.h"
#include "script/interfaces/ClickDescriptor.h"
#include "script/requirements/CostRequirement.h"
#include "script/targets/TargetObject.h"
#include "shell/Enums.h"
#include "shell/G.h"
#include "shell/RandomUtil.h"
#include "shell/Screens.h"
#include "shell/T.h"
#include "shell/TimeManager.h"
#include "views/indicators/HeroBanterIndicator.h"
#include "views/indicators/IndicatorView.h"
#include "world/objects/WorldObject.h"

namespace zanderly::behaviours {
namespace {

/// A tap accepts it, and the bubble then shows the hero's line for a while.
class HeroBanter final : public Banter {
public:
    HeroBanter(Value state, Value row, world::WorldObject& hero) : Banter(std::move(state), std::move(row), hero) {}

    void accept() override {
        // The timeout has to stop here, or it could still perform the cancel answer while the
        // accepted line lingers.
        G::timeMgr->timer.remove(this, &HeroBanter::checkTimeout);
        G::timeMgr->timer.add(this, &HeroBanter::checkTrailing);
        _trailingEnd = G::timeMgr->getCurrentTime() + G::cnt->getParameter("hero_banter_trailing_time").toInt32();
        _indicator->extend();
    }

    bool isAccepted() const override { return _trailingEnd.has_value(); }

    Ref<script::IInterfaceDescriptor> getInterfaceDescriptor() override {
        // Before acceptance the descriptor carries the accept initializer with its cost
        // requirement; afterwards there is nothing left to answer.
        return isAccepted() ? nullptr : make<script::ClickDescriptor>(*_hero, *initializerFor(*_accept));
    }

    bool onClick() override {
        // A tap during the trailing time closes the bubble early. destroy leaves _trailingEnd set,
        // so that tap still returns true, while a tap before acceptance returns false.
        if (isAccepted())
            destroy(true);
        return isAccepted();
    }

private:
    void checkTrailing() {
        if (G::timeMgr->getCurrentTime() >= *_trailingEnd)
            destroy(true);
    }

    std::optional<double> _trailingEnd;
};

/// A tap opens the hero's offer.
class HeroRequest final : public Banter {
public:
    HeroRequest(Value state, Value row, world::WorldObject& hero) : Banter(std::move(state), std::move(row), hero) {}

    bool onClick() override {
        // Both callbacks hold this reference, so the banter outlives the open screen. They read
        // the answer when called, and find null if the banter was destroyed meanwhile.
        const Ref<HeroRequest> self = this;
        G::screens->showHeroRequest(
            _hero->controller<ControllerHero>()->getHeroId(), _state, _text, [self] { self->perform(self->_accept); },
            [self] { self->perform(self->_cancel); });
        return true;
    }
};

} // namespace

Ref<Banter> Banter::getInstance(const Value& state, world::WorldObject& hero) {
    const Value row = G::cnt->getData(T::HERO_BANTERS, state["id"]);
    if (row.isNullish())
        return nullptr;
    if (row["type"] == shell::BANTER_TYPE_REQUEST)
        return make<HeroRequest>(state, row, hero);
    // Each type other than the request type ends up here.
    return make<HeroBanter>(state, row, hero);
}

Banter::Banter(Value state, Value row, world::WorldObject& hero)
    : _state(std::move(state)), _hero(hero), _row(std::move(row)) {}

void Banter::init(const std::vector<Ref<script::InitializerDescriptor>>& descriptors) {
    for (const Ref<script::InitializerDescriptor>& descriptor : descriptors)
        (descriptor->getId() == "banter_accept" ? _accept : _cancel) = descriptor;

    // With three texts the index is drawn from 0 to 2. Without texts _text stays empty and the
    // bubble is still shown.
    if (const Value texts = _row["texts"]; !texts.empty())
        _text = G::cnt->getLockit(texts[shell::RandomUtil::getRandomNumber(0, static_cast<int>(texts.size()) - 1)]);
    _indicator = make<views::HeroBanterIndicator>(_row["type"].textOr(), _text);
    _viewId = _hero->showAdditionalView(views::IndicatorView::request(*_indicator, world::PRIORITY_VERY_LOW));
    G::timeMgr->timer.add(this, &Banter::checkTimeout);
}

Ref<script::IInterfaceDescriptor> Banter::getInterfaceDescriptor() {
    return nullptr;
}

void Banter::checkTimeout() {
    // A visited hero's banter is its owner's to cancel.
    if (G::timeMgr->getCurrentTime() >= _state["timeout"].toUint32() && _hero->getUId().getOrigin().empty())
        perform(_cancel);
}

Ref<script::Initializer> Banter::initializerFor(script::InitializerDescriptor& answer) const {
    Ref<script::Initializer> initializer = answer.create(*make<script::TargetObject>(*_hero));
    // Only the accept answer gets the cost, recognised by its address, so cancelling stays free.
    if (_accept == &answer)
        initializer->addRequirements({make<script::CostRequirement>(_state["requests"])});
    return initializer;
}

void Banter::perform(const Ref<script::InitializerDescriptor>& answer) const {
    if (answer)
        initializerFor(*answer)->perform(_hero.lock());
}

void Banter::destroy(bool animate) {
    // Listeners hear of the removal while the state and the answers are still in place. They are
    // dropped right after, so a second call notifies nobody.
    onRemoved.dispatch();
    onRemoved.removeAll();
    endSubscriptions();
    // From here on perform finds null, so a late choice on the request screen has no effect.
    _accept = _cancel = nullptr;

    // Captures the hero and the view id instead of this, because the hide animation may end after
    // the banter is freed.
    const auto finish = [hero = _hero, viewId = _viewId] {
        if (hero)
            hero->hideAdditionalViews(world::INDICATOR_VIEW, viewId);
    };
    // Taking the indicator out of the member makes a second destroy leave the view alone. When
    // animated, the view goes only after the indicator's animation completes.
    if (const auto indicator = std::exchange(_indicator, nullptr); indicator && animate) {
        indicator->onAnimComplete.addOnce(indicator.get(), finish);
        indicator->hide();
    } else if (indicator) {
        finish();
    }
}

} // namespace zanderly::behaviours
