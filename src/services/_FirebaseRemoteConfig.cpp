/*
 * Brings the remote-configuration service to a settled state and turns its text values into typed
 * results. A getter waits in WaitForSettled, which triggers StartInit; from there control passes
 * through callbacks for dependencies, fetch and activation until FetchComplete records the
 * outcome. The shared Progress links the two sides: callbacks write its state, waiting getters
 * poll it once per frame. Inject must have run before a fetch can complete, because FetchComplete
 * logs through the injected pointer.
 */
#include "services/_FirebaseRemoteConfig.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <string_view>

#include "platform/di/Container.h"
#include "platform/sdk/Services.h"
#include "platform/tasks/NextFrame.h"
#include "services/_FirebaseLogEvent.h"
#include "services/_KeyRemoteConfig.h"

namespace {
// Space plus the contiguous range from tab to carriage return, tested directly so the result does
// not depend on the locale.
bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A 32-bit signed decimal integer with optional white space around it and an optional sign
// before the digits; anything else, or a value out of range, gives none.
std::optional<std::int32_t> ParseInt32(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The emptiness test is needed because all_of is true for an empty range; it rejects blank
    // text and a lone sign such as "-".
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The limit is 2147483648, one above the largest int32, since that magnitude is valid with a
    // minus sign.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (char digit : text) {
        magnitude = magnitude * 10 + (digit - '0');
        // Checked after each digit, so the magnitude never gets beyond ten times the limit plus 9
        // and a very long digit string cannot overflow the 64-bit value.
        if (magnitude > kLimit) return std::nullopt;
    }
    // "-2147483648" passes, while "2147483648" gives none.
    if (!negative && magnitude == kLimit) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

// A missing value and an unreadable one both come back as none, so callers need a single test.
std::optional<std::int32_t> ReadInt32(const char* key) {
    std::optional<std::string> text = platform::Services::remoteConfig().GetValue(key);
    if (!text) return std::nullopt;
    return ParseInt32(*text);
}
}  // namespace

_FirebaseRemoteConfig::_FirebaseRemoteConfig() : _progress(std::make_shared<Progress>()) {}

// Pending callbacks hold their own reference to Progress and find the flag cleared, even after
// this object's memory is gone.
_FirebaseRemoteConfig::~_FirebaseRemoteConfig() { _progress->readerAlive = false; }

void _FirebaseRemoteConfig::Inject(platform::Container& container) {
    _firebaseLogEvent = &container.Resolve<_FirebaseLogEvent>();
}

// The flag goes up before any work and never comes down, so a failed start is not retried; later
// getters find the state already at Fail.
void _FirebaseRemoteConfig::StartInit() {
    if (_isStartInit) return;
    _isStartInit = true;
    if (platform::Services::remoteConfig().CheckDependencies() != DependencyStatus::Available) {
        _progress->state = StateRemoteConfig::Fail;
        return;
    }
    InitFirebaseRemoteConfig();
}

void _FirebaseRemoteConfig::InitFirebaseRemoteConfig() {
    platform::Services::remoteConfig().CheckAndFixDependencies([this, progress = _progress](DependencyStatus status) {
        // Must come before anything that uses the captured this, which may dangle by now; progress
        // is a captured copy and stays valid.
        if (!progress->readerAlive) return;
        if (status != DependencyStatus::Available) {
            progress->state = StateRemoteConfig::Fail;
            return;
        }
        FetchDataAsync();
    });
}

void _FirebaseRemoteConfig::FetchDataAsync() {
    // A cache expiration of zero: the values always come fresh from the server.
    platform::Services::remoteConfig().Fetch(std::chrono::seconds(0), [this, progress = _progress](FetchOutcome outcome) {
        if (!progress->readerAlive) return;
        // Activated whatever the outcome; the state settles only once the activation has finished.
        platform::Services::remoteConfig().Activate([this, progress, outcome](bool) {
            // The reader may also go away between fetch and activation, hence a second check.
            if (progress->readerAlive) FetchComplete(outcome);
        });
    });
}

// The state follows the fetch outcome alone, as the activation's result is ignored. The first-open
// event goes out on success and failure alike.
void _FirebaseRemoteConfig::FetchComplete(FetchOutcome outcome) {
    _progress->state = outcome == FetchOutcome::Success ? StateRemoteConfig::Complete : StateRemoteConfig::Fail;
    _firebaseLogEvent->LogEventCampaignFirstOpen();
}

platform::Task<> _FirebaseRemoteConfig::WaitForSettled() {
    StartInit();
    std::shared_ptr<const Progress> progress = _progress;
    // The test comes last, so even an already settled state costs one frame and callers always
    // resume at an update step.
    do {
        co_await platform::NextFrame();
    } while (progress->state == StateRemoteConfig::WaitingConfig);
}

// Fail does not skip the reads: whatever values the service holds are still used if all five
// parse.
platform::Task<_DataFirebaseRemoteConfig> _FirebaseRemoteConfig::GetDataRemoteConfig() {
    co_await WaitForSettled();
    _DataFirebaseRemoteConfig data = _DataFirebaseRemoteConfig::WithDefaults();
    // All five or none: one value that does not read keeps every default.
    const std::optional<std::int32_t> interFrequency = ReadInt32(_KeyRemoteConfig::KEY_INTER_FREQUENCY);
    const std::optional<std::int32_t> interVideoFrequency = ReadInt32(_KeyRemoteConfig::KEY_INTER_VIDEO_FREQUENCY);
    const std::optional<std::int32_t> firstTimeShowInter = ReadInt32(_KeyRemoteConfig::KEY_FIRST_TIME_SHOW_INTER);
    const std::optional<std::int32_t> rateShow = ReadInt32(_KeyRemoteConfig::KEY_RATE_SHOW);
    const std::optional<std::int32_t> cooldown = ReadInt32(_KeyRemoteConfig::KEY_SHOP_VIDEO_REWARD_COOLDOWN);
    if (interFrequency && interVideoFrequency && firstTimeShowInter && rateShow && cooldown)
        data = {*interFrequency, *interVideoFrequency, *firstTimeShowInter, *rateShow, *cooldown};
    co_return data;
}

platform::Task<std::optional<std::int32_t>> _FirebaseRemoteConfig::GetValueConfigBgDefault() {
    co_await WaitForSettled();
    co_return ReadInt32(_KeyRemoteConfig::KEY_SET_BG_DEFAULT);
}

// Handed over unparsed, so the caller has to interpret the text.
platform::Task<std::optional<std::string>> _FirebaseRemoteConfig::GetValueConfigVersion() {
    co_await WaitForSettled();
    co_return platform::Services::remoteConfig().GetValue(_KeyRemoteConfig::KEY_LATEST_VERSION_CODE);
}
