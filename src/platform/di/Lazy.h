#pragma once
#include <cassert>
#include <functional>
#include <type_traits>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"

namespace platform {

// A reference that resolves its target from the container on first use, so a service bound to be
// created on first request is not created until something actually needs it.
template <class T>
class Lazy {
public:
    using ValueType = T;

    Lazy() = default;
    explicit Lazy(std::function<T&()> resolve) : resolve_(std::move(resolve)) {}

    T& get() const {
        T* target = Cached();
        if (!target) {
            assert(resolve_ && "lazy reference used before it was injected");
            target = &resolve_();
            cached_ = target;
        }
        return *target;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }

private:
    static constexpr bool kSceneObject = std::is_base_of_v<Object, T>;

    // A scene object is held by handle: once it is destroyed the next use resolves again.
    T* Cached() const {
        if constexpr (kSceneObject)
            return cached_.get();
        else
            return cached_;
    }

    std::function<T&()> resolve_;
    mutable std::conditional_t<kSceneObject, Handle<T>, T*> cached_{};
};

}  // namespace platform
