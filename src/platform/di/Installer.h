#pragma once
#include <cassert>

namespace platform {

class Container;

// Something that declares bindings: the scene context hands it the container and runs it once.
class Installer {
public:
    virtual ~Installer() = default;

    virtual void InstallBindings() = 0;

    void Install(Container& container) {
        container_ = &container;
        InstallBindings();
    }

protected:
    // The container it installed into; it stays valid for the life of the scene.
    Container& container() const {
        assert(container_ && "installer used before it was installed");
        return *container_;
    }

private:
    Container* container_ = nullptr;
};

}  // namespace platform
