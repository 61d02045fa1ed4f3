#pragma once
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Component.h"

namespace platform {

// An installer that lives in the scene as a component, so its fields are set where the scene is built.
class SceneInstaller : public Component, public Installer {};

}  // namespace platform
