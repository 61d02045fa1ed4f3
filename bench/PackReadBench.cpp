// Reading a level pack: the container's read against OpenSSL's own decrypt of the same bytes
// followed by a plain JSON parse of the decrypted document.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "RawDecrypt.h"
#include "platform/save/AesContainer.h"

using platform::AesContainer;

namespace {

// Serves both as the password and as the name of the JSON member that carries the pack text, which
// is why RawDecryptAndParse looks up document[kKey].
const std::string kKey = "QWERTYUIOPASDFGH";

// A plausible pack: 100 levels of 6 to 18 tubes holding up to 4 balls each.
std::string MakePackText() {
    // The fixed seed repeats the same draws on each run, so timings of one build compare. The
    // distribution's algorithm is left to the standard library, so another library may yield a
    // different pack.
    std::mt19937 random(12345);
    auto draw = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (int level = 0; level < 100; ++level) {
        nlohmann::ordered_json tubes = nlohmann::ordered_json::array();
        // Restarts for each level but runs on across its tubes: tubes of 2, 0 and 3 balls get
        // indices 0 to 1, none, and 2 to 4.
        int ballIndex = 0;
        const int tubeCount = draw(6, 18);
        for (int tube = 0; tube < tubeCount; ++tube) {
            nlohmann::ordered_json balls = nlohmann::ordered_json::array();
            const int ballCount = draw(0, 4);
            for (int ball = 0; ball < ballCount; ++ball)
                balls.push_back({{"idOfBall", draw(0, 15)}, {"indexInListBallInLevel", ballIndex++}});
            tubes.push_back({{"posTube", {{"x", draw(-200, 200)}, {"y", draw(-300, 300)}}},
                             {"dataBallInLevels", std::move(balls)}});
        }
        levels.push_back({{"numMaxBallInTube", 4}, {"dataTubeInLevels", std::move(tubes)}});
    }
    return nlohmann::ordered_json{{"data", std::move(levels)}}.dump();
}

const AesContainer::Bytes& PackBytes() {
    // Encrypted once, on first use. The benchmarks take this reference before their loops, so
    // building the pack is not timed.
    static const AesContainer::Bytes bytes = AesContainer::Write(kKey, MakePackText(), kKey);
    return bytes;
}

// Times key derivation and decryption alone; the gap to RawDecryptAndParse is the cost of parsing
// the outer document and taking its string out.
void RawDecryptOnly(benchmark::State& state) {
    const AesContainer::Bytes& bytes = PackBytes();
    for (auto _ : state) benchmark::DoNotOptimize(RawDecrypt(bytes, kKey));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void RawDecryptAndParse(benchmark::State& state) {
    const AesContainer::Bytes& bytes = PackBytes();
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(RawDecrypt(bytes, kKey));
        // get_ref yields a reference into the document and throws if the member is not a string.
        // Moving from it takes over the text, so no copy of the whole pack is timed.
        std::string text = std::move(document[kKey].get_ref<std::string&>());
        benchmark::DoNotOptimize(text);
    }
    // Counts encrypted input bytes, as the other benchmarks here do, so their throughputs compare
    // directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void ContainerRead(benchmark::State& state) {
    const AesContainer::Bytes& bytes = PackBytes();
    for (auto _ : state) {
        AesContainer::ReadResult result = AesContainer::Read(bytes, kKey, kKey);
        if (!result.ok()) state.SkipWithError("pack did not read");
        benchmark::DoNotOptimize(result.text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

// What loading a level costs in all: the container's read, then the pack's own JSON.
void ContainerReadAndParsePack(benchmark::State& state) {
    const AesContainer::Bytes& bytes = PackBytes();
    for (auto _ : state) {
        // The text that Read returns is itself JSON, so this is a second parse on top of the one
        // for the outer document.
        nlohmann::ordered_json pack = nlohmann::ordered_json::parse(AesContainer::Read(bytes, kKey, kKey).text);
        benchmark::DoNotOptimize(pack);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

}  // namespace

BENCHMARK(RawDecryptOnly);
BENCHMARK(RawDecryptAndParse);
BENCHMARK(ContainerRead);
BENCHMARK(ContainerReadAndParsePack);
