/*
 * Plays a level by the tap rules on plain stacks of colour numbers, where the back of each vector
 * is the top ball. Replay goes through Move and Move through CanMove, so the rules sit in one
 * place and no refused move changes the board.
 */
#include "tools/content/_LevelBoard.h"

#include <algorithm>

_LevelBoard::_LevelBoard(int capacity, std::vector<Tube> tubes) : capacity_(capacity), tubes_(std::move(tubes)) {}

_LevelBoard _LevelBoard::FromLevel(const _DataJsonLevel& level) {
    std::vector<Tube> tubes;
    tubes.reserve(level.dataTubeInLevels.size());
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels) {
        Tube balls;
        for (const _DataBallInLevel& ball : tube.dataBallInLevels) balls.push_back(static_cast<std::uint8_t>(ball.idOfBall));
        tubes.push_back(std::move(balls));
    }
    return _LevelBoard(level.numMaxBallInTube, std::move(tubes));
}

bool _LevelBoard::IsTubeComplete(int index) const {
    const Tube& balls = tubes_[index];
    // An empty tube is never complete, not even at capacity 0, where the size test alone would let
    // it through.
    if (static_cast<int>(balls.size()) < capacity_ || balls.empty()) return false;
    return std::all_of(balls.begin(), balls.end(), [&](std::uint8_t c) { return c == balls.front(); });
}

bool _LevelBoard::IsWon() const {
    for (int i = 0; i < tubeCount(); ++i)
        if (!tubes_[i].empty() && !IsTubeComplete(i)) return false;
    return true;
}

bool _LevelBoard::CanMove(_LevelMove move) const {
    // The range test must come before the tubes are indexed, so a move list with bad tube numbers
    // is simply refused.
    if (move.from < 0 || move.from >= tubeCount() || move.to < 0 || move.to >= tubeCount()) return false;
    if (move.from == move.to) return false;
    const Tube& source = tubes_[move.from];
    const Tube& target = tubes_[move.to];
    // Ruling out an empty source here is what allows source.back() below.
    if (source.empty() || IsTubeComplete(move.from) || IsTubeComplete(move.to)) return false;
    if (target.empty()) return true;
    return static_cast<int>(target.size()) < capacity_ && target.back() == source.back();
}

bool _LevelBoard::Move(_LevelMove move) {
    if (!CanMove(move)) return false;
    tubes_[move.to].push_back(tubes_[move.from].back());
    tubes_[move.from].pop_back();
    return true;
}

bool _LevelBoard::Replay(const std::vector<_LevelMove>& moves) {
    for (const _LevelMove& move : moves)
        if (!Move(move)) return false;
    return true;
}
