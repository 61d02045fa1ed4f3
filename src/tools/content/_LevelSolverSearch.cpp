#include "tools/content/_LevelSolverSearch.h"

#include <algorithm>

namespace {
// A packed tube: ball i's colour in bits 4i..4i+3 (bottom first), the count in bits 24 and up.
using Packed = _LevelSolverSearch::Packed;
constexpr int kMaxPackedCapacity = 6;
constexpr int kMaxPackedColour = 15;
// Pushes the heuristic's weight above the moves made so far: quick, not shortest, solutions.
constexpr int kHeuristicWeight = 3;

int Count(Packed tube) { return static_cast<int>(tube >> 24); }
int BallAt(Packed tube, int i) { return static_cast<int>((tube >> (4 * i)) & 0xF); }
int Top(Packed tube) { return BallAt(tube, Count(tube) - 1); }

Packed Push(Packed tube, int colour) {
    const int count = Count(tube);
    return (tube & 0xFFFFFFu) | (static_cast<Packed>(colour) << (4 * count)) | (static_cast<Packed>(count + 1) << 24);
}

Packed Pop(Packed tube) {
    const int count = Count(tube);
    return (tube & 0xFFFFFFu & ~(0xFu << (4 * (count - 1)))) | (static_cast<Packed>(count - 1) << 24);
}

int TopRun(Packed tube) {
    const int count = Count(tube);
    const int top = Top(tube);
    int run = 1;
    while (run < count && BallAt(tube, count - 1 - run) == top) ++run;
    return run;
}

bool IsComplete(Packed tube, int capacity) { return Count(tube) == capacity && TopRun(tube) == capacity; }

// A lower bound on the moves left: every run above a tube's bottom run must move, and of the
// tubes whose bottom run has one colour all but one must be emptied.
int Heuristic(const Packed* tubes, int n) {
    int bound = 0;
    int bottoms[kMaxPackedColour + 1] = {};
    for (int i = 0; i < n; ++i) {
        const int count = Count(tubes[i]);
        if (count == 0) continue;
        ++bottoms[BallAt(tubes[i], 0)];
        for (int b = 1; b < count; ++b)
            if (BallAt(tubes[i], b) != BallAt(tubes[i], b - 1)) ++bound;
    }
    for (int seen : bottoms)
        if (seen > 1) bound += seen - 1;
    return bound;
}

std::uint64_t HashIgnoringOrder(const Packed* tubes, int n, std::vector<Packed>& scratch) {
    scratch.assign(tubes, tubes + n);
    std::sort(scratch.begin(), scratch.end());
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (Packed tube : scratch) {
        hash ^= tube;
        hash *= 0x100000001B3ull;
        hash ^= hash >> 29;
    }
    return hash;
}
}  // namespace

bool _LevelSolverSearch::OpenEntry::operator>(const OpenEntry& o) const {
    if (priority != o.priority) return priority > o.priority;
    if (heuristic != o.heuristic) return heuristic > o.heuristic;
    return node < o.node;  // newer boards first among equals
}

_LevelSolverSearch::_LevelSolverSearch(const _LevelBoard& board, long budget)
    : capacity_(board.capacity()), n_(board.tubeCount()), budget_(budget) {
    packed_ = PackBoard(board);
}

_LevelSolution _LevelSolverSearch::Run() {
    _LevelSolution result;
    if (!packed_) return result;  // GaveUp: not a board of the game
    if (IsWon(start_.data())) {
        result.status = _LevelSolution::Status::Solved;
        return result;
    }
    Add(start_.data(), Node{-1, 0, 0, 0, 0});
    visited_.insert(HashIgnoringOrder(start_.data(), n_, scratch_));
    while (!open_.empty()) {
        const int node = open_.top().node;
        open_.pop();
        if (++result.boardsExpanded > budget_) return result;
        const int found = Expand(node);
        if (found >= 0) {
            result.status = _LevelSolution::Status::Solved;
            result.moves = MovesTo(found);
            return result;
        }
    }
    result.status = _LevelSolution::Status::Unsolvable;
    return result;
}

// Packs the board, or returns false for a board outside what the packed form holds.
bool _LevelSolverSearch::PackBoard(const _LevelBoard& board) {
    if (capacity_ < 1 || capacity_ > kMaxPackedCapacity || n_ > 255) return false;
    for (int i = 0; i < n_; ++i) {
        const _LevelBoard::Tube& balls = board.tube(i);
        if (static_cast<int>(balls.size()) > capacity_) return false;
        Packed tube = 0;
        for (std::uint8_t colour : balls) {
            if (colour > kMaxPackedColour) return false;
            tube = Push(tube, colour);
        }
        start_.push_back(tube);
    }
    return true;
}

bool _LevelSolverSearch::IsWon(const Packed* tubes) const {
    for (int i = 0; i < n_; ++i)
        if (Count(tubes[i]) != 0 && !IsComplete(tubes[i], capacity_)) return false;
    return true;
}

void _LevelSolverSearch::Add(const Packed* tubes, Node node) {
    states_.insert(states_.end(), tubes, tubes + n_);
    nodes_.push_back(node);
    const int h = Heuristic(tubes, n_);
    open_.push({node.moves + kHeuristicWeight * h, h, static_cast<int>(nodes_.size()) - 1});
}

// Adds every new board one move away; returns the node of a won board, or -1.
int _LevelSolverSearch::Expand(int node) {
    for (int from = 0; from < n_; ++from) {
        const Packed source = StateOf(node)[from];
        if (Count(source) == 0 || IsComplete(source, capacity_)) continue;
        const int colour = Top(source);
        const int run = TopRun(source);
        const bool sourceIsOneColour = run == Count(source);
        bool triedEmpty = false;
        for (int to = 0; to < n_; ++to) {
            if (to == from) continue;
            const Packed target = StateOf(node)[to];
            int amount;
            if (Count(target) == 0) {
                // Splitting a one-colour tube gains nothing; every empty tube is the same.
                if (sourceIsOneColour || triedEmpty) continue;
                triedEmpty = true;
                amount = run;
            } else if (Count(target) < capacity_ && Top(target) == colour) {
                amount = std::min(run, capacity_ - Count(target));
            } else {
                continue;
            }
            // states_ may grow below, so the parent board is copied, never pointed into.
            child_.assign(StateOf(node), StateOf(node) + n_);
            for (int k = 0; k < amount; ++k) {
                child_[from] = Pop(child_[from]);
                child_[to] = Push(child_[to], colour);
            }
            if (!visited_.insert(HashIgnoringOrder(child_.data(), n_, scratch_)).second) continue;
            Add(child_.data(), Node{node, static_cast<std::uint8_t>(from), static_cast<std::uint8_t>(to),
                                    static_cast<std::uint8_t>(amount), nodes_[node].moves + 1});
            if (IsWon(child_.data())) return static_cast<int>(nodes_.size()) - 1;
        }
    }
    return -1;
}

std::vector<_LevelMove> _LevelSolverSearch::MovesTo(int node) const {
    std::vector<_LevelMove> moves;
    for (; nodes_[node].parent >= 0; node = nodes_[node].parent)
        for (int k = 0; k < nodes_[node].amount; ++k) moves.push_back({nodes_[node].from, nodes_[node].to});
    std::reverse(moves.begin(), moves.end());
    return moves;
}
