#pragma once
#include <cassert>
#include <functional>
#include <type_traits>

#include "platform/engine/Object.h"
#include "platform/engine/ObjectRegistry.h"

namespace platform {

// A reference that resolves its target from the container on first use, so a service bound to be
// created on first request is not created until something actually needs it. T may be incomplete
// where a Lazy<T> is declared.
template <class T>
class Lazy {
public:
    using ValueType = T;

    Lazy() = default;
    explicit Lazy(std::function<T&()> resolve) : resolve_(std::move(resolve)) {}

    T& get() const {
        if (!cached_ || !StillAlive()) {
            assert(resolve_ && "lazy reference used before it was injected");
            cached_ = &resolve_();
            if constexpr (std::is_base_of_v<Object, T>) cachedId_ = static_cast<const Object*>(cached_)->id();
        }
        return *cached_;
    }
    T* operator->() const { return &get(); }
    T& operator*() const { return get(); }

private:
    // A destroyed scene object is never handed out: the next use resolves again.
    bool StillAlive() const {
        if constexpr (std::is_base_of_v<Object, T>)
            return ObjectRegistry::IsAlive(cachedId_);
        else
            return true;
    }

    std::function<T&()> resolve_;
    mutable T* cached_ = nullptr;
    mutable ObjectId cachedId_;
};

}  // namespace platform
