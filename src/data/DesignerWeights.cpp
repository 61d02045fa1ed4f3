/*
 * Turns negative weights into 0 and fits a list of weights to the length of a catalogue.
 */
#include "data/DesignerWeights.h"

#include <string>

#include "platform/core/Log.h"

void DesignerWeights::KeepWeight(const std::filesystem::path& file, const char* member, std::int32_t& weight) {
    if (weight >= 0) return;
    platform::Log::Error(platform::Cat("designer data ", file.string(), ": member ", member, " is ", weight,
                                       ", not a weight of 0 or more; 0 is used"));
    weight = 0;
}

void DesignerWeights::KeepWeights(const std::filesystem::path& file, const char* member,
                                  std::vector<std::int32_t>& weights) {
    // The index goes into the logged name, as in "ratioThemeBall[2]". The temporary string lives
    // until the call returns, so its c_str() stays valid for it.
    for (std::size_t i = 0; i < weights.size(); ++i)
        KeepWeight(file, (std::string(member) + "[" + std::to_string(i) + "]").c_str(), weights[i]);
}

std::vector<std::int32_t> DesignerWeights::OnePerEntry(const std::vector<std::int32_t>& weights, std::size_t entries,
                                                       const char* asset, const char* member) {
    if (weights.size() < entries)
        platform::Log::Error(platform::Cat(asset, ": ", member, " holds ", weights.size(), " weights for ", entries,
                                           " themes; the themes past the end weigh 0"));
    // Starting from zeros covers a short list: weights {5, 3} for 4 entries give {5, 3, 0, 0}. A
    // longer list is cut without a log: {5, 3} for 1 entry gives {5}.
    std::vector<std::int32_t> result(entries, 0);
    for (std::size_t i = 0; i < entries && i < weights.size(); ++i) result[i] = weights[i];
    return result;
}
