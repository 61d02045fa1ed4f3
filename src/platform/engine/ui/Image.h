#pragma once
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace platform {

// A sprite drawn over its rectangle, tinted by its colour. A filled image draws only the part
// given by its fill amount (a progress bar). Images take taps unless told otherwise. A button
// shows its pressed look through the override sprite (drawn in place of the sprite while set)
// or the state tint (multiplied into the colour when drawn); neither changes sprite() or color().
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };
    // Start fills from the left or bottom edge, End from the right or top.
    enum class FillOrigin { Start, End };

    Image() : Graphic(true) {}

    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string name) { sprite_ = std::move(name); }
    const std::string& overrideSprite() const { return overrideSprite_; }
    void set_overrideSprite(std::string name) { overrideSprite_ = std::move(name); }
    // The sprite drawn: the override while one is set.
    const std::string& shownSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }
    Color stateTint() const { return stateTint_; }
    void set_stateTint(Color tint) { stateTint_ = tint; }
    // The colour drawn: the colour times the state tint.
    Color shownColor() const;

    Type type() const { return type_; }
    void set_type(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod method) { fillMethod_ = method; }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);

    // The part of the rectangle drawn, in the RectTransform's local space; the sprite is cut at
    // the same fraction. The whole rectangle for a simple image.
    Rect DrawnLocalRect() const;

private:
    std::string sprite_;
    std::string overrideSprite_;
    Color stateTint_ = Color::White();
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    FillOrigin fillOrigin_ = FillOrigin::Start;
    float fillAmount_ = 1;
};

}  // namespace platform
