// libFuzzer program for the save file reader: any bytes as savefile.json (and as its backup)
// must load without a crash, a hang or a sanitizer report, and leave a store that still saves
// and reads back what it saved.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzFolder.h"
#include "platform/save/KeyValueFile.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = FuzzFolder::Fresh();
    const fs::path file = folder / "savefile.json";
    // The first byte chooses whether the input is also the backup, so both load paths are fuzzed.
    FuzzFolder::Write(file, data, size);
    if (size > 0 && data[0] % 2 == 0) FuzzFolder::Write(folder / "savefile.json.bak", data, size);

    platform::KeyValueFile save(file);
    for (const char* key : {"keyDataLevel", "numCoin", "name", "when", "fill", "flag"}) {
        (void)save.GetInt(key);
        (void)save.GetBool(key);
        (void)save.GetFloat(key);
        (void)save.GetText(key);
        (void)save.GetDateTime(key);
        (void)save.GetJson(key);
    }
    if (!save.SetInt("fuzzProbe", 7) || platform::KeyValueFile(file).GetInt("fuzzProbe") != 7) std::abort();
    return 0;
}
