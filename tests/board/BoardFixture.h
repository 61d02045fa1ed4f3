#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/_BallFacade.h"
#include "board/_BallSettingsParam.h"
#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorTube.h"
#include "board/_EffectTube.h"
#include "board/_Level.h"
#include "board/_MyObjectPool.h"
#include "board/_PlayerState.h"
#include "board/_TubeFacade.h"
#include "board/_TubeSettingsParam.h"
#include "board/_UndoInGamePlay.h"
#include "board/templates/_BoardTemplates.h"
#include "board/templates/_DataTemplateTube.h"
#include "data/_DataInGame.h"
#include "data/_DataInitGame.h"
#include "data/_DataPopupRate.h"
#include "data/_SettingsGamePlay.h"
#include "data/_ThemeInGame.h"
#include "platform/backend/HeadlessHarness.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/ParticleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/save/DataFolder.h"
#include "platform/save/SaveFile.h"
#include "platform/save/TempFolder.h"
#include "platform/sdk/TestServices.h"
#include "presentation/_SoundInGame.h"
#include "presentation/_VibratorInGame.h"

// A board on the manual clock: the services the tubes and balls receive, and tubes built from
// a text per tube, bottom first, one letter per ball ('A' is Ball1, 'B' Ball2, ...). Tubes stand
// in one row at y 0.
//
// The selection component is switched off, so it builds no level of its own: the fixture hands
// the board to the game's level builder, which makes the tubes and balls from the game's
// registered templates through the pool with injection.
class BoardFixture : public ::testing::Test {
protected:
    // Tube t stands at entry t, so a board can have at most six tubes.
    static constexpr float kTubeX[] = {-1.8f, -0.6f, 0.6f, 1.8f, 3.0f, 4.2f};

    BoardFixture() {
        platform::DataFolder::Use(dataFolder.path());
        platform::SaveFile::Default().Open(dataFolder / platform::SaveFile::kFileName);
        platform::ObjectCreation::Publish(container);
        _BoardTemplates::Register(platform::Resources::Default());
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
    // the frame); tubes are numbered left to right and balls in tube order, bottom first, as the
    // level controller numbers them.
    void BuildBoard(const std::vector<std::string>& tubeBalls, int capacity = 4) {
        if (root) engine.scene().Destroy(root.get());
        root = engine.scene().CreateObject("Level");
        boardCapacity = capacity;
        playerState->set_numMaxBallInTube(capacity);
        _CreateLevelFromJson builder({&GameTemplate(_BoardTemplates::kPathBall), &GameTemplate(_BoardTemplates::kPathTube)});
        builder.InitList();
        builder.SetLevel(root.get());
        builder.CreateLevel(LevelOf(tubeBalls, capacity));
        tubes = root->GetComponentsInChildren<_TubeFacade>();
        EXPECT_EQ(tubes.size(), tubeBalls.size()) << "the level builder left out a tube";
        balls.clear();
        for (size_t t = 0; t < tubes.size(); ++t) {
            tubes[t]->set_idTube(static_cast<int>(t));
            for (const auto& ball : tubes[t]->listBallCurrentTube()) balls.push_back(ball.get());
        }
        playerState->ResetStatePlayer();
        undo->ResetDataUndo();
    }

    // The pack record of a board: tube t at kTubeX[t] in stored units, balls numbered in order.
    static _DataJsonLevel LevelOf(const std::vector<std::string>& tubeBalls, int capacity) {
        _DataJsonLevel level;
        level.numMaxBallInTube = capacity;
        int index = 0;
        for (size_t t = 0; t < tubeBalls.size(); ++t) {
            _DataTubeInLevel& tube = level.dataTubeInLevels.emplace_back();
            tube.posTube = {kTubeX[t] * _CreateLevelFromJson::_VALUE_MULTIPLY, 0};
            for (char letter : tubeBalls[t])
                tube.dataBallInLevels.push_back({static_cast<_IdOfBall>(letter - 'A'), index++});
        }
        return level;
    }

    static const platform::Template& GameTemplate(const char* path) {
        const platform::Template* found = platform::Resources::Default().LoadTemplate(path);
        if (!found) throw std::logic_error(std::string("the game registered no template at ") + path);
        return *found;
    }

    // Where the bottom marker and the mouth of a board tube stand: the tube template's designer
    // positions are in the body's units, which the body's height for the capacity stretches.
    float BottomY() const { return tubeData.posBottomTube * BodyHeight(); }
    float HeadY() const { return tubeData.posHeadTube * BodyHeight(); }
    float BodyHeight() const { return _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(boardCapacity); }

    // Calls the tube's click action directly, without pointer, camera or collider. A tube number
    // outside the board throws from at().
    void Tap(int tube) { tubes.at(tube)->DoActionTubeWhenUserOnClick(); }

    // The level controller's own undo replay over the fixture's board.
    void ReplayUndo() { _Level::ReplayUndo(*undo, *playerState, balls, tubes); }

    // The logical lists, one text per tube joined by '|'.
    std::string Lists() const {
        // Four tubes with A below B in the first give "AB|||". An empty tube adds no letters, and
        // a null entry shows as '?'.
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
        // Both halves of the selection must be unset for "-". If they disagree, the text shows it:
        // tube 2 without a ball reads "?@2", and ball B without a tube reads "B@-1".
        if (!ball && playerState->idTubeCurrentChoosing() < 0) return "-";
        std::string text = ball ? std::string(1, static_cast<char>('A' + static_cast<int>(ball->IdBall()))) : "?";
        return text + "@" + std::to_string(playerState->idTubeCurrentChoosing());
    }

    int Played(const std::string& clipName) const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise. The count runs from the fixture's
        // start, and BuildBoard doesn't reset it.
        for (const auto& play : services.audio.plays()) count += play.clipName == clipName;
        return count;
    }

