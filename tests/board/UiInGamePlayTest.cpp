/*
 * Presses the buttons of the in-game display on a running level and checks the board, the labels,
 * the ads, the analytics events and the popups requested. A test usually makes an ad ready, brings
 * the board into a known state, presses a button and then steps time, because ad results, sounds
 * and popups arrive over later frames. Where earlier events could count too, a number is read
 * before the press and subtracted afterwards. The last tests win a level by playing a stored
 * solution, to show that the buttons go quiet after the win and work again on the next level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "board/HudFixture.h"
#include "board/LevelProof.h"
#include "popups/_PrefabsPopup.h"
#include "support/FindNamed.h"
#include "presentation/_EffectCoin.h"

namespace {
// "ad_video_impression" events of the undo offer.
int UndoImpressions(const HudScene& game) {
    // The comparison adds 1 or 0 for each parameter. The name is tested first, so the value is
    // read as a string only for the reward type; std::get would throw on a value of another type.
    int count = 0;
    for (const auto& event : game.board.services.analytics.events)
        if (event.name == "ad_video_impression")
            for (const auto& parameter : event.parameters)
                count += parameter.name == "ad_video_rewardType" && std::get<std::string>(parameter.value) == "AddUndo";
    return count;
}
}  // namespace

TEST(UiInGamePlayTest, TheUndoButtonSpendsFreeUndosAndOffersTheVideoWhenNoneIsLeft) {
    // Each row gives the state before the press, then what the press must leave behind. A free
    // undo is spent only when a move is really taken back, so the rows with nothing to undo, a
    // lifted ball or no controller undo keep their 2.
    struct Case {
        const char* name;
        int freeUndos;
        bool move, lift, controllerUndo;
        bool undone;
        int freeUndosAfter;
        // The video depends on the free undos being used up, not on there being a move: with none
        // left it is offered even on an untouched board.
        bool video;
        // Whether the video icon shows on the button; an empty value leaves it unchecked for that
        // row.
        std::optional<bool> icon;
        // Spending the last free undo already counts as one impression, since the button then
        // turns into the video offer, although no video is shown yet.
        int impressions;
    };
    const Case cases[] = {
        {"free undos left", 2, true, false, true, true, 1, false, false, 0},
        {"the last free undo", 1, true, false, true, true, 0, false, true, 1},
        {"none left", 0, true, false, true, false, 0, true, true, 1},
        {"nothing to undo", 2, false, false, true, false, 2, false, std::nullopt, 0},
        {"nothing to undo and none left", 0, false, false, true, false, 0, true, std::nullopt, 1},
        {"a ball lifted", 2, true, true, true, false, 2, false, std::nullopt, 0},
        {"no undo of the level controller", 2, true, false, false, false, 2, false, false, 0},
    };
    for (const Case& c : cases) {
        // A fresh scene per row, so that undo counts, shows and events do not carry over.
        HudScene game;
        game.Ready(HudScene::Format::Rewarded);
        if (c.move) game.MoveABall();
        if (c.lift) game.LiftABall();
        // Taken after the move and the lift, so any later difference comes from the press.
        const std::vector<size_t> moved = game.BallCounts();
        if (!c.controllerUndo) game.undo().set_doActionUndo({});
        game.board.dataInGame().set_numUndo(c.freeUndos);
        // Read after the count is set, so only impressions from the press and the second after it
        // are counted.
        const int impressions = UndoImpressions(game);

        game.Press("BtnUndo");
        game.board.harness.StepSeconds(1);

        EXPECT_EQ(game.BallCounts() != moved, c.undone) << c.name;
        EXPECT_EQ(game.board.dataInGame().numUndo(), c.freeUndosAfter) << c.name;
        if (!c.lift) {
            EXPECT_EQ(game.Text("TextNumUndo"), std::to_string(c.freeUndosAfter)) << c.name;
        }
        EXPECT_EQ(game.Shows(), c.video ? 1 : 0) << c.name;
        if (c.icon) {
            EXPECT_EQ(game.Find("VideoUndo").activeSelf(), *c.icon) << c.name;
        }
        EXPECT_EQ(UndoImpressions(game) - impressions, c.impressions) << c.name;
    }
}

// The reward only refills the counter; the move stays on the board and needs another press to be
// undone.
TEST(UiInGamePlayTest, TheUndoVideosRewardRefillsTheFreeUndosAndUndoesNothing) {
    HudScene game;
    game.Ready(HudScene::Format::Rewarded);
    game.MoveABall();
    const std::vector<size_t> moved = game.BallCounts();
    game.board.dataInGame().set_numUndo(0);
    game.Press("BtnUndo");
    game.Watch();
    // Taken from the initial data, so the test holds when the configured maximum changes.
    const int max = game.board.dataInGame().dataInitGame().numMaxUndo;
    EXPECT_EQ(game.board.dataInGame().numUndo(), max);
    EXPECT_EQ(game.Text("TextNumUndo"), std::to_string(max));
    EXPECT_FALSE(game.Find("VideoUndo").activeSelf());
    EXPECT_EQ(game.BallCounts(), moved);
    EXPECT_EQ(game.Events("ad_video_reward"), 1);
}

// The added-tube flag closes the offer after the first reward, and the replay both clears it and
// takes the extra tube away again.
TEST(UiInGamePlayTest, TheExtraTubeIsPaidForOncePerLevelUntilAReplay) {
    HudScene game;
    const size_t tubes = game.tubes().size();
    game.Ready(HudScene::Format::Rewarded);
    game.Press("BtnAddTube");
    game.Watch();
    game.board.harness.StepSeconds(1);
    EXPECT_EQ(game.tubes().size(), tubes + 1);
    EXPECT_TRUE(game.hud().isAddedTube());
    EXPECT_EQ(game.AddTubeSprite(), _UiInGamePlaySprites::kAddTubeUsed);

    game.board.harness.StepSeconds(3.1);  // the video's reload
    // Another video is made ready on purpose: without one, the second press would show nothing
    // whatever the flag said.
    game.Ready(HudScene::Format::Rewarded);
    game.Press("BtnAddTube");
    EXPECT_EQ(game.Shows(), 1) << "a second tap offers no video";
    EXPECT_EQ(game.AddTubeSprite(), _UiInGamePlaySprites::kAddTubeUsed) << "and has no pressed look";

    game.Press("BtnReplay");
    game.board.harness.StepSeconds(1);
    EXPECT_FALSE(game.hud().isAddedTube());
    EXPECT_EQ(game.AddTubeSprite(), _UiInGamePlaySprites::kAddTube);
    EXPECT_EQ(game.tubes().size(), tubes);
}

// Time adds up from the end of the video: no sound at 0.08 s, the completion sound by 0.13 s, no
// popup at 0.28 s and the popup request by 0.33 s. The level events are sent before any of these
// steps.
TEST(UiInGamePlayTest, SkipEndsTheLevelAndAsksForTheLevelCompletePopupAfterItsTimeline) {
    HudScene game;
    game.Ready(HudScene::Format::Rewarded);
    // A ball is left in the air so that the end of the test can show that the skip puts it back.
    game.LiftABall();
    game.Press("BtnSkip");
    game.Watch();
    EXPECT_EQ(game.Events("level_end"), 1);
    EXPECT_EQ(game.Events("level_play_time"), 1);
    // Reads the play list anew on each call, so the same lambda serves before and after the sound
    // is due.
    auto completionSounds = [&] {
        const auto& plays = game.board.services.audio.plays();
        return std::count_if(plays.begin(), plays.end(),
                             [](const auto& play) { return play.path.find("CompleteLevel") != std::string::npos; });
    };
    game.board.harness.StepSeconds(0.08);
    EXPECT_EQ(completionSounds(), 0);
    game.board.harness.StepSeconds(0.05);
    EXPECT_EQ(completionSounds(), 1);
    game.board.harness.StepSeconds(0.15);
    EXPECT_TRUE(game.popups().listPopupRequested().empty());
    game.board.harness.StepSeconds(0.05);
    // Comparing the whole list also rules out a second request.
    EXPECT_EQ(game.popups().listPopupRequested(), std::vector<_TypePopup>{_TypePopup::LevelComplete});
    EXPECT_EQ(game.board.playerState().ballCurrentChoosing(), nullptr) << "the lifted ball went back";
    EXPECT_EQ(game.Events("ad_video_show"), 0) << "the skip sends no video events";
}

TEST(UiInGamePlayTest, EveryReplayPathEndsInTheReplayedLevel) {
    // The ways an interstitial can turn out when replay is pressed; each must still lead to a
    // restarted level.
    enum class Inter { NotDue, Shown, FailedToLoad, FailedToShow };
    struct Case {
        const char* name;
        Inter inter;
        // Start events are counted from just before the press, interstitial events over the whole
        // scene. A failed load or show still expects one of each, and a replay with no
        // interstitial due expects neither.
        int levelStarts, interShows;
    };
    for (const Case& c : {Case{"not due", Inter::NotDue, 0, 0}, Case{"shown", Inter::Shown, 1, 1},
                          Case{"failed to load", Inter::FailedToLoad, 1, 1},
                          Case{"failed to show", Inter::FailedToShow, 1, 1}}) {
        // Below the level interstitials start at, none is due.
        HudScene game(c.inter == Inter::NotDue ? 3 : 30);
        if (c.inter == Inter::Shown || c.inter == Inter::FailedToShow) game.Ready(HudScene::Format::Interstitial);
        // Two load failures, with a frame after each, so that the second lookup sees whatever
        // request the first failure led to.
        if (c.inter == Inter::FailedToLoad) {
            auto& ads = game.board.services.ads;
            ads.Emit(ads.Latest(HudScene::Format::Interstitial).value(), HudScene::Type::FailedToLoad);
            game.board.harness.StepFrame();
            ads.Emit(ads.Latest(HudScene::Format::Interstitial).value(), HudScene::Type::FailedToLoad);
            game.board.harness.StepFrame();
        }
        // Taken before the move, since the replay has to bring back the starting layout and not
        // the position at the press.
        const std::vector<size_t> start = game.BallCounts();
        game.MoveABall();
        // Must end at exactly 1: a path that replays both when the ad fails and when it closes
        // would refit the camera twice.
        int refits = 0;
        game.hud().set_actionResizeCamWhenReplay([&refits] { ++refits; });
        const int levelStarts = game.Events("level_start");

        game.Press("BtnReplay");
        if (c.inter == Inter::Shown) game.Watch();
        if (c.inter == Inter::FailedToShow) {
            // Addresses the newest show, so the press above must already have asked for one; the
            // list may not be empty here.
            game.board.services.ads.Emit(game.board.services.ads.shows.back(), HudScene::Type::FailedToShow);
            game.board.harness.StepFrame();
        }
        game.board.harness.StepSeconds(1);

        EXPECT_EQ(game.BallCounts(), start) << c.name;
        EXPECT_EQ(refits, 1) << c.name;
        EXPECT_EQ(game.Events("level_start") - levelStarts, c.levelStarts) << c.name;
        EXPECT_EQ(game.Events("ad_inter_show"), c.interShows) << c.name;
        // The move made before the replay must not be left to undo on the restarted board.
        EXPECT_FALSE(game.undo().IsUndo()) << c.name;
    }
}

TEST(UiInGamePlayTest, ThePlayScreenCountStopsWhenAPopupOpensAndRestartsWhenItCloses) {
    // The time is reported as text, so the expected number is wrapped the same way; the parameter
    // name is left empty because only values are compared.
    auto seconds = [](int n) { return platform::AnalyticsParameter::Text("", std::to_string(n)).value; };
    HudScene game;
    // Drops events from the scene's start, so the report found below was sent during this test.
    game.board.services.analytics.events.clear();
    game.board.harness.StepSeconds(2.5);
    // The flag does not cut the count at once: it is set at 2.5 s, the third second runs out, and
    // then the report is sent.
    game.hud().set_isNotViewScreenGamePlay(true);
    game.board.harness.StepSeconds(1);
    const auto* report = game.board.services.analytics.Last("screen_view_time");
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->parameters.at(0).value, platform::AnalyticsParameter::Text("", "gamePlay").value);
    EXPECT_GE(game.hud().timeViewGamePlay(), 3);
    ASSERT_EQ(report->parameters.size(), 2u);
    EXPECT_EQ(report->parameters[1].name, "screen_time");
    EXPECT_EQ(report->parameters[1].value, seconds(game.hud().timeViewGamePlay()));

    game.hud().RunCountTimeViewScreenGamePlay();
    game.board.harness.StepSeconds(1.5);
    // Exactly 1 after 1.5 s shows that the restart began from zero and did not go on from the
    // earlier 3 or more.
    EXPECT_EQ(game.hud().timeViewGamePlay(), 1);
    EXPECT_FALSE(game.hud().isNotViewScreenGamePlay());
    // Stopped within the second second: the count ends with that second.
    game.hud().set_isNotViewScreenGamePlay(true);
    // The flag is set 1.5 s into the new count, so the second under way still counts and the
    // report says 2.
    game.board.harness.StepSeconds(1);
    EXPECT_EQ(game.board.services.analytics.Last("screen_view_time")->parameters.at(1).value, seconds(2));
}

TEST(UiInGamePlayTest, TheCoinEffectFliesToTheCounterOnceItsSetUpHasFinished) {
    HudScene game;
    ASSERT_EQ(game.hud().effectCoin(), nullptr) << "the counter's place is read after the layout's first frames";
    // The first call creates the effect and sets it up but sends no coin; the coin checked below
    // is still hidden after it.
    game.hud().EffectCoin();
    game.board.harness.StepSeconds(0.2);
    _EffectCoin* effect = game.hud().effectCoin();
    ASSERT_NE(effect, nullptr);
    platform::GameObject& layer = game.Find("EffectCoins");
    ASSERT_GT(layer.childCount(), 0u);
    platform::GameObject* coin = layer.GetChild(0);
    EXPECT_FALSE(coin->activeSelf());

    // With the set-up finished, the same call now starts the flight.
    game.hud().EffectCoin();
    game.board.harness.StepSeconds(0.2);
    EXPECT_TRUE(coin->activeSelf());
    // Where it is on its last frame in flight: beside the counter, whatever way it went.
    const platform::Vec2 counter = HudScene::FindIn(game.Find("CoinCounter"), "Coin")->transform().position().xy();
    platform::Vec2 last = coin->transform().position().xy();
    // The position is stored before each step, so the last one kept belongs to a frame on which
    // the coin was still visible. The limit of 120 frames ends the loop if the coin never arrives.
    for (int frame = 0; frame < 120 && coin->activeSelf(); ++frame) {
        last = coin->transform().position().xy();
        game.board.harness.StepFrame();
    }
    EXPECT_FALSE(coin->activeSelf()) << "it reached the counter";
    constexpr float kLastFrameOfFlight = 80;  // px: the last frame's step is about 50, the whole flight 450
    EXPECT_LT((last - counter).Length(), kLastFrameOfFlight) << "it was at (" << last.x << ", " << last.y << ")";
    EXPECT_EQ(game.AddTubeSprite(), _UiInGamePlaySprites::kAddTube);
}

// The request is recorded whether or not a popup can open, but the board may be blocked only when
// one does: with no popup there would be nothing to close and taps would stay ignored.
TEST(UiInGamePlayTest, SettingsAndShopAskTheRegistryAndLeaveTheBoardTappableWithoutAPopup) {
    struct Case {
        const char* button;
        _TypePopup kind;
        bool hasTemplate;
    };
    const Case cases[] = {{"BtnSettings", _TypePopup::Settings, true},
                          {"BtnShop", _TypePopup::Shop, true},
                          {"BtnSettings", _TypePopup::Settings, false},
                          {"BtnShop", _TypePopup::Shop, false}};
    for (const Case& c : cases) {
        HudScene game;
        if (!c.hasTemplate) {
            _PrefabsPopup missing;
            // Points both kinds at a prefab that does not exist, and is handed over before the
            // press so that the request already meets it.
            missing.prefabPopupSettings = missing.prefabPopupShop = "Prefabs/Popups/Missing";
            game.popups().SetSceneData(missing, nullptr);
        }
        game.Press(c.button);
        EXPECT_EQ(game.popups().listPopupRequested(), std::vector<_TypePopup>{c.kind}) << c.button;
        // Until a kind has its popup built, its request opens nothing and the board stays tappable.
        ASSERT_EQ(game.popups().FindPopup(c.kind) != nullptr, c.hasTemplate) << c.button;
        EXPECT_EQ(game.board.playerState().isClickUiInGame(), c.hasTemplate) << c.button;
    }
}

TEST(UiInGamePlayTest, TheCaptionAndTheCoinCounterShowTheLevelAndTheCoins) {
    HudScene game(41);
    // Level numbers count from 0 inside and from 1 on screen, so level 41 reads 42.
    EXPECT_EQ(game.Text("TextNumLevel"), "LEVEL 42");
    game.board.dataInGame().set_numCoin(1234);
    game.board.harness.StepFrame();
    EXPECT_EQ(game.Text("TextNumCoin"), "1234");
}

// Between the win and the level-complete popup the aids ignore taps: no video for nothing, no
// second level end, and the won board stays as it was.
TEST(UiInGamePlayTest, TheAidsIgnoreTapsOnceTheLevelIsWon) {
    for (const char* aid : {"BtnUndo", "BtnAddTube", "BtnSkip", "BtnReplay"}) {
        SCOPED_TRACE(aid);
        HudScene game;
        // With a video ready, a count of no shows can only mean that the button ignored the tap.
        game.Ready(HudScene::Format::Rewarded);
        // Plays a stored solution of level 30 as pairs of taps, lift then drop. The scene's
        // default level has to be the same one, or the moves would not win.
        for (const _LevelMove& move : ProofOf(30)) {
            game.TapTube(game.level->GetTubeWhenHaveTubeAdd(move.from));
            game.TapTube(game.level->GetTubeWhenHaveTubeAdd(move.to));
        }
        game.board.harness.StepSeconds(0.3);
        // Guards the timing: 0.3 s after the last move the level must count as won, or the tap
        // below would test an unfinished board.
        ASSERT_TRUE(game.level->isLevelWon());
        const std::vector<size_t> won = game.BallCounts();

        game.Tap(aid);
        game.board.harness.StepSeconds(0.3);
        EXPECT_EQ(game.Shows(), 0);
        EXPECT_EQ(game.BallCounts(), won);
        // Lets the win run on to its popup, so a second level end or popup caused by the tap would
        // show up in the counts.
        game.board.harness.StepSeconds(1);
        EXPECT_EQ(game.Events("level_end"), 1);
        EXPECT_EQ(game.popups().listPopupRequested(), std::vector<_TypePopup>{_TypePopup::LevelComplete});
    }
}

// Once the level-complete popup has set up the next level, the aids serve it.
TEST(UiInGamePlayTest, TheAidsServeTheNextLevelAfterAWin) {
    HudScene game;
    for (const _LevelMove& move : ProofOf(30)) {
        game.TapTube(game.level->GetTubeWhenHaveTubeAdd(move.from));
        game.TapTube(game.level->GetTubeWhenHaveTubeAdd(move.to));
    }
    // Long enough for the popup to open and build the next level behind it before its button is
    // tapped.
    game.board.harness.StepSeconds(3.5);
    platform::GameObject* popup = game.popups().FindPopup(_TypePopup::LevelComplete);
    ASSERT_NE(popup, nullptr);
    game.TapUi(*FindNamed(*popup, "BtnNextLevel"));
    game.board.harness.StepSeconds(1);
    ASSERT_FALSE(popup->activeSelf());
    // The aids are tried only once the popup has given the taps back to the board.
    ASSERT_FALSE(game.board.playerState().isClickUiInGame());
    game.board.harness.StepSeconds(3.1);  // any interstitial's reload
    game.Ready(HudScene::Format::Rewarded);
    // The way to the next level may have shown an interstitial, so the new video is counted from
    // here and not from zero.
    const int shows = game.Shows();
    game.Tap("BtnAddTube");
    EXPECT_EQ(game.Shows(), shows + 1);
}
