#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/_BallFacade.h"
#include "board/_BallSettingsParam.h"
#include "board/_EffectTube.h"
#include "board/_Level.h"
#include "board/_MyObjectPool.h"
#include "board/_PlayerState.h"
#include "board/_TubeEventOnMouse.h"
#include "board/_TubeFacade.h"
#include "board/_TubeSettingsParam.h"
#include "board/_UndoInGamePlay.h"
#include "data/_DataInGame.h"
#include "data/_DataInitGame.h"
#include "data/_DataPopupRate.h"
#include "data/_SettingsGamePlay.h"
#include "data/_ThemeInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Engine.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "presentation/_SoundInGame.h"
#include "presentation/_VibratorInGame.h"

// A board on the manual clock: the services the tubes and balls receive, and tubes built from
// a text per tube, bottom first, one letter per ball ('A' is Ball1, 'B' Ball2, ...). Tubes stand
// in one row at y 0; their bottom marker is 1.2 below the tube and their mouth 1.4 above it.
//
// The selection component is switched off, so it builds no level of its own: the fixture builds
// the board the way level building does, through the pool with injection.
class BoardFixture : public ::testing::Test {
protected:
    static constexpr float kBottomY = -1.2f;
    static constexpr float kHeadY = 1.4f;
    static constexpr float kTubeX[] = {-1.8f, -0.6f, 0.6f, 1.8f, 3.0f, 4.2f};

    BoardFixture() {
        platform::DataFolder::Use(dataFolder.path());
        platform::SaveFile::Default().Open(dataFolder / platform::SaveFile::kFileName);
        platform::ObjectCreation::Publish(container);
        sounds.choosingBall = Clip("choosingBall");
        sounds.dropBall = Clip("dropBall");
        sounds.tubeBall = Clip("tubeBall");

        platform::Scene& scene = engine.scene();
        platform::GameObject* camera = scene.CreateObject("Main Camera");
        camera->set_tag(platform::Camera::kMainCameraTag);
        camera->transform().set_localPosition({0, 0, -10});
        camera->AddComponent<platform::Camera>();

        scene.BeginConstruction();
        platform::GameObject* game = scene.CreateObject("Game");
        playerState = game->AddComponent<_PlayerState>();
        playerState->set_enabled(false);
        // The board reads only the settings' designer assets: the component is neither injected
        // nor started, so it fetches no remote values.
        settings = scene.CreateObject("Settings")->AddComponent<_SettingsGamePlay>();
        settings->set_enabled(false);
        settings->SetDesignerAssets(dataPopupRate, &ballParam, &tubeParam);
        pool = game->AddComponent<_MyObjectPool>();
        effectTube = scene.CreateObject("EffectTube")->AddComponent<_EffectTube>();
        effectTube->set_myObjectPool(pool);
        effectTube->set_prefabEffectTubeFull(&effectTemplate);
        auto* themeInGame = scene.CreateObject("ThemeInGame")->AddComponent<_ThemeInGame>();
        platform::GameObject* soundParent = scene.CreateObject("Sounds", camera);

        container.Bind<_ThemeInGame>().FromInstance(*themeInGame);
        container.Bind<_DataInGame>().WithArguments(std::cref(initGame));
        container.Bind<_UndoInGamePlay>();
        container.Bind<_SoundInGame>().WithArguments(std::ref(*soundParent), sounds);
        container.Bind<_VibratorInGame>();
        container.Bind<_PlayerState>().FromInstance(*playerState);
        container.Bind<_SettingsGamePlay>().FromInstance(*settings);
        container.Bind<_EffectTube>().FromInstance(*effectTube);
        container.InjectGameObject(*game);
        container.InjectGameObject(themeInGame->gameObject());
        scene.EndConstruction();
        undo = &container.Resolve<_UndoInGamePlay>();
        dataInGame = &container.Resolve<_DataInGame>();
    }

    ~BoardFixture() override {
        platform::DataFolder::Use(previousDataFolder);
    }

    static std::shared_ptr<const platform::AudioClip> Clip(const char* name) {
        return std::make_shared<const platform::AudioClip>(platform::AudioClip{name, name, 0.1});
    }

    // A new board of one tube per text, replacing the one built before (which goes at the end of
    // the frame); balls are numbered in tube order, bottom first.
    void BuildBoard(const std::vector<std::string>& tubeBalls, int capacity = 4) {
        if (root) engine.scene().Destroy(root.get());
        root = engine.scene().CreateObject("Level");
        tubes.clear();
        balls.clear();
        listTube.clear();
        listBall.clear();
        playerState->set_numMaxBallInTube(capacity);
        for (size_t t = 0; t < tubeBalls.size(); ++t) {
            platform::GameObject* object = pool->SpawnerPoolAutoInject(TubeTemplate(), listTube, root.get());
            object->transform().set_position({kTubeX[t], 0, 0});
            auto* tube = object->GetComponent<_TubeFacade>();
            tube->set_maxNumBallInTube(capacity);
            tube->set_idTube(static_cast<int>(t));
            for (char letter : tubeBalls[t]) {
                platform::GameObject* ballObject =
                    pool->SpawnerPoolAutoInject(BallTemplate(), listBall, tube->parentListBall.get());
                auto* ball = ballObject->GetComponent<_BallFacade>();
                ball->set_IdBall(static_cast<_IdOfBall>(letter - 'A'));
                ball->set_indexBallInLevel(static_cast<int>(balls.size()));
                balls.push_back(ball);
            }
            tube->SetListBallCurrent();
            tubes.push_back(tube);
        }
        playerState->ResetStatePlayer();
        undo->ResetDataUndo();
    }

