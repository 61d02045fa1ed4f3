#pragma once
#include "platform/engine/audio/RecordingAudioSink.h"
#include "platform/sdk/TestActivity.h"
#include "platform/sdk/TestAdNetwork.h"
#include "platform/sdk/TestAnalytics.h"
#include "platform/sdk/TestRemoteConfig.h"
#include "platform/sdk/TestSocialSdk.h"
#include "platform/sdk/TestVibration.h"

namespace platform {

class Engine;

// Installs a test double behind every service port for as long as it lives, with the
// application settings at their defaults; the references let a test drive and read them.
// Create it after the engine and let it go before the engine.
class TestServices {
public:
    explicit TestServices(Engine& engine);
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    RecordingAudioSink& audio;
    TestVibration& vibration;
    TestAnalytics& analytics;
    TestRemoteConfig& remoteConfig;
    TestAdNetwork& ads;
    TestSocialSdk& social;
    TestActivity& activity;
};

}  // namespace platform
