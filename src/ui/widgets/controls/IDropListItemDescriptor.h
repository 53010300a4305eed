#pragma once

#include "base/Text.h"
#include "base/Value.h"
#include "gui/GUIContainer.h"

namespace zanderly::ui {

/// Gives an item of a `DropList` its id and its look.
class IDropListItemDescriptor : public virtual Object {
public:
    virtual std::string getId() const = 0;
    /// Builds the look around its origin, once. A tap on any touchable part of it is a tap on the item.
    virtual Ref<gui::GUIContainer> setup() = 0;
    /// Releases what `setup` built.
    virtual void destroy() = 0;
};

/// Shows the `name` of a language.
class LanguageDropListItem final : public IDropListItemDescriptor {
public:
    explicit LanguageDropListItem(Value language) : _language(std::move(language)) {}

    /// In lower case.
    std::string getId() const override { return text::toLower(_language["id"].toText()); }
    Ref<gui::GUIContainer> setup() override;
    void destroy() override;

private:
    Value _language;
    Ref<gui::GUIContainer> _look;
};

} // namespace zanderly::ui
