#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class Object;

// Identity of a scene object or component: a slot and the generation it was issued with.
// A slot's generation moves on when its object is destroyed, so stale ids read as dead.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 is never issued: a default id is always dead
    constexpr bool operator==(const ObjectId&) const = default;
};

// Main-thread table of every live Object, checked by handles, tasks and tweens.
class ObjectRegistry {
public:
    static ObjectId Register(Object* object);
    static void Unregister(ObjectId id);
    static bool IsAlive(ObjectId id);
    static Object* Get(ObjectId id);
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeSlots();
};

}  // namespace platform
