/*
 * Draws one theme id at random, by weight, from those not yet owned. Pick removes the owned
 * themes, sums the remaining weights, draws a number below that sum and lets PickAt walk the
 * running sum to it. SumOfWeights and PickAt both count a negative weight as 0; they must keep
 * agreeing, or the odds would shift.
 */
#include "popups/_RandomThemePicker.h"

#include <algorithm>
#include <limits>

#include "platform/core/Random.h"

std::optional<std::int32_t> _RandomThemePicker::Pick(const std::vector<Candidate>& catalogue,
                                                     const std::vector<std::int32_t>& owned) {
    const std::vector<Candidate> candidates = WithoutOwned(catalogue, owned);
    if (candidates.empty()) return std::nullopt;
    // Designer weights are checked at load, so the sum fits the engine's draw.
    const std::int64_t sum = std::min<std::int64_t>(SumOfWeights(candidates), std::numeric_limits<int>::max());
    // A sum of 0 leaves no range to draw from; r = 0 then makes PickAt return the first candidate.
    const std::int64_t r = sum > 0 ? platform::Random::Range(0, static_cast<int>(sum)) : 0;
    return PickAt(candidates, r);
}

// Takes the catalogue by value, so erasing leaves the caller's list whole. An owned id that is not
// in the catalogue is ignored.
std::vector<_RandomThemePicker::Candidate> _RandomThemePicker::WithoutOwned(std::vector<Candidate> catalogue,
                                                                          const std::vector<std::int32_t>& owned) {
    for (std::int32_t id : owned) {
        auto it = std::find_if(catalogue.begin(), catalogue.end(), [id](const Candidate& c) { return c.id == id; });
        if (it != catalogue.end()) catalogue.erase(it);
    }
    return catalogue;
}

std::optional<std::int32_t> _RandomThemePicker::PickAt(const std::vector<Candidate>& candidates, std::int64_t r) {
    if (candidates.empty()) return std::nullopt;
    std::int64_t running = 0;
    for (const Candidate& candidate : candidates) {
        running += std::max(candidate.weight, 0);
        // With weights 5, 0 and 3, r = 4 picks the first and r = 5 the third. The strict
        // comparison keeps a weight of 0 from being picked while the sum is above 0.
        if (running > r) return candidate.id;
    }
    return candidates.front().id;
}

std::int64_t _RandomThemePicker::SumOfWeights(const std::vector<Candidate>& candidates) {
    std::int64_t sum = 0;
    for (const Candidate& candidate : candidates) sum += std::max(candidate.weight, 0);
    return sum;
}

std::vector<_RandomThemePicker::Candidate> _RandomThemePicker::ByPosition(const std::vector<std::int32_t>& weights) {
    std::vector<Candidate> candidates;
    candidates.reserve(weights.size());
    for (std::size_t i = 0; i < weights.size(); ++i)
        candidates.push_back({static_cast<std::int32_t>(i), weights[i]});
    return candidates;
}
