#pragma once

#include "platform/Storage.h"
#include "shell/G.h"
#include "views/Layers.h"

#include <chrono>
#include <string>
#include <vector>

namespace zanderly {

/// Adds what a journey watches of the tutorial: its overlay, what the server heard of it and what analytics logged.
template <class Base>
class TutorialWatching : public Base {
protected:
    using Base::Base;

    static bool overlayShown() { return G::layers->tutorialLayer->numChildren() > 0; }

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
