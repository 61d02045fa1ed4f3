/*
 * Gives out the installed services by reference and takes them all down again. Each accessor goes
 * through Require, which turns an empty slot into an exception that names the service, so callers
 * need no null check. References handed out earlier dangle after Reset.
 */
#include "platform/sdk/Services.h"

#include <stdexcept>
#include <string>

namespace platform {
namespace {
// The slot keeps ownership; the reference lasts until the slot is replaced or reset.
template <class Port>
Port& Require(const std::unique_ptr<Port>& slot, const char* name) {
    if (!slot) throw std::logic_error(std::string("no ") + name + " service installed");
    return *slot;
}
}  // namespace

AudioPort& Services::audio() { return Require(audio_, "audio"); }
VibrationPort& Services::vibration() { return Require(vibration_, "vibration"); }
AnalyticsPort& Services::analytics() { return Require(analytics_, "analytics"); }
RemoteConfigPort& Services::remoteConfig() { return Require(remoteConfig_, "remote configuration"); }
AdNetworkPort& Services::ads() { return Require(ads_, "ads network"); }
SocialSdkPort& Services::social() { return Require(social_, "social SDK"); }
ActivityPort& Services::activity() { return Require(activity_, "activity"); }

void Services::Reset() {
    // The ads network goes first: ending a shown ad gives the engine back its time scale.
    ads_.reset();
    // Resetting an empty slot does nothing, so Reset also works after a partial install or a
    // second time.
    remoteConfig_.reset();
    social_.reset();
    activity_.reset();
    analytics_.reset();
    vibration_.reset();
    audio_.reset();
}

}  // namespace platform
