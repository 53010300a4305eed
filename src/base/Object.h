#pragma once

#include "base/Pool.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace zanderly {

class Object;
template <class T>
class Ref;

namespace detail {

/// What `Weak`s and listeners hold in place of an object. It outlives the object, and then points at nothing.
struct WeakLink : Pooled {
    explicit WeakLink(Object* target) : object(target) {}

    Object* object;
    std::uint32_t holders = 1;
    /// Raised by `endSubscriptions`; a listener added under an older value is dead.
    std::uint32_t epoch = 0;

    void hold() { ++holders; }
    void drop();
};

[[noreturn]] void throwEmptyReference();

} // namespace detail

/// The counted base of whatever listens, is tweened or is shared. Derive with `public virtual Object` and create with
/// `make`. An object whose last `Ref` has gone stays whole until the turn ends, so it may tear itself down inside its
/// own callback and carry on. Objects belong to the game's thread.
class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Silences every listener this object has added so far, even in a dispatch that is under way.
    void endSubscriptions();

    /// Frees the objects that nobody holds any more. The loop calls this between turns.
    static void drainReleased();

    /// How many objects exist, those waiting to be freed included.
    static std::size_t liveCount();

    // For the holders in this folder. Everyone else uses `Ref` and `Weak`.
    void retainObject() const { ++_count; }
    void releaseObject() const {
        if (--_count == 0)
            enqueue();
    }
    detail::WeakLink& weakLink() const;

protected:
    Object();
    virtual ~Object();

    /// Runs once the whole object exists: the place for subscriptions and overridable calls. Call the base's first.
    virtual void constructed() {}

private:
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    void enqueue() const;

    mutable std::uint32_t _count = 1;
    mutable bool _queued = false;
    mutable detail::WeakLink* _link = nullptr;
};

/// An owning reference that may be empty; using an empty one throws. A field needs only a declaration of `T`.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : Ref(target, target) {}
    Ref(const Ref& other) : Ref(other._target, other._object) {}
    Ref(Ref&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _object(std::exchange(other._object, nullptr)) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.get(), other.object()) {}

    ~Ref() {
        if (_object)
            _object->releaseObject();
    }

    Ref& operator=(Ref other) & noexcept {
        std::swap(_target, other._target);
        std::swap(_object, other._object);
        return *this;
    }

    T* operator->() const {
        if (!_target)
            detail::throwEmptyReference();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _target != nullptr; }

    T* get() const { return _target; }
    const Object* object() const { return _object; }
    void reset() { *this = nullptr; }

    /// The same object as a `U`, or empty if it is none.
    template <class U>
    Ref<U> as() const {
        return dynamic_cast<U*>(_target);
    }

    template <class U>
    bool operator==(const Ref<U>& other) const {
        return _object == other.object();
    }
    bool operator==(const T* other) const { return _target == other; }

private:
    template <class>
    friend class Weak;

    Ref(T* target, const Object* object) : _target(target), _object(object) {
        if (_object)
            _object->retainObject();
    }

    T* _target = nullptr;
    const Object* _object = nullptr;
};

/// A link that does not keep its object alive. It resolves until the object is freed; using it afterwards throws.
template <class T>
class Weak {
public:
    constexpr Weak() = default;
    constexpr Weak(std::nullptr_t) {}
    Weak(T& target) : Weak(&target) {}
    Weak(T* target) : Weak(target, target ? &target->weakLink() : nullptr) {}
    Weak(const Weak& other) : Weak(other._target, other._link) {}
    Weak(Weak&& other) noexcept
        : _target(std::exchange(other._target, nullptr)), _link(std::exchange(other._link, nullptr)) {}

    template <class U>
        requires(std::same_as<U, T> || std::convertible_to<U*, T*>)
    Weak(const Ref<U>& other) : Weak(other.get(), other ? &other.object()->weakLink() : nullptr) {}

    ~Weak() {
        if (_link)
            _link->drop();
    }

    Weak& operator=(Weak other) & noexcept {
        std::swap(_target, other._target);
        std::swap(_link, other._link);
        return *this;
    }

    T* operator->() const {
        if (!*this)
            detail::throwEmptyReference();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _link && _link->object; }

    T* get() const { return *this ? _target : nullptr; }
    Ref<T> lock() const { return *this ? Ref<T>(_target, _link->object) : Ref<T>(); }
    void reset() { *this = nullptr; }

    bool operator==(const Weak& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    Weak(T* target, detail::WeakLink* link) : _target(target), _link(link) {
        if (_link)
            _link->hold();
    }

    T* _target = nullptr;
    detail::WeakLink* _link = nullptr;
};

/// Creates an object and runs its `constructed`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made(new T(std::forward<Args>(args)...));
    Object& object = *made;
    object.releaseObject(); // The count it was born with, now that `made` holds it.
    object.constructed();
    return made;
}

} // namespace zanderly

template <class T>
struct std::hash<zanderly::Ref<T>> {
    std::size_t operator()(const zanderly::Ref<T>& ref) const noexcept {
        return std::hash<const void*>{}(ref.object());
    }
};
