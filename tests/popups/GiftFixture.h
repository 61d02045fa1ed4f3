/*
 * Sets up everything a gift test needs: theme data, sounds, the gift's UI objects and a save
 * folder. SetUp creates and binds the objects but leaves the theme unstarted; a test calls
 * StartTheme with the weights it wants, runs the code under test, then reads the results back
 * through the saved records, the recorded sounds and the UI pointers.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "presentation/PresentationFixture.h"
#include "board/_IdOfBall.h"
#include "data/_KeyDataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tasks/Task.h"
#include "presentation/_SoundInGame.h"
#include "support/SavedRecord.h"
#include "support/SevenSoundClips.h"

// Player data in a fresh folder wired to a started theme component with 10 ball themes (icons
// "ballicon/<n>"), 5 tube themes ("tube/<n>") and 5 backgrounds ("bgicon/<n>"), the game's sounds
// on the recording sink, and a gift image with its "+" label as first child beside a coin label.
class GiftFixture : public PresentationFixture {
protected:
    static constexpr int kBalls = 10, kTubes = 5, kBackGrounds = 5;

    // The base class goes first, because the scene, container and engine used below come from it.
    void SetUp() override {
        PresentationFixture::SetUp();
        theme = scene.CreateObject("ThemeInGame")->AddComponent<_ThemeInGame>();
        std::vector<_ThemeBall> balls(kBalls);
        for (int t = 0; t < kBalls; ++t) {
            balls[t].idThemeBall = t;
            // One slot for each ball id, so indexing by id stays in range although the sprites are
            // left at their defaults.
            balls[t].themeBall.resize(kCountIdOfBall);
            balls[t].itemBall = platform::Sprite("ballicon/" + std::to_string(t), {128, 128});
        }
        _ThemeTube tubes;
        _ThemeBackGround backGrounds;
        for (int n = 0; n < kTubes; ++n) tubes.themeTube.emplace_back("tube/" + std::to_string(n), platform::Vec2{88, 640});
        for (int n = 0; n < kBackGrounds; ++n) {
            backGrounds.themeBackGround.emplace_back("bg/" + std::to_string(n), platform::Vec2{540, 960});
            backGrounds.itemThemBg.emplace_back("bgicon/" + std::to_string(n), platform::Vec2{108, 192});
        }
        // The three sets of data are moved away here and must not be used afterwards.
        theme->SetDesignerData(std::move(balls), std::move(tubes), std::move(backGrounds));
        container.Bind<_ThemeInGame>().FromInstance(*theme);
        soundObject = scene.CreateObject("Sounds");
        sound = std::make_unique<_SoundInGame>(*soundObject, SevenSoundClips());
        sound->Inject(container);

        imageGift = MakeUi<platform::Image>("ImageGift", nullptr);
        // A box that holds every gift picture at its native size.
        imageGift->GetComponent<platform::RectTransform>()->set_sizeDelta(kGiftBox);
        textPlusCoin = MakeUi<platform::Label>("TextPlusCoin", &imageGift->gameObject());
        textCoin = MakeUi<platform::Label>("TextCoin", nullptr);
    }

    // Designer weights, then the component's start (which copies them in).
    void StartTheme(_DataConfigRandomGift gift = {10, 10, 10, 70, 100}, std::vector<std::int32_t> ballWeights = {},
                    std::vector<std::int32_t> tubeWeights = {1, 1, 1, 1, 1},
                    std::vector<std::int32_t> backGroundWeights = {1, 1, 1, 1, 1}) {
        // Empty stands for equal weights of 1 for all ten balls, so a test cannot use this
        // parameter to pass a list that really is empty.
        if (ballWeights.empty()) ballWeights.assign(kBalls, 1);
        // Must come before the step below: the component copies the weights when it starts, and
        // later changes would miss that copy.
        theme->SetDesignerWeights({ballWeights}, {tubeWeights}, {backGroundWeights}, gift);
        container.Inject(*theme);
        dataInGame->Inject(container);
        // A step of zero seconds lets the component start without moving time forward.
        engine.Step(0);
    }

    _DataTheme ThemesOnDisk() const { return OnDisk<_DataTheme>(_KeyDataInGame::KEY_SAVE_DATA_THEME); }
    _DataLevel LevelOnDisk() const { return OnDisk<_DataLevel>(_KeyDataInGame::KEY_SAVE_DATA_LEVEL); }
    template <class Record>
    Record OnDisk(const char* key) const {
        // Reads the save folder and not the live objects, so a change that was made but never
        // saved shows up as a failure.
        return SavedRecord<Record>(folder.path(), key);
    }

    // Keeps what the task yields once it ends.
    template <class T>
    static platform::Task<> Capture(platform::Task<T> task, std::optional<T>& out) {
        // Stays empty until the task ends, and also if it throws, so a test can tell "not
        // finished" from a result. It is held by reference and must outlive the returned task.
        out = co_await std::move(task);
    }

    int PlaysOf(const std::string& clip) const {
        int count = 0;
        // Each comparison adds 1 or 0; a clip that was never played gives 0.
        for (const auto& play : audio->plays()) count += play.clipName == clip;
        return count;
    }

    template <class T>
    T* MakeUi(const std::string& name, platform::GameObject* parent) {
        platform::GameObject* object = scene.CreateObject(name, parent);
        // Added before the component itself; SetUp relies on it when it sizes the gift image.
        object->AddComponent<platform::RectTransform>();
        return object->AddComponent<T>();
    }

    _ThemeInGame* theme = nullptr;
    platform::GameObject* soundObject = nullptr;
    // Owned by the fixture, whereas the raw pointers here refer to objects created in the scene.
    std::unique_ptr<_SoundInGame> sound;
    // The tube pictures decide the height, at 88 x 640; balls are 128 x 128 and background icons
    // 108 x 192.
    static constexpr platform::Vec2 kGiftBox{300, 700};
    platform::Image* imageGift = nullptr;
    platform::Label* textPlusCoin = nullptr;
    platform::Label* textCoin = nullptr;
};
