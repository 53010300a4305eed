#pragma once

#include "base/Value.h"

#include <cmath>
#include <functional>
#include <optional>

/// A popup's arguments wait in the queue as values, which is also how content gives them. These convert both ways.
namespace zanderly::shell::popup_arguments {

/// The handle under which a function travels. Functions do not tell two requests apart.
struct AnyCallback : public virtual Object {};

template <class Signature>
struct Callback : AnyCallback {
    explicit Callback(std::function<Signature> wrapped) : call(std::move(wrapped)) {}

    std::function<Signature> call;
};

template <class Signature>
Value packFunction(std::function<Signature> function) {
    return make<Callback<Signature>>(std::move(function));
}

template <class T>
Value pack(const T& argument) {
    if constexpr (std::derived_from<T, Object>)
        return Value::handle(argument);
    else if constexpr (std::is_constructible_v<Value, T>)
        return argument;
    else if constexpr (requires { argument.begin(); })
        return Value::listOf(argument);
    else
        return packFunction(std::function(argument));
}

/// How a constructor's parameter is read: `fits` says whether the value will do, and `from` converts it.
template <class T>
struct Parameter;

template <>
struct Parameter<Value> {
    static bool fits(const Value&) { return true; }
    static Value from(const Value& value) { return value; }
};

template <>
struct Parameter<int> {
    static bool fits(const Value& value) { return !value.isNullish() && !std::isnan(value.toNumber()); }
    static int from(const Value& value) { return value.toInt32(); }
};

template <>
struct Parameter<std::string> {
    static bool fits(const Value& value) { return value.isText() || value.isNumber(); }
    static std::string from(const Value& value) { return value.toText(); }
};

/// An object that must be there.
template <class T>
struct Parameter<T&> {
    static bool fits(const Value& value) { return static_cast<bool>(value.as<T>()); }
    static T& from(const Value& value) { return *value.as<T>(); }
};

/// An object that may be left out.
template <class T>
struct Parameter<Ref<T>> {
    static bool fits(const Value& value) { return value.isNullish() || value.as<T>(); }
    static Ref<T> from(const Value& value) { return value.as<T>(); }
};

template <class T>
struct Parameter<std::optional<T>> {
    static bool fits(const Value& value) { return value.isNullish() || Parameter<T>::fits(value); }
    static std::optional<T> from(const Value& value) {
        return value.isNullish() ? std::nullopt : std::optional<T>(Parameter<T>::from(value));
    }
};

/// Empty if it is left out.
template <class T>
struct Parameter<std::vector<T>> {
    static bool fits(const Value& value) {
        for (const Value item : value.items()) {
            if (!Parameter<T>::fits(item))
                return false;
        }
        return value.isList() || value.isNullish();
    }
    static std::vector<T> from(const Value& value) {
        std::vector<T> items;
        for (const Value item : value.items())
            items.push_back(Parameter<T>::from(item));
        return items;
    }
};

template <class Signature>
struct Parameter<std::function<Signature>> {
    static bool fits(const Value& value) { return static_cast<bool>(value.as<Callback<Signature>>()); }
    static std::function<Signature> from(const Value& value) { return value.as<Callback<Signature>>()->call; }
};

} // namespace zanderly::shell::popup_arguments
