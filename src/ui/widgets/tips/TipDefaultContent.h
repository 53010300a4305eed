#pragma once

#include "ui/widgets/tips/TipContent.h"

namespace zanderly::ui {

/// A title and a text. Any touch closes it.
class TipDefaultContent final : public TipContent {
public:
    TipDefaultContent(std::string_view title, std::string_view text) : _title(title), _text(text) {}

    bool handlesClosing() const override { return false; }

private:
    void build() override { addSpeech(_title, _text, false); }

    std::string _title;
    std::string _text;
};

} // namespace zanderly::ui
