#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

// Checks of the random weights in designer data, after platform::JsonAssetFile has read them.
// A weight is a share of a draw, so a negative one cannot stand: it is logged and becomes 0.
class DesignerWeights {
public:
    static void KeepWeight(const std::filesystem::path& file, const char* member, std::int32_t& weight);
    static void KeepWeights(const std::filesystem::path& file, const char* member, std::vector<std::int32_t>& weights);

    // One weight per catalogue entry: weights[i], or 0 past the end of a shorter list (logged,
    // naming the asset and member).
    static std::vector<std::int32_t> OnePerEntry(const std::vector<std::int32_t>& weights, std::size_t entries,
                                                 const char* asset, const char* member);
};
