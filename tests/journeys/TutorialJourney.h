#pragma once

#include "base/Text.h"
#include "gui/text/IText.h"
#include "platform/Storage.h"
#include "quests/tutorial/Tutorial.h"
#include "quests/tutorial/TutorialChain.h"
#include "quests/tutorial/hud/TutorialHints.h"
#include "quests/tutorial/steps/TutorialStep.h"
#include "shell/G.h"
#include "support/Screen.h"
#include "vexlin/scene/Node.h"
#include "views/Layers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zanderly {

/// Adds what a journey watches of the tutorial: its overlay, what the server heard of it and what analytics logged;
/// and the touches of its lessons, which follow its hands.
template <class Base>
class TutorialWatching : public Base {
protected:
    using Base::Base;

    // Where the finger of the hand's picture lies within it.
    static constexpr double kFingerShare = 0.45;
    static constexpr double kFingertipShare = 0.1;
    /// How wide a fingertip is, and at how many points around its middle a touch is tried.
    static constexpr double kFingertipInches = 0.35;
    static constexpr int kAroundTheTip = 8;

    static bool overlayShown() { return G::layers->tutorialLayer->numChildren() > 0; }

    /// The step that the chain shows, which must be there.
    static quests::TutorialStep& shown(std::string_view chain) {
        const Ref<quests::TutorialChain> running = G::tutorial->chain(chain);
        if (!running || !running->shownStep())
            throw std::runtime_error(text::format("The chain \"{}\" shows no step", chain));
        return *running->shownStep();
    }

    /// The step's pointing hand: its hint that holds no words.
    static const quests::TutorialHint& hand(std::string_view step) {
        const auto hints = screen::control(step).as<quests::TutorialHints>();
        if (!hints)
            throw std::runtime_error(text::format("\"{}\" shows no hints", step));
        for (const Ref<quests::TutorialHint>& hint : hints->hints()) {
            const auto inHint = [&](const Ref<gui::IText>& words) {
                for (Ref<vexlin::Node> up = words->node().parent(); up; up = up->parent()) {
                    if (up.get() == &hint->node())
                        return true;
                }
                return false;
            };
            if (hint->visible() && hint->getBounds() && std::ranges::none_of(screen::all<gui::IText>(), inHint))
                return *hint;
        }
        throw std::runtime_error(text::format("\"{}\" shows no hand", step));
    }

    /// Where the finger of the step's hand ends: near whichever end of the picture lies at the hand's own point, the
    /// top for a hand that points up and the bottom for one that points down; at the middle of its side for a hand
    /// that points sideways, which is wider than high.
    static Point fingertip(std::string_view step) {
        const quests::TutorialHint& pointing = hand(step);
        const Rect bounds = *pointing.getBounds();
        if (bounds.width > bounds.height)
            return {pointing.derivedScaleX() < 0 ? bounds.x : bounds.x + bounds.width, bounds.y + bounds.height / 2};
        const double reach = bounds.height * kFingertipShare;
        const double across = pointing.derivedScaleX() < 0 ? 1 - kFingerShare : kFingerShare;
        const double point = pointing.node().derivedY();
        const bool fromAbove = std::abs(bounds.y + bounds.height - point) < std::abs(bounds.y - point);
        return {bounds.x + bounds.width * across, fromAbove ? bounds.y + bounds.height - reach : bounds.y + reach};
    }

    /// Taps where the step's hand points on the map.
    void tapTarget(std::string_view chain) {
        this->settle();
        const std::optional<Point> at = shown(chain).getTargetPosition();
        ASSERT_TRUE(at) << "the step points at nothing";
        this->tap(*at);
        this->wait(std::chrono::seconds(1));
    }

    /// The shop's lesson, as its hands lead: the shop, its buildings, a second field dragged onto free land and
    /// accepted there.
    void playShop() {
        this->tap(screen::control("shop"));
        this->settle();
        this->tap(screen::control("buildings"));
        this->settle();
        this->dragSlot("field", 46, 46);
        this->tap(screen::control("accept"));
        this->settle();
    }

    /// In the open warehouse: the wheat, two of it chosen with the slider's button for more, and sold.
    void sellTwoWheat() {
        this->tap(screen::control("wheat"));
        this->awaitPopup("sellPropertyPopup");
        const Rect track = *screen::control("amount")->getBounds();
        const Point more{track.x + track.width - 17, track.y + track.height / 2};
        this->tap(more);
        this->settle();
        this->tap(more);
        this->settle();
        this->tap(screen::control("sell"));
        this->settle();
    }

    /// What the server has heard of the tutorial, as "chain count", once the messages on their way have arrived.
    std::vector<std::string> saves(std::chrono::milliseconds onTheirWay) {
        this->wait(onTheirWay);
        std::vector<std::string> said;
        for (const Value data : this->server().heard("complete_step"))
            said.push_back(data["chain_id"].toText() + " " + data["step_num"].toText());
        return said;
    }

    /// How many tutorial steps the analytics log holds.
    static int analyticsSteps() {
        const std::string log = platform::storage().readText("analytics.log");
        int count = 0;
        for (std::size_t at = log.find("tutorial_step"); at != std::string::npos;
             at = log.find("tutorial_step", at + 1))
            ++count;
        return count;
    }
};

} // namespace zanderly
