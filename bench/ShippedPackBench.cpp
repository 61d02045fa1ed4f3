// Loading and validating each shipped level pack through the game's reader, against OpenSSL's
// own decrypt of the same bytes followed by plain JSON parses of the document and of the pack.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "RawDecrypt.h"
#include "board/_FileLevel.h"
#include "board/_KeySaveLevelDataJson.h"
#include "board/_LevelPackReader.h"
#include "platform/engine/Resources.h"

namespace {

const _FileLevel& ShippedPacks() {
    static const _FileLevel packs = *_FileLevel::Load(_FileLevel::AssetPath());
    return packs;
}

const std::vector<std::vector<std::uint8_t>>& ShippedPackBytes() {
    static const auto bytes = [] {
        std::vector<std::vector<std::uint8_t>> all;
        for (const std::string& path : ShippedPacks().pathFileLevel)
            all.push_back(*platform::Resources::Default().ReadBytes(path));
        return all;
    }();
    return bytes;
}

void ReadAndValidatePack(benchmark::State& state) {
    const int packs = ShippedPacks().PackCount();
    int pack = 0;
    for (auto _ : state) {
        auto levels = _LevelPackReader::ReadListed(ShippedPacks(), pack);
        if (!levels) state.SkipWithError("a shipped pack did not read");
        benchmark::DoNotOptimize(levels);
        pack = (pack + 1) % packs;
    }
    state.SetLabel("per pack");
}

void RawDecryptAndParsePack(benchmark::State& state) {
    const auto& all = ShippedPackBytes();
    const std::string key(_KeySaveLevelDataJson::Current());
    size_t pack = 0;
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(RawDecrypt(all[pack], key));
        nlohmann::json levels = nlohmann::json::parse(document[key].get_ref<const std::string&>());
        benchmark::DoNotOptimize(levels);
        pack = (pack + 1) % all.size();
    }
    state.SetLabel("per pack");
}

BENCHMARK(ReadAndValidatePack)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDecryptAndParsePack)->Unit(benchmark::kMillisecond);

}  // namespace
