/*
 * Lays the settings found in an optional JSON file in the data folder over the options passed in.
 * Each value is checked on its own by ReadNumber, so one bad entry costs only itself and the
 * others still apply.
 */
#include "platform/sdk/LocalAdNetworkSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/save/BoundedJson.h"

namespace platform {
namespace {

// The number under key when it is one within [low, high]; otherwise a log line and nothing.
bool ReadNumber(const nlohmann::json& json, const char* key, double low, double high, double& out,
                const std::string& file) {
    // An absent key is normal and keeps the default without a log line.
    if (!json.contains(key)) return false;
    const nlohmann::json& value = json[key];
    // Written so that a value that is not a number fails too.
    if (!value.is_number() || !(value.get<double>() >= low && value.get<double>() <= high)) {
        Log::Error(Cat("ads settings ", file, ": \"", key, "\" must be a number from ", low, " to ", high,
                       "; the default is kept"));
        return false;
    }
    // Written only on success, so the caller may use out only after a true return.
    out = value.get<double>();
    return true;
}

}  // namespace

LocalAdNetwork::Options LocalAdNetworkSettings::Read(const std::filesystem::path& dataFolder,
                                                     LocalAdNetwork::Options options) {
    const std::filesystem::path path = dataFolder / kFileName;
    const BoundedJson::Result read = BoundedJson::ReadFile(path);
    // Having no settings file is the ordinary case, so it is not logged, unlike a file that cannot
    // be used.
    if (read.failure == BoundedJson::Failure::Missing) return options;
    if (!read.json || !read.json->is_object()) {
        Log::Error(Cat("ads settings ", path.string(), ": ", read.json ? "not a JSON object" : read.problem,
                       "; the defaults are kept"));
        return options;
    }
    const nlohmann::json json = *read.json;
    const std::string file = path.string();
    double value = 0;
    // A rate of 1.5 is refused here and the passed-in rate stays, whereas the LocalAdNetwork
    // constructor would clamp it to 1.
    if (ReadNumber(json, "fillRate", 0, 1, value, file)) options.fillRate = value;
    // The cast drops fractions: 250.9 becomes 250 ms.
    if (ReadNumber(json, "loadLatencyMs", 0, kMaxLoadLatencyMs, value, file))
        options.loadLatency = std::chrono::milliseconds(static_cast<long long>(value));
    if (ReadNumber(json, "fullScreenSeconds", kMinFullScreenSeconds, kMaxFullScreenSeconds, value, file)) options.fullScreenSeconds = value;
    // The upper bound is the largest uint32_t, which keeps the cast in range; a seed of 7.9
    // becomes 7.
    if (ReadNumber(json, "seed", 0, 4294967295.0, value, file)) options.seed = static_cast<uint32_t>(value);
    return options;
}

}  // namespace platform
