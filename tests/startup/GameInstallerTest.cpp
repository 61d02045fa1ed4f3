/*
 * Starts the game scene and checks what its installer leaves in the container: which services
 * exist at once, which wait until asked for, and which scene objects and designer data they are
 * tied to. Further tests cover the creation functions, which inject from the running scene's
 * container and make nothing after that scene is gone. The fixture owns the engine, services and
 * save folder, so a test can end one game and start another on the same save. The last two tests
 * assemble a scene context by hand, without the fixture.
 */
#include "startup/_GameInstaller.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/_CreatorLevel.h"
#include "board/_CreatorTube.h"
#include "board/_DataPrefabCreateLevel.h"
#include "board/_Level.h"
#include "data/_DataInGame.h"
#include "data/_KeyDataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/Resources.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/ui/Canvas.h"
#include "presentation/_VibratorInGame.h"
#include "services/_FirebaseRemoteConfig.h"
#include "services/_ScriptableAdsID.h"
#include "startup/GameScene.h"
#include "startup/GameSceneFixture.h"

using ::testing::HasSubstr;

namespace {
// Records whether the player data had reached it by the time it was created.
class InjectionProbe : public platform::Component {
public:
    void Inject(platform::Container& container) override { data = &container.Resolve<_DataInGame>(); }
    // Samples the pointer at this moment and keeps the answer: if injection came after Awake, data
    // would be set in the end but this flag would stay false.
    void Awake() override { injectedBeforeAwake = data != nullptr; }
    _DataInGame* data = nullptr;
    bool injectedBeforeAwake = false;
};

// The probe sits on a child and not on the returned root, so the tests also show that injection
// reaches down the new hierarchy.
const platform::Template kProbeTemplate{"Test/Probe", [](platform::Scene& scene, platform::GameObject* parent) {
                                            platform::GameObject* root = scene.CreateObject("probe", parent);
                                            scene.CreateObject("child", root)->AddComponent<InjectionProbe>();
                                            return root;
                                        }};

class GameInstallerTest : public GameSceneFixture {};
}  // namespace

TEST_F(GameInstallerTest, InstallationFixesThePacingAndMakesOnlyTheEagerServices) {
    GameScene& scene = StartGame();
    platform::Container& container = scene.container();

    EXPECT_EQ(engine.time().vSyncCount(), 0);
    EXPECT_EQ(engine.time().targetFrameRate(), 60);
    EXPECT_EQ(services.vibration.initCount, 1);

    // The eager services are made at installation, before any frame: the first run's records
    // are on disk. A lazy service is made when first asked for: those that no scene object
    // receives wait for the first level.
    EXPECT_TRUE(container.HasInstance<_DataInGame>());
    EXPECT_TRUE(container.HasInstance<_CreatorLevel>());
    EXPECT_TRUE(container.HasInstance<_FirebaseRemoteConfig>());
    // These checks only look and do not create. They have to stand before the Resolve calls below,
    // because asking for a lazy service would make it.
    EXPECT_FALSE(container.HasInstance<_CreatorTube>());
    EXPECT_FALSE(container.HasInstance<_VibratorInGame>());
    EXPECT_TRUE(container.HasBinding<_CreatorTube>() && container.HasBinding<_VibratorInGame>());
    // A second save file object opened on the same folder, so the keys are looked up in what was
    // written and not in the game's own copy in memory.
    platform::SaveFile onDisk(folder.path());
    for (const char* key : {_KeyDataInGame::KEY_SAVE_DATA_THEME, _KeyDataInGame::KEY_SAVE_DATA_LEVEL,
                            _KeyDataInGame::KYE_SAVE_DATA_POPUP_SETTINGS})
        EXPECT_TRUE(onDisk.KeyExists(key)) << key;

    // One instance, whoever asks.
    EXPECT_EQ(&container.Resolve<_DataInGame>(), &container.Resolve<_DataInGame>());
    // The container must hand out the component that is already in the scene, not a second one
    // made for the binding, hence the comparison of addresses.
    auto themes = scene.scene().FindObjectsOfType<_ThemeInGame>();
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(&container.Resolve<_ThemeInGame>(), themes.front());
    EXPECT_EQ(container.Resolve<_ScriptableAdsID::IdAds>().idAdmob1.IdBanner, "local-a/banner");
    EXPECT_TRUE(container.HasBinding<_DataPrefabCreateLevel::Prefab>());

    // Designer data reached the installer.
    auto installers = scene.scene().FindObjectsOfType<_GameInstaller>();
    // Asserted because front() on an empty vector is undefined.
    ASSERT_EQ(installers.size(), 1u);
    EXPECT_GE(installers.front()->_fileLevel.PackCount(), 10);
    // On a first run the undo count starts at the designer's maximum.
    EXPECT_EQ(container.Resolve<_DataInGame>().numUndo(), installers.front()->_dataInitGame.numMaxUndo);

    // Building that level is what asks for the tube creator, so the instance that was absent above
    // exists after a single step.
    engine.Step(1.0f / 60);  // the first level is built
    EXPECT_TRUE(container.HasInstance<_CreatorTube>());
}

TEST_F(GameInstallerTest, SceneHasTheMainCameraWithAnAudioHolderAndACanvas) {
    GameScene& scene = StartGame();
    platform::Camera* camera = platform::Camera::main(scene.scene());
    ASSERT_NE(camera, nullptr);
    // GetChild(0) below depends on this. The loop accepts a holder that has no components yet and
    // fails on a component that is not an audio source.
    ASSERT_EQ(camera->gameObject().childCount(), 1u);
    // The game's audio sources, once the sound service exists, and nothing else.
    for (const auto& component : camera->gameObject().GetChild(0)->components())
        EXPECT_NE(dynamic_cast<platform::AudioSource*>(component.get()), nullptr);
    ASSERT_NE(scene.scene().Find(GameScene::kCanvasName), nullptr);
    EXPECT_NE(scene.scene().Find(GameScene::kCanvasName)->GetComponent<platform::Canvas>(), nullptr);
}

