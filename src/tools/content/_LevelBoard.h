#pragma once
#include <cstdint>
#include <vector>

#include "board/_DataJsonLevel.h"
#include "tools/content/_LevelMove.h"

// The logical board of one level under the game's tap rules, without positions or the extra
// tube: a ball goes into an empty tube, or onto a ball of its own colour in a tube with room;
// a full one-colour tube is complete and takes no more taps; the level is won when every tube
// is empty or complete.
class _LevelBoard {
public:
    using Tube = std::vector<std::uint8_t>;  // colours from the bottom up

    _LevelBoard(int capacity, std::vector<Tube> tubes);
    static _LevelBoard FromLevel(const _DataJsonLevel& level);

    int capacity() const { return capacity_; }
    int tubeCount() const { return static_cast<int>(tubes_.size()); }
    const Tube& tube(int index) const { return tubes_[index]; }

    bool IsTubeComplete(int index) const;
    bool IsWon() const;
    bool CanMove(_LevelMove move) const;
    // Applies the move when the rules allow it; returns whether it did.
    bool Move(_LevelMove move);
    // Applies every move in order; false (and the board left where the first refused move
    // found it) as soon as one is refused.
    bool Replay(const std::vector<_LevelMove>& moves);

private:
    int capacity_;
    std::vector<Tube> tubes_;
};
