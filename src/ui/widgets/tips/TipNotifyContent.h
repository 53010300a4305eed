#pragma once

#include "ui/widgets/tips/TipContent.h"

namespace zanderly::ui {

/// A message with one button. The callback runs once, however the tip is closed.
class TipNotifyContent : public TipContent {
public:
    TipNotifyContent(std::string_view header, std::string_view text, Callback callback = {})
        : _callback(std::move(callback)), _header(header), _text(text) {}

protected:
    virtual void addButtons();

    Callback _callback;

private:
    void build() override;

    std::string _header;
    std::string _text;
};

/// A question with two buttons. Cancel runs however the tip closes, after OK's callback too.
class TipConfirmationContent final : public TipNotifyContent {
public:
    TipConfirmationContent(std::string_view header, std::string_view text, Callback confirm, Callback cancel = {})
        : TipNotifyContent(header, text, std::move(confirm)), _cancel(std::move(cancel)) {}

private:
    void addButtons() override;

    Callback _cancel;
};

} // namespace zanderly::ui
