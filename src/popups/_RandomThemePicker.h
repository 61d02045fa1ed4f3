#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The weighted draw of a theme the player does not own yet, shared by the ball, tube and
// background pickers. Candidates are the catalogue's themes in catalogue order; for each entry
// of the owned list, in order, the first remaining candidate with that id goes. The draw is
// r in [0, sum of the remaining weights); the first candidate at which the running sum exceeds r
// is chosen, and the first remaining candidate when none does (all weights 0).
class _RandomThemePicker {
public:
    struct Candidate {
        std::int32_t id = 0;
        std::int32_t weight = 0;
    };

    // None when every theme is owned.
    static std::optional<std::int32_t> Pick(const std::vector<Candidate>& catalogue,
                                            const std::vector<std::int32_t>& owned);

    // The steps of Pick with the draw given.
    static std::vector<Candidate> WithoutOwned(std::vector<Candidate> catalogue, const std::vector<std::int32_t>& owned);
    static std::optional<std::int32_t> PickAt(const std::vector<Candidate>& candidates, std::int64_t r);
    static std::int64_t SumOfWeights(const std::vector<Candidate>& candidates);

    // Candidates 0 to n - 1 with the given weights.
    static std::vector<Candidate> ByPosition(const std::vector<std::int32_t>& weights);
};
