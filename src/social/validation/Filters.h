#pragma once

#include "base/Signal.h"

#include <string>

namespace zanderly::social {

class IFilterable;

/// The results of a filter; every one but `OK` is a failure.
struct FilterEnum {
    static constexpr int OK = 0;
    static constexpr int FAIL = 1;
    static constexpr int BAD_FORMAT = 2;
    static constexpr int BAD_CHAR_PLACEMENT = 3;
    static constexpr int INVALID_CHAR = 4;
    static constexpr int ALREADY_EXISTS = 5;
};

/// One check of a field's text. It has its result, and has announced it, when `perform` returns.
class Filter : public virtual Object {
public:
    virtual void perform(IFilterable& field) = 0;
    int getResult() const { return _result; }
    /// The text that the field shows for that failure.
    virtual std::string getReason(int result) const = 0;
    Signal<Filter&>& onCompleted() { return _onCompleted; }
    void dispose();

protected:
    void complete(int result);

private:
    int _result = FilterEnum::OK;
    Signal<Filter&> _onCompleted;
    bool _disposed = false;
};

/// Refuses the empty text.
class EmptyFilter final : public Filter {
public:
    void perform(IFilterable& field) override;
    std::string getReason(int result) const override;
};

/// Refuses a text shorter than the minimum, but lets the empty text pass.
class LengthFilter final : public Filter {
public:
    explicit LengthFilter(std::size_t minimum) : _minimum(minimum) {}
    void perform(IFilterable& field) override;
    std::string getReason(int result) const override;

private:
    std::size_t _minimum;
};

/// Refuses a text that differs from another field's text at the moment it runs.
class CompareFilter final : public Filter {
public:
    explicit CompareFilter(IFilterable& other);
    void perform(IFilterable& field) override;
    std::string getReason(int result) const override;

private:
    Weak<IFilterable> _other;
};

/// Refuses one text, showing only the field's invalid look.
class MismatchFilter final : public Filter {
public:
    explicit MismatchFilter(std::string text) : _text(std::move(text)) {}
    void perform(IFilterable& field) override;
    std::string getReason(int) const override { return {}; }

private:
    std::string _text;
};

/// Refuses what is not a plain address of a name, "@" and a domain with one dot.
class EmailFilter final : public Filter {
public:
    void perform(IFilterable& field) override;
    std::string getReason(int result) const override;

    static int check(std::string_view text);
};

} // namespace zanderly::social
