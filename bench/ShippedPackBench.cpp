// Loading and validating each shipped level pack through the game's reader, against OpenSSL's
// own decrypt of the same bytes followed by one plain JSON parse of the document (the bar the
// reader must stay under), by parses of the document and of the pack, and by a SAX pass over
// both that builds nothing (the least any SAX-based reader could take).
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
    // Loaded on first use and kept for the whole process, so the reference stays valid for every
    // benchmark here.
    static const _FileLevel packs = *_FileLevel::Load(_FileLevel::AssetPath());
    return packs;
}

// Holds the encrypted bytes of the packs in the order of pathFileLevel. They are read into memory
// once, before the timed loops, so the raw baselines include no file access.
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
        // Each iteration takes the next pack and wraps round, with three packs 0, 1, 2, 0. The
        // reported time is therefore an average over packs of possibly different sizes.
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
        // The outer document stores the pack as a JSON string under a member named by the key, so
        // a second parse is needed to reach the levels. The const reference avoids copying that
        // text first.
        nlohmann::json levels = nlohmann::json::parse(document[key].get_ref<const std::string&>());
        benchmark::DoNotOptimize(levels);
        pack = (pack + 1) % all.size();
    }
    state.SetLabel("per pack");
}

// Stops after the outer parse, leaving the pack as an unparsed string. Comparing it with
// RawDecryptAndParsePack shows what the inner parse costs.
void RawDecryptAndParseDocument(benchmark::State& state) {
    const auto& all = ShippedPackBytes();
    const std::string key(_KeySaveLevelDataJson::Current());
    size_t pack = 0;
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(RawDecrypt(all[pack], key));
        benchmark::DoNotOptimize(document);
        pack = (pack + 1) % all.size();
    }
    state.SetLabel("per pack");
}

// Accepts every event and keeps nothing.
struct NullSax : nlohmann::json_sax<nlohmann::json> {
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    // The one handler that stores something: it moves each string value into last, so the final
    // one in the text remains. Member names arrive through key() and do not overwrite it. For a
    // document whose only string value is the pack text, last ends up holding that text.
    bool string(string_t& text) override {
        last = std::move(text);
        return true;
    }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // Returning false makes sax_parse report malformed input through its result instead of an
    // exception.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }
    std::string last;
};

void RawDecryptAndNullSaxOfDocumentAndPack(benchmark::State& state) {
    const auto& all = ShippedPackBytes();
    const std::string key(_KeySaveLevelDataJson::Current());
    size_t pack = 0;
    for (auto _ : state) {
        // Fresh handlers for each iteration, so no string carries over from the previous pack.
        NullSax document, levels;
        nlohmann::json::sax_parse(RawDecrypt(all[pack], key), &document);
        // Must follow the first pass, which fills document.last. That string is owned by the
        // handler, so it outlives the temporary decrypted text.
        nlohmann::json::sax_parse(document.last, &levels);
        benchmark::DoNotOptimize(levels.last);
        pack = (pack + 1) % all.size();
    }
    state.SetLabel("per pack");
}

BENCHMARK(ReadAndValidatePack)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDecryptAndParseDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDecryptAndParsePack)->Unit(benchmark::kMillisecond);
BENCHMARK(RawDecryptAndNullSaxOfDocumentAndPack)->Unit(benchmark::kMillisecond);

}  // namespace
