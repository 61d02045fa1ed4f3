/*
 * Checks the lifetime of the services that Services and Application reach through static calls:
 * TestServices installs recording doubles while it lives, and afterwards lookups behave as if
 * nothing had been installed. Sound is also tried with no audio service at all.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/TestServices.h"

using namespace platform;

TEST(ServicesTest, TestServicesInstallDoublesForTheirLifetimeOnly) {
    Engine engine;
    {
        TestServices services(engine);
        // Set inside the scope to show that this static state also goes back to its default when
        // the doubles go away.
        Application::set_internetReachability(NetworkReachability::NotReachable);
        Services::vibration().Vibrate(100);
        Services::activity().OpenUrl("market://details?id=" + Application::identifier());
        EXPECT_EQ(services.vibration.vibrations, std::vector<int>{100});
        EXPECT_EQ(services.activity.openedUrls, std::vector<std::string>{"market://details?id=com.huetubes.game"});
    }
    EXPECT_EQ(Application::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    try {
        // Asking for a missing service throws a logic_error that names it, whereas audioOrNull
        // exists for callers that can do without.
        Services::ads();
        FAIL() << "an ads network is still installed";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "no ads network service installed");
    }
}

TEST(ServicesTest, SoundsWithoutAnAudioBackendAreSkippedNotFatal) {
    Engine engine;
    // Only the engine exists here, so the source finds no audio backend; playing does nothing and
    // stopping afterwards is harmless.
    auto* source = engine.scene().CreateObject("sound")->AddComponent<AudioSource>();
    source->PlayOneShot(std::make_shared<const AudioClip>(AudioClip{"drop", "drop.wav", 1}));
    EXPECT_FALSE(source->isPlaying());
    source->Stop();
}
