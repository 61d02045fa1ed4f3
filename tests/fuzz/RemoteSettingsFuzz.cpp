// libFuzzer program for the remote settings reader: any bytes as remote_config.json must give
// the values or a failed fetch, never a crash or a hang.
#include <cstddef>
#include <cstdint>

#include "FuzzFolder.h"
#include "platform/sdk/LocalRemoteConfig.h"
#include "platform/sdk/RemoteConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = FuzzFolder::Fresh() / platform::LocalRemoteConfig::kFileName;
    FuzzFolder::Write(file, data, size);
    (void)platform::RemoteConfigFile::Read(file);
    return 0;
}
