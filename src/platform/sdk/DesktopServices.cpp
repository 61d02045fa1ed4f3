/*
 * Installs the desktop services on construction and calls Services::Reset on destruction. They are
 * built on the engine, its clock or its dispatch queue, and the ad network keeps a reference to
 * the engine, so the engine must still exist when the reset runs.
 */
#include "platform/sdk/DesktopServices.h"

#include "platform/engine/Engine.h"
#include "platform/engine/audio/RecordingAudioSink.h"
#include "platform/sdk/LocalActivity.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/LocalSocialSdk.h"
#include "platform/sdk/LocalVibration.h"
#include "platform/sdk/Services.h"

namespace platform {

DesktopServices::DesktopServices(Engine& engine, Options options) {
    // The options were taken by value, so the audio here and the extras below can be moved out.
    if (options.audio)
        Services::Install(std::move(options.audio));
    else
        Services::Install(std::make_unique<RecordingAudioSink>(engine.time()));
    Services::Install(std::make_unique<LocalVibration>());
    Services::Install(std::make_unique<LocalAnalytics>(engine.time(), options.dataFolder));
    Services::Install(std::make_unique<LocalRemoteConfig>(engine, options.dataFolder, options.remoteFetchTime));
    Services::Install(std::make_unique<LocalAdNetwork>(engine, options.ads));
    Services::Install(std::make_unique<LocalSocialSdk>(engine.dispatch()));
    Services::Install(std::make_unique<LocalActivity>(std::move(options.intentExtras)));
}

DesktopServices::~DesktopServices() { Services::Reset(); }

}  // namespace platform
