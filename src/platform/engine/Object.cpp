/*
 * Ties an object's registry entry to its lifetime, from constructor to destructor.
 */
#include "platform/engine/Object.h"

namespace platform {

Object::Object() : id_(ObjectRegistry::Register(this)) {}

Object::~Object() { ObjectRegistry::Unregister(id_); }

}  // namespace platform
