/*
 * Draws random deals, drops those that fail a check, and returns one survivor chosen by solution
 * length. Generate calls Deal, which pours shuffled balls into the tube heights picked by
 * TubeHeights, then tests the result from the cheapest check to the dearest, the solver last.
 * Every random choice comes from the caller's generator, so reordering the draws changes which
 * levels come out.
 */
#include "tools/content/_LevelGenerator.h"

#include <algorithm>

#include "tools/content/_LevelFingerprint.h"
#include "tools/content/_TubeLayoutPositions.h"

// `taken` is only read here: a caller making several levels must add each returned level's
// fingerprint itself, or a later call may repeat it.
std::optional<_GeneratedLevel> _LevelGenerator::Generate(const _LevelRecipe& recipe, _ContentRandom& random,
                                                         const std::unordered_set<std::string>& taken) const {
    std::vector<_GeneratedLevel> candidates;
    std::unordered_set<std::string> dealt;
    for (int deal = 0; deal < kMaxDeals && static_cast<int>(candidates.size()) < kCandidates; ++deal) {
        _DataJsonLevel level = Deal(recipe, random);
        const std::string fingerprint = _LevelFingerprint::Of(level);
        // The insert also records the deal, so a repeat within this call never reaches the solver.
        // Skipped deals still count towards kMaxDeals.
        if (taken.count(fingerprint) || !dealt.insert(fingerprint).second) continue;
        const _LevelBoard board = _LevelBoard::FromLevel(level);
        if (board.IsWon() || HasCompleteTube(board)) continue;
        _LevelSolution solution = solver_.Solve(board);
        // GaveUp is dropped along with Unsolvable, since neither gives a move list to keep as
        // proof.
        if (solution.status != _LevelSolution::Status::Solved) continue;
        candidates.push_back({std::move(level), std::move(solution.moves)});
    }
    if (candidates.empty()) return std::nullopt;
    // Proof length counts single-ball moves; deals of equal length stay in the order they were
    // dealt.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const _GeneratedLevel& a, const _GeneratedLevel& b) { return a.proof.size() < b.proof.size(); });
    switch (recipe.pick) {
        case _LevelRecipe::Pick::Easier: return candidates.front();
        case _LevelRecipe::Pick::Harder: return candidates.back();
        case _LevelRecipe::Pick::Middle: break;
    }
    // Three candidates give index 1, the middle one; two also give index 1, the longer.
    return candidates[candidates.size() / 2];
}

_DataJsonLevel _LevelGenerator::Deal(const _LevelRecipe& recipe, _ContentRandom& random) {
    // A random choice of colours from the whole palette, each with one full tube of balls.
    std::vector<int> palette(kCountIdOfBall);
    for (int i = 0; i < kCountIdOfBall; ++i) palette[i] = i;
    random.Shuffle(palette);
    std::vector<int> balls;
    // Reads the first `colours` palette entries, so a recipe must not ask for more than
    // kCountIdOfBall.
    for (int c = 0; c < recipe.colours; ++c) balls.insert(balls.end(), recipe.capacity, palette[c]);
    random.Shuffle(balls);

    // The heights add up to the number of balls, so `next` ends exactly at the end of `balls`: 3
    // colours of capacity 4 make 12.
    const std::vector<int> heights = TubeHeights(recipe, random);
    const std::vector<platform::Vec2> positions = _TubeLayoutPositions::Place(recipe.tubeCount(), recipe.capacity);
    _DataJsonLevel level;
    level.numMaxBallInTube = recipe.capacity;
    int next = 0;
    for (int t = 0; t < recipe.tubeCount(); ++t) {
        _DataTubeInLevel tube;
        tube.posTube = {_TubeLayoutPositions::Stored(positions[t].x), _TubeLayoutPositions::Stored(positions[t].y)};
        for (int k = 0; k < heights[t]; ++k, ++next)
            tube.dataBallInLevels.push_back({static_cast<_IdOfBall>(balls[next]), next});
        level.dataTubeInLevels.push_back(std::move(tube));
    }
    return level;
}

std::vector<int> _LevelGenerator::TubeHeights(const _LevelRecipe& recipe, _ContentRandom& random) {
    const int tubes = recipe.tubeCount();
    std::vector<int> heights(tubes, 0);
    if (recipe.spreadFreeSpace) {
        // Each ball goes to a random tube that still has room.
        for (int ball = 0; ball < recipe.colours * recipe.capacity; ++ball) {
            // Never empty while emptyTubes is zero or more, because the tubes then have room for
            // at least every ball.
            std::vector<int> open;
            for (int t = 0; t < tubes; ++t)
                if (heights[t] < recipe.capacity) open.push_back(t);
            ++heights[open[random.Below(static_cast<int>(open.size()))]];
        }
        return heights;
    }
    // With 3 colours, capacity 4 and 2 empty tubes this gives 4, 4, 4, 0, 0.
    std::fill(heights.begin(), heights.begin() + recipe.colours, recipe.capacity);
    if (recipe.emptiesAnywhere) random.Shuffle(heights);
    return heights;
}

bool _LevelGenerator::HasCompleteTube(const _LevelBoard& board) {
    for (int t = 0; t < board.tubeCount(); ++t)
        if (board.IsTubeComplete(t)) return true;
    return false;
}
