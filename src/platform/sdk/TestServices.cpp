/*
 * Ties the installed doubles and the application defaults to the lifetime of one object.
 */
#include "platform/sdk/TestServices.h"

#include "platform/engine/Engine.h"
#include "platform/sdk/Application.h"
#include "platform/sdk/Services.h"

namespace platform {

// Install takes over each double, and the reference members bind to what it returns.
TestServices::TestServices(Engine& engine)
    : audio(Services::Install(std::make_unique<RecordingAudioSink>(engine.time()))),
      vibration(Services::Install(std::make_unique<TestVibration>())),
      analytics(Services::Install(std::make_unique<TestAnalytics>())),
      remoteConfig(Services::Install(std::make_unique<TestRemoteConfig>())),
      ads(Services::Install(std::make_unique<TestAdNetwork>())),
      social(Services::Install(std::make_unique<TestSocialSdk>())),
      activity(Services::Install(std::make_unique<TestActivity>())) {
    Application::ResetToDefaults();
}

// Restoring the defaults here as well keeps settings changed during the test from reaching
// whatever runs next.
TestServices::~TestServices() {
    Services::Reset();
    Application::ResetToDefaults();
}

}  // namespace platform
