/*
 * Opens the level-complete and notification gift popups, renders them off-screen and collects the
 * labels that are too hard to read. LowContrastTexts takes one picture of the whole scene and
 * another for each label it measures, with that label made transparent; Differs picks the pixels
 * that changed and Contrast rates the background there against the text colour. No time is stepped
 * between the pictures, so the label is what makes them differ. The tests gather the faults of
 * their cases and fail once at the end with the full list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "data/_ThemeInGame.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/engine/ui/Label.h"
#include "popups/LaunchedGame.h"
#include "popups/PopupCompleteLevelFixture.h"
#include "popups/_PopupInGame.h"

// The texts of the gift popups as drawn off-screen: each label's ink, found by drawing the screen
// with and without the label, is held against what the screen shows behind it there. Nine in ten
// of its ink pixels stand on a background with a contrast of at least 4.5:1 to the text's colour.
namespace {

constexpr double kD = 0.3;  // the shipped popup time
constexpr double kMinContrast = 4.5;

// Turns an sRGB channel into linear light. The input must lie in 0 to 1, so byte values are
// divided by 255 first: 128 becomes 0.502 and gives about 0.216.
double Linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}
double Luminance(double r, double g, double b) { return 0.2126 * Linear(r) + 0.7152 * Linear(g) + 0.0722 * Linear(b); }
// The order of the arguments does not matter. Equal luminances give 1, white on black gives 1.05 /
// 0.05 = 21, and the added 0.05 keeps black from causing a division by zero.
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// Sums the change over the three colour channels and ignores alpha. A change of 20 in each channel
// adds up to 60 and does not count, which leaves out the faintest edge pixels of the letters.
bool Differs(platform::Rgba8 a, platform::Rgba8 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
}

platform::RgbaImage Shoot(platform::Scene& scene) {
    platform::OffscreenRenderer renderer(540, 960);
    renderer.Render(scene);
    return renderer.Capture();
}

// The faults of every shown label under root, as "name: contrast".
std::vector<std::string> LowContrastTexts(platform::Scene& scene, platform::GameObject& root, const std::string& where) {
    std::vector<std::string> faults;
    const platform::RgbaImage shown = Shoot(scene);
    for (platform::Label* label : root.GetComponentsInChildren<platform::Label>()) {
        // The check for empty runs has to come before runs().front() below, which needs at least
        // one run.
        if (!label->enabled() || !label->gameObject().activeInHierarchy() || label->runs().empty()) continue;
        // The colour of the first run stands for the whole label.
        const platform::Color color = label->ColorOf(label->runs().front());
        if (color.a <= 0) continue;
        // Clearing just the alpha keeps the label active and in place, so nothing else in the
        // picture moves.
        label->set_color({color.r, color.g, color.b, 0});
        const platform::RgbaImage behind = Shoot(scene);
        label->set_color(color);
        const double text = Luminance(color.r, color.g, color.b);
        std::vector<double> contrasts;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (Differs(shown.at(x, y), behind.at(x, y))) {
                    const platform::Rgba8 p = behind.at(x, y);
                    contrasts.push_back(Contrast(text, Luminance(p.r / 255.0, p.g / 255.0, p.b / 255.0)));
                }
        // The minimum also keeps the index below within the list.
        if (contrasts.size() < 20) continue;  // off the screen or hidden under something else
        std::sort(contrasts.begin(), contrasts.end());
        // With 200 sorted values this is index 20, so at least 180 of them are as high or higher;
        // that is the nine in ten.
        const double low = contrasts[contrasts.size() / 10];
        if (low < kMinContrast)
            faults.push_back(where + ", " + label->gameObject().name() + " \"" + label->plainText() +
                             "\": " + std::to_string(low) + ":1");
    }
    return faults;
}

std::string Listed(const std::vector<std::string>& faults) {
    std::string all;
    for (const std::string& fault : faults) all += "\n  " + fault;
    return all;
}

// Every theme owned but the ones of the kind wanted; ball theme 8 already offered.
void OwnAllBut(CompleteLevelPlay& play, _TypeGift kind) {
    play.data().set_isShowGiftIsBallId8(true);
    const _ThemeInGame& themes = play.scene.container().Resolve<_ThemeInGame>();
    // Coin matches none of the three kinds checked here, so passing it makes the player own all
    // three and leaves coins as the gift.
    if (kind != _TypeGift::Ball)
        for (int n = 1; n < static_cast<int>(themes.themeBalls().size()); ++n) play.data().AddThemeBallUsed(n);
    if (kind != _TypeGift::Tube)
        for (int n = 1; n < static_cast<int>(themes.ThemeTube().themeTube.size()); ++n) play.data().AddThemeTubeUsed(n);
    if (kind != _TypeGift::Theme)
        for (int n = 2; n < static_cast<int>(themes.themeBackGround().themeBackGround.size()); ++n)
            play.data().AddThemeBackGroundUsed(n);
}

}  // namespace

TEST(PopupTextContrastTest, TheLevelCompleteGiftTextsStandOutFromWhatIsBehindThem) {
    std::vector<std::string> faults;
    const struct {
        const char* name;
        bool coinsOnly;
        bool watch;
    } cases[] = {{"ball gift offered", false, false}, {"coin gift offered", true, false}, {"ball gift won", false, true}};
    for (const auto& c : cases) {
        CompleteLevelPlay play(4);
        play.ReadyAds({platform::AdFormat::Rewarded});
        if (c.coinsOnly) OwnAllBut(play, _TypeGift::Coin);
        // The same progress as a percentage and as a fraction, set before the win so that this
        // level fills the bar and brings the box.
        play.data().set_processingBox(95, 0.95f);
        play.WinAndOpen();
        play.scene.harness.StepSeconds(kD + 1.2 + 1.85 + 3);  // the box, the gift, its count-up and the buttons
        if (c.watch) {
            // The won text appears after the video: the reward has to be earned before the ad
            // closes, and 0.6 s later the popup is measured.
            play.TapFreeGift();
            play.ShownAd({platform::AdEvent::Type::Opened, platform::AdEvent::Type::RewardEarned,
                          platform::AdEvent::Type::Closed});
            play.scene.harness.StepSeconds(0.6);
        }
        for (const std::string& fault : LowContrastTexts(play.scene.scene(), play.popup()->gameObject(), c.name))
            faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}

TEST(PopupTextContrastTest, TheNotificationGiftTextsStandOutFromWhatIsBehindThem) {
    std::vector<std::string> faults;
    for (const char* intent : {R"({"indexTypeGift": 0, "valueGift": 0, "numCoinInstead": 300})",
                               R"({"indexTypeGift": 3, "valueGift": 250})"}) {
        // A new game is launched for each intent, so the first gift leaves no trace in the second
        // measurement.
        LaunchedGame launched(intent);
        platform::GameObject* popup =
            launched.game->container().Resolve<_PopupInGame>().FindPopup(_TypePopup::OpenGiftNoti);
        ASSERT_NE(popup, nullptr);
        for (const std::string& fault : LowContrastTexts(launched.engine.scene(), *popup, intent)) faults.push_back(fault);
    }
    EXPECT_TRUE(faults.empty()) << Listed(faults);
}
