/*
 * Issues ids from a slot table and keeps freed slot indices on a stack for reuse. Freeing a slot
 * raises its generation: after id {3, 1} is unregistered, the next object in slot 3 gets {3, 2},
 * and IsAlive rejects the old id because the generations differ.
 */
#include "platform/engine/ObjectRegistry.h"

#include <cassert>

namespace platform {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    static std::vector<Slot> slots;
    return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectId ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = object;
    return {index, slots[index].generation};
}

void ObjectRegistry::Unregister(ObjectId id) {
    assert(IsAlive(id) && "unregistering an object that is not alive");
    auto& slot = Slots()[id.slot];
    slot.object = nullptr;
    ++slot.generation;
    // When the counter wraps, 0 is skipped, because IsAlive treats generation 0 as the default id.
    if (slot.generation == 0) slot.generation = 1;
    FreeSlots().push_back(id.slot);
}

bool ObjectRegistry::IsAlive(ObjectId id) {
    const auto& slots = Slots();
    return id.generation != 0 && id.slot < slots.size() && slots[id.slot].generation == id.generation &&
           slots[id.slot].object != nullptr;
}

Object* ObjectRegistry::Get(ObjectId id) { return IsAlive(id) ? Slots()[id.slot].object : nullptr; }

// Each slot is either in use or on the free stack, so the difference is the number in use.
size_t ObjectRegistry::LiveCount() { return Slots().size() - FreeSlots().size(); }

}  // namespace platform
