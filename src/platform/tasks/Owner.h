#pragma once
#include <optional>
#include <tuple>
#include <type_traits>

#include "platform/engine/Object.h"

namespace platform {

// Names the object a coroutine belongs to. Pass one as an argument of a free coroutine (or a
// lambda) to have it cancelled when that object is destroyed:
//     Task<> Blink(Owner, GameObject& light);   Blink(*this, light);
class Owner {
public:
    Owner(const Object& object) : id_(object.id()) {}
    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

// The owner of a coroutine called with these arguments: an Owner argument wherever it stands,
// otherwise the first argument when it is an Object (a member coroutine of a component or game
// object sees *this there); none otherwise.
template <class... Args>
std::optional<ObjectId> CoroutineOwner(const Args&... args) {
    std::optional<ObjectId> owner;
    [[maybe_unused]] auto takeExplicit = [&owner](const auto& arg) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(arg)>, Owner>)
            if (!owner) owner = arg.id();
    };
    (takeExplicit(args), ...);
    if constexpr (sizeof...(Args) > 0) {
        const auto& first = std::get<0>(std::tie(args...));
        if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<decltype(first)>>)
            if (!owner) owner = first.id();
    }
    return owner;
}

}  // namespace platform
