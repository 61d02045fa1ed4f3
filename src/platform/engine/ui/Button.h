#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ObjectRegistry.h"

namespace platform {

class Image;

// A pressable UI element. A press on a graphic of its object, or of an object under it that has no
// button of its own, holds it down; the release over the same button clicks it: when
// interactable, its click handlers run in the order they were added. While held with the pointer
// over it, it shows its pressed look on its target image (the image of its own object unless
// another is set): the pressed sprite in place of the normal one when it has such a pair, else the
// image darkened by the pressed tint.
class Button : public Component {
public:
    static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1};

    bool interactable() const { return interactable_; }
    void set_interactable(bool interactable) { interactable_ = interactable; }
    // Its own flag, active and enabled, and allowed by every canvas group above it.
    bool IsInteractable() const;

    // A handler given an owner is skipped and dropped once that owner is destroyed.
    void AddOnClick(std::function<void()> handler, const Object* owner = nullptr);
    void ClearOnClick() { handlers_.clear(); }
    size_t onClickCount() const { return handlers_.size(); }

    // The click: runs the click handlers when interactable; true when they ran. Each handler is
    // guarded, so one that fails does not stop the others.
    bool Press();

    Image* targetImage() const;
    void set_targetImage(Image* image);
    // While held, the target image draws `pressed` where it shows `normal`; an image showing
    // another sprite (a state the game set) keeps it and is tinted instead.
    void SetPressedSprite(std::string normal, std::string pressed);

    // Set by the input while the pointer holds the button down over it; the pressed look shows
    // only on an interactable button.
    bool held() const { return held_; }
    void SetHeld(bool held);

    void OnDisable() override { SetHeld(false); }

private:
    struct Handler {
        std::function<void()> run;
        ObjectId owner;
        bool owned = false;
    };
    void ShowLook(bool pressed);

    bool interactable_ = true;
    std::vector<Handler> handlers_;
    Handle<Image> targetImage_;
    std::string normalSprite_, pressedSprite_;
    bool held_ = false;
};

}  // namespace platform