TEST_F(GameInstallerTest, CreationFunctionsInjectBeforeCreation) {
    GameScene& scene = StartGame();
    engine.Step(1.0f / 60);
    _DataInGame& data = scene.container().Resolve<_DataInGame>();

    platform::GameObject* parent = scene.scene().CreateObject("parent");
    // No container is passed: the function uses the one of the running scene. The probe's data
    // must therefore be the very object that container resolves.
    platform::GameObject* child = platform::ObjectCreation::Instantiate(kProbeTemplate, parent);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->parent(), parent);
    auto* probe = child->GetComponentInChildren<InjectionProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(probe->injectedBeforeAwake);
    EXPECT_EQ(probe->data, &data);

    // Without a parent the new object becomes a root of the scene, and injection still comes
    // first.
    platform::GameObject* root = platform::ObjectCreation::Instantiate(kProbeTemplate);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_TRUE(root->GetComponentInChildren<InjectionProbe>()->injectedBeforeAwake);

    platform::GameObject* levelObject = scene.scene().CreateObject("level");
    _Level* level = platform::ObjectCreation::AddComponent<_Level>(*levelObject);
    // A count of one shows that the component was added once, and the next check that the returned
    // pointer is that component.
    ASSERT_EQ(levelObject->GetComponents<_Level>().size(), 1u);
    EXPECT_EQ(levelObject->GetComponent<_Level>(), level);

    // Only a path registered beforehand gives a prefab; an unknown one gives null and does not
    // throw.
    platform::Resources::Default().RegisterTemplate("Test/Probe", kProbeTemplate.build);
    EXPECT_NE(platform::ObjectCreation::LoadPrefab("Test/Probe"), nullptr);
    EXPECT_EQ(platform::ObjectCreation::LoadPrefab("Test/Nothing"), nullptr);
}

TEST_F(GameInstallerTest, CreationFunctionsMakeNothingOnceTheSceneIsGone) {
    StartGame();
    // Destroys the scene and its container, while the engine belongs to the fixture and stays
    // usable. Recording begins afterwards, so messages from the shutdown are not mixed in.
    game.reset();
    platform::Log::StartRecording();
    EXPECT_EQ(platform::ObjectCreation::Instantiate(kProbeTemplate), nullptr);
    EXPECT_EQ(platform::ObjectCreation::Instantiate(kProbeTemplate, nullptr), nullptr);
    // Made directly through the engine's scene, since the creation functions refuse by now. It
    // gives AddComponent a real object, so the null result can only come from the missing game,
    // and the object must be left without the component.
    platform::GameObject* orphan = engine.scene().CreateObject("orphan");
    EXPECT_EQ(platform::ObjectCreation::AddComponent<_Level>(*orphan), nullptr);
    EXPECT_TRUE(platform::Log::RecordedContains("nothing is made"));
    platform::Log::StopRecording();
    EXPECT_EQ(orphan->GetComponent<_Level>(), nullptr);
}

TEST_F(GameInstallerTest, SecondStartResumesFromTheSaveFileOfTheFirst) {
    StartGame().container().Resolve<_DataInGame>().set_numCurrentLevel(42);
    // The first game has to be gone before the save file is opened again. The level 42 seen by the
    // second game then comes from disk and not from state left in memory.
    game.reset();
    platform::SaveFile::Default().Open(folder / platform::SaveFile::kFileName);

    GameScene& again = StartGame();
    EXPECT_EQ(again.container().Resolve<_DataInGame>().numCurrentLevel(), 42);
}

TEST(GameInstallerSceneTest, SceneWithoutAMainCameraDoesNotStart) {
    platform::Engine engine;
    platform::TestServices services(engine);
    platform::SceneContext context(engine.scene());
    try {
        // The scene gets the installer and nothing else. The exception must leave Run as a
        // runtime_error whose text names what the scene lacks.
        context.Run([](platform::SceneContext& c) {
            c.AddInstaller(*c.scene().CreateObject("installer")->AddComponent<_GameInstaller>());
        });
        // Reached only if Run returned normally; without this line a start that wrongly succeeded
        // would pass.
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("MainCamera"));
    }
}

// Installers run in the order they were added, and a record that is already bound is left alone,
// so a later duplicate neither replaces it nor stops the start.
TEST(AssetInstallerTest, SecondInstallerOfARecordKeepsTheFirstBinding) {
    platform::Engine engine;
    // Declared before the context and so destroyed after it, which matters because the container
    // refers to the records inside these installers.
    _ScriptableAdsID firstAds, secondAds;
    firstAds._idAdsSettings.idAdmob1.IdBanner = "first";
    secondAds._idAdsSettings.idAdmob1.IdBanner = "second";
    _DataPrefabCreateLevel firstPrefab, secondPrefab;
    platform::SceneContext context(engine.scene());
    for (platform::Installer* installer : std::vector<platform::Installer*>{&firstAds, &secondAds, &firstPrefab, &secondPrefab})
        context.AddInstaller(*installer);
    context.Run({});

    // Compares addresses, not contents: the container must hand out the first installer's own
    // record, not a copy.
    EXPECT_EQ(&context.container().Resolve<_ScriptableAdsID::IdAds>(), &firstAds._idAdsSettings);
    EXPECT_EQ(&context.container().Resolve<_DataPrefabCreateLevel::Prefab>(), &firstPrefab._prefab);
}
