/*
 * Pairs a raw pointer with the ObjectId of its target and hands the pointer out only while
 * ObjectRegistry finds that id alive. The check never reads the target itself, so it works after
 * the target's memory is gone or reused.
 */
#pragma once
#include <cstddef>
#include <type_traits>

#include "platform/engine/Object.h"

namespace platform {

// Weak reference to a scene object or component: reads as none once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target), id_(target ? static_cast<const Object*>(target)->id() : ObjectId{}) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.get()) {}

    T* get() const { return ObjectRegistry::IsAlive(id_) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // Two handles whose targets are both destroyed compare equal, since each get() yields nullptr.
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Handle(); }
    ObjectId id() const { return id_; }

private:
    T* target_ = nullptr;
    ObjectId id_;
};

}  // namespace platform
