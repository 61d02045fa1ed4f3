#include "platform/di/SceneContext.h"

namespace platform {

SceneContext::SceneContext(Scene& scene) : scene_(scene), container_(&scene) {}

SceneContext::~SceneContext() { scene_.Clear(); }

void SceneContext::AddInstaller(Installer& installer) {
    assert(!ran_ && "installers are added before the scene starts");
    installers_.push_back(&installer);
}

void SceneContext::Run(const std::function<void(SceneContext&)>& buildScene) {
    assert(!ran_ && "a scene context runs once");
    // The scope is closed only on success: a scene that failed to wire must not awake half-injected.
    scene_.BeginConstruction();
    if (buildScene) buildScene(*this);
    ran_ = true;
    for (auto& bind : sceneBindings_) bind(container_);
    for (Installer* installer : installers_) installer->Install(container_);
    container_.CreateNonLazyServices();
    InjectScene();
    scene_.EndConstruction();
}

void SceneContext::InjectScene() {
    for (GameObject* root : scene_.RootObjects()) container_.InjectGameObject(*root);
}

}  // namespace platform
