#pragma once
#include <cstdint>
#include <queue>
#include <unordered_set>
#include <vector>

#include "tools/content/_LevelBoard.h"
#include "tools/content/_LevelSolution.h"

// One run of the solver's best-first search. Boards are held packed, a tube in 32 bits, and
// seen boards are remembered by a hash that ignores tube order. A move carries as many balls
// of the top colour as fit.
class _LevelSolverSearch {
public:
    using Packed = std::uint32_t;

    _LevelSolverSearch(const _LevelBoard& board, long budget);

    _LevelSolution Run();

private:
    struct Node {
        int parent;
        std::uint8_t from, to, amount;
        int moves;
    };
    struct OpenEntry {
        int priority;
        int heuristic;
        int node;
        bool operator>(const OpenEntry& o) const;
    };

    bool PackBoard(const _LevelBoard& board);
    const Packed* StateOf(int node) const { return states_.data() + static_cast<std::size_t>(node) * n_; }
    bool IsWon(const Packed* tubes) const;
    void Add(const Packed* tubes, Node node);
    int Expand(int node);
    std::vector<_LevelMove> MovesTo(int node) const;

    int capacity_;
    int n_;
    long budget_;
    bool packed_ = false;
    std::vector<Packed> start_;
    std::vector<Packed> states_;
    std::vector<Node> nodes_;
    std::priority_queue<OpenEntry, std::vector<OpenEntry>, std::greater<OpenEntry>> open_;
    std::unordered_set<std::uint64_t> visited_;
    std::vector<Packed> child_;
    std::vector<Packed> scratch_;
};