    // Steps until no ball moves any more (at most ten seconds).
    void Settle() {
        for (int frame = 0; frame < 600; ++frame) {
            // The balls are checked before a step, so no time passes when they are already still.
            bool moving = false;
            for (_BallFacade* ball : balls) moving = moving || ball->IsMoving();
            if (!moving) return;
            harness.StepFrame();
        }
        // This marks the test as failed but doesn't stop it, so the checks after Settle still run.
        ADD_FAILURE() << "the balls never settled";
    }

    // Each ball of a tube's list is drawn on its slot; the lifted ball is drawn over its tube's
    // mouth.
    void ExpectBallsDrawnWhereTheyBelong() const {
        for (const _TubeFacade* tube : tubes) {
            const auto& list = tube->listBallCurrentTube();
            for (size_t i = 0; i < list.size(); ++i) {
                const platform::Vec3 at = list[i]->myTrf().position();
                const float slotY = BottomY() + (tubeParam.distanceBetweenTwoBall + i) * tubeParam.deltaRadiusBall;
                EXPECT_NEAR(at.x, tube->transform().position().x, 1e-4) << "tube " << tube->idTube() << " ball " << i;
                EXPECT_NEAR(at.y, slotY, 1e-4) << "tube " << tube->idTube() << " ball " << i;
            }
        }
        if (const _BallFacade* lifted = playerState->ballCurrentChoosing()) {
            const platform::Vec3 at = lifted->myTrf().position();
            EXPECT_NEAR(at.x, playerState->tubeCurrentChoosing()->transform().position().x, 1e-4);
            EXPECT_NEAR(at.y, HeadY(), 1e-4);
        }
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
    // The designer data the game's tube template is built from.
    const _DataTemplateTube tubeData = _DataTemplateTube::Load(_DataTemplateTube::AssetPath());
    _DataSoundInGame sounds;
    platform::Template effectTemplate{"Test/EffectTubeFull", [](platform::Scene& scene, platform::GameObject* parent) {
        platform::GameObject* root = scene.CreateObject("EffectTubeFull", parent);
        root->AddComponent<platform::ParticleSystem>()->set_duration(0.5f);
        return root;
    }};

    // These are plain pointers to objects owned by the scene or the container, filled in by the
    // constructor and valid while those two live.
    _PlayerState* playerState = nullptr;
    _SettingsGamePlay* settings = nullptr;
    _MyObjectPool* pool = nullptr;
    _EffectTube* effectTube = nullptr;
    _UndoInGamePlay* undo = nullptr;
    _DataInGame* dataInGame = nullptr;

    platform::Handle<platform::GameObject> root;
    int boardCapacity = 4;
    // tubes[t] has id t, which lets Tap and the tube number in Lifted use the same count.
    std::vector<_TubeFacade*> tubes;
    std::vector<_BallFacade*> balls;
};
