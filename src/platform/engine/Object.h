#pragma once
#include <string>

#include "platform/engine/ObjectRegistry.h"

namespace platform {

// Base of scene objects and components: a registered identity and a name.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // Marked for destruction at the end of the frame; calling again does nothing.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    bool destroyPending_ = false;

private:
    ObjectId id_;
    std::string name_;
};

}  // namespace platform
