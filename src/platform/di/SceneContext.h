#pragma once
#include <cassert>
#include <functional>
#include <vector>

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/engine/Scene.h"

namespace platform {

// Starts a scene with injection and owns its container:
//     SceneContext context(engine.scene());
//     context.Run([&](SceneContext& c) { /* build objects, c.AddInstaller(...), c.BindSceneComponent(...) */ });
// The scene ends with its context: its objects go first, while the services they use still exist,
// then the services, in reverse creation order. Create it after the engine, destroy it before.
class SceneContext {
public:
    explicit SceneContext(Scene& scene);
    ~SceneContext();
    SceneContext(const SceneContext&) = delete;
    SceneContext& operator=(const SceneContext&) = delete;

    Scene& scene() const { return scene_; }
    Container& container() { return container_; }

    // Installers run in the order they were added. An installer must outlive the context.
    void AddInstaller(Installer& installer);

    // A scene component that others receive: bound as the single instance of T.
    template <class T>
    void BindSceneComponent(T& component) {
        assert(!ran_ && "scene components are bound before the scene starts");
        sceneBindings_.push_back([&component](Container& container) { container.Bind<T>().FromInstance(component); });
    }

    // Builds the scene with buildScene inside a construction scope, so that nothing awakes early;
    // then binds the scene components, runs the installers, makes the NonLazy services, injects
    // every component of the scene and lets them awake. Their starts come with the next frame.
    // Any failure (a missing binding, say) propagates and leaves the scene unawoken.
    void Run(const std::function<void(SceneContext&)>& buildScene);

private:
    void InjectScene();

    Scene& scene_;
    Container container_;
    std::vector<Installer*> installers_;
    std::vector<std::function<void(Container&)>> sceneBindings_;
    bool ran_ = false;
};

}  // namespace platform
