// libFuzzer program for the ads settings reader: any bytes as ads.json must give settings the
// ad network can use (each value within its range, none infinite or not a number).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "FuzzFolder.h"
#include "platform/sdk/LocalAdNetworkSettings.h"

using platform::LocalAdNetworkSettings;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = FuzzFolder::Fresh();
    FuzzFolder::Write(folder / LocalAdNetworkSettings::kFileName, data, size);
    const platform::LocalAdNetwork::Options options = LocalAdNetworkSettings::Read(folder);
    if (!(options.fillRate >= 0 && options.fillRate <= 1)) std::abort();
    if (!(options.fullScreenSeconds >= LocalAdNetworkSettings::kMinFullScreenSeconds &&
          options.fullScreenSeconds <= LocalAdNetworkSettings::kMaxFullScreenSeconds))
        std::abort();
    if (options.loadLatency.count() < 0 || options.loadLatency.count() > LocalAdNetworkSettings::kMaxLoadLatencyMs)
        std::abort();
    return 0;
}
