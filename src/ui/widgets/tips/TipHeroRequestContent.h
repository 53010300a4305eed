#pragma once

#include "base/Value.h"
#include "ui/widgets/tips/TipContent.h"

namespace zanderly::ui {

/// A hero's offer of a reward for a resource. It closes unanswered when the request runs out.
class TipHeroRequestContent final : public TipContent {
public:
    /// The request is a record of `requests`, `rewards` and `timeout`.
    TipHeroRequestContent(Value request, std::string_view text, Callback accept, Callback cancel)
        : _request(std::move(request)), _text(text), _accept(std::move(accept)), _cancel(std::move(cancel)) {}

    TipLayout getLayout() const override { return TipLayout::MEDIUM_LAYOUT; }

private:
    void constructed() override;
    void build() override;
    void addTrade();
    void onSecond();

    Value _request;
    std::string _text;
    Callback _accept;
    Callback _cancel;
};

} // namespace zanderly::ui
