/*
 * Moves a component through Awake, OnEnable and OnDisable, using its flags to keep the last two
 * strictly alternating whichever caller asks.
 */
#include "platform/engine/Component.h"

#include "platform/core/Guard.h"
#include "platform/engine/Scene.h"

namespace platform {

void Component::set_enabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Awake only the flag changes; RunAwake reads it later.
    if (!awoken_) return;
    if (enabled && gameObject_->activeInHierarchy())
        RunEnable();
    else if (!enabled)
        RunDisable();
}

void Component::RunAwake() {
    awoken_ = true;
    RunGuarded("Awake", [this] { Awake(); });
    scene().OnComponentAwoken(this);
    if (enabled_ && gameObject_->activeInHierarchy()) RunEnable();
}

void Component::RunEnable() {
    if (enableCalled_) return;
    // Set before the callback, so a nested call cannot run OnEnable twice.
    enableCalled_ = true;
    RunGuarded("OnEnable", [this] { OnEnable(); });
}

void Component::RunDisable() {
    if (!enableCalled_) return;
    enableCalled_ = false;
    RunGuarded("OnDisable", [this] { OnDisable(); });
}

}  // namespace platform
