/*
 * Sets the initialised flag at once but posts the completion to the dispatch queue, so
 * IsInitialized is already true when the callback runs.
 */
#include "platform/sdk/LocalSocialSdk.h"

#include "platform/core/Log.h"
#include "platform/sdk/DispatchQueue.h"

namespace platform {

void LocalSocialSdk::Initialize(InitCallback onInitialized, HideCallback) {
    initialized_ = true;
    Log::Info("social sdk: initialised");
    if (onInitialized) mainThread_.Post(std::move(onInitialized));
}

void LocalSocialSdk::ActivateApp() { Log::Info("social sdk: app activated"); }

}  // namespace platform