    void Tap(int tube) { tubes.at(tube)->DoActionTubeWhenUserOnClick(); }

    // The level controller's own undo replay over the fixture's board.
    void ReplayUndo() { _Level::ReplayUndo(*undo, *playerState, balls, tubes); }

    // The logical lists, one text per tube joined by '|'.
    std::string Lists() const {
        std::string text;
        for (size_t t = 0; t < tubes.size(); ++t) {
            if (t) text += '|';
            for (const auto& ball : tubes[t]->listBallCurrentTube())
                text += ball ? static_cast<char>('A' + static_cast<int>(ball->IdBall())) : '?';
        }
        return text;
    }

    // The lifted ball as "<letter>@<tube id>", or "-".
    std::string Lifted() const {
        const _BallFacade* ball = playerState->ballCurrentChoosing();
        if (!ball && playerState->idTubeCurrentChoosing() < 0) return "-";
        std::string text = ball ? std::string(1, static_cast<char>('A' + static_cast<int>(ball->IdBall()))) : "?";
        return text + "@" + std::to_string(playerState->idTubeCurrentChoosing());
    }

    int Played(const std::string& clipName) const {
        int count = 0;
        for (const auto& play : services.audio.plays()) count += play.clipName == clipName;
        return count;
    }

    // Steps until no ball moves any more (at most ten seconds).
    void Settle() {
        for (int frame = 0; frame < 600; ++frame) {
            bool moving = false;
            for (_BallFacade* ball : balls) moving = moving || ball->IsMoving();
            if (!moving) return;
            harness.StepFrame();
        }
        ADD_FAILURE() << "the balls never settled";
    }

    // Each ball of a tube's list is drawn on its slot; the lifted ball is drawn over its tube's
    // mouth.
    void ExpectBallsDrawnWhereTheyBelong() const {
        for (const _TubeFacade* tube : tubes) {
            const auto& list = tube->listBallCurrentTube();
            for (size_t i = 0; i < list.size(); ++i) {
                const platform::Vec3 at = list[i]->myTrf().position();
                const float slotY = kBottomY + (tubeParam.distanceBetweenTwoBall + i) * tubeParam.deltaRadiusBall;
                EXPECT_NEAR(at.x, tube->transform().position().x, 1e-4) << "tube " << tube->idTube() << " ball " << i;
                EXPECT_NEAR(at.y, slotY, 1e-4) << "tube " << tube->idTube() << " ball " << i;
            }
        }
        if (const _BallFacade* lifted = playerState->ballCurrentChoosing()) {
            const platform::Vec3 at = lifted->myTrf().position();
            EXPECT_NEAR(at.x, playerState->tubeCurrentChoosing()->transform().position().x, 1e-4);
            EXPECT_NEAR(at.y, kHeadY, 1e-4);
        }
    }

    static const platform::Template& TubeTemplate() {
        static const platform::Template tube{"Test/Tube", [](platform::Scene& scene, platform::GameObject* parent) {
            platform::GameObject* root = scene.CreateObject("Tube", parent);
            auto* facade = root->AddComponent<_TubeFacade>();
            platform::GameObject* body = scene.CreateObject("Body", root);
            body->AddComponent<platform::SpriteRenderer>();
            scene.CreateObject("Top", body)->transform().set_localPosition({0, 1.2f, 0});
            scene.CreateObject("Bottom", body)->transform().set_localPosition({0, kBottomY, 0});
            facade->parentListBall = scene.CreateObject("ParentListBall", root);
            platform::GameObject* head = scene.CreateObject("Head", root);
            head->transform().set_localPosition({0, kHeadY, 0});
            facade->set_headTube(head);
            platform::GameObject* collider = scene.CreateObject("Collider", root);
            collider->AddComponent<platform::BoxCollider2D>(platform::Vec2{1, 3});
            collider->AddComponent<_TubeEventOnMouse>()->set_tubeFacade(facade);
            return root;
        }};
        return tube;
    }

    static const platform::Template& BallTemplate() {
        static const platform::Template ball{"Test/Ball", [](platform::Scene& scene, platform::GameObject* parent) {
            platform::GameObject* root = scene.CreateObject("Ball", parent);
            root->AddComponent<platform::SpriteRenderer>();
            root->AddComponent<_BallFacade>();
            return root;
        }};
        return ball;
    }

    std::filesystem::path previousDataFolder = platform::DataFolder::Current();
    TempFolder dataFolder;
    platform::Engine engine;
    platform::TestServices services{engine};
    platform::Container container{&engine.scene()};
    platform::HeadlessHarness harness{engine};
    _DataInitGame initGame;
    _DataPopupRate dataPopupRate;
    _BallSettingsParam ballParam;
    _TubeSettingsParam tubeParam;
    _DataSoundInGame sounds;
    platform::Template effectTemplate{"Test/EffectTubeFull", [](platform::Scene& scene, platform::GameObject* parent) {
        platform::GameObject* root = scene.CreateObject("EffectTubeFull", parent);
        root->AddComponent<platform::ParticleSystem>()->set_duration(0.5f);
        return root;
    }};

    _PlayerState* playerState = nullptr;
    _SettingsGamePlay* settings = nullptr;
    _MyObjectPool* pool = nullptr;
    _EffectTube* effectTube = nullptr;
    _UndoInGamePlay* undo = nullptr;
    _DataInGame* dataInGame = nullptr;

    platform::Handle<platform::GameObject> root;
    _MyObjectPool::ListObject listTube;
    _MyObjectPool::ListObject listBall;
    std::vector<_TubeFacade*> tubes;
    std::vector<_BallFacade*> balls;
};
