#pragma once
#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRegistry.h"

namespace platform {

// A pressable UI element. A tap on a graphic of its object, or of an object under it that has no
// button of its own, presses it: when interactable, its click handlers run in the order they
// were added.
class Button : public Component {
public:
    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable) { interactable_ = interactable; }
    // Its own flag, active and enabled, and allowed by every canvas group above it.
    bool IsInteractable() const;

    // A handler given an owner is skipped and dropped once that owner is destroyed.
    void AddOnClick(std::function<void()> handler, const Object* owner = nullptr);
    void ClearOnClick() { handlers_.clear(); }
    size_t onClickCount() const { return handlers_.size(); }

    // Runs the click handlers when interactable; true when they ran. Each handler is guarded, so
    // one that fails does not stop the others.
    bool Press();

private:
    struct Handler {
        std::function<void()> run;
        ObjectId owner;
        bool owned = false;
    };

    bool interactable_ = true;
    std::vector<Handler> handlers_;
};

}  // namespace platform
