#pragma once

#include "base/Signal.h"

#include <string>

namespace zanderly::social {

/// A field that a validator can check and mark.
class IFilterable : public virtual Object {
public:
    /// Fires when the player has finished editing the field.
    virtual Signal<>& getTypingCompleteSignal() = 0;
    virtual std::string getText() const = 0;
    virtual void clearText() = 0;
    /// Empty text, neutral look.
    virtual void reset() = 0;
    /// The look of a field being checked.
    virtual void prepare() = 0;
    /// The valid look, with the message under the field.
    virtual void validate(std::string_view message = {}) = 0;
    /// The invalid look, with the reason under the field.
    virtual void invalidate(std::string_view reason = {}) = 0;
    virtual void enable() = 0;
    virtual void disable() = 0;
};

} // namespace zanderly::social
