/*
 * Collects problems as text instead of stopping at the first, so one run reports on whole packs.
 * Check walks the entries and CheckLevel tests each one; the fingerprints in seen_ persist between
 * calls, which is how a repeat across packs is found.
 */
#include "tools/content/_PackChecker.h"

#include "platform/core/Log.h"
#include "tools/content/_LevelBoard.h"
#include "tools/content/_LevelFingerprint.h"

void _PackChecker::Check(const std::string& packName, const _ListDataLevel& pack,
                         const std::vector<std::vector<_LevelMove>>* proofs) {
    // A size mismatch is reported once and checking goes on; entries past the end of the proof are
    // then checked by the solver alone.
    if (proofs && proofs->size() != pack.data.size())
        problems_.push_back(platform::Cat(packName, ": the proof holds ", proofs->size(), " entries, the pack ",
                                          pack.data.size()));
    for (std::size_t k = 0; k < pack.data.size(); ++k) {
        const bool hasProof = proofs && k < proofs->size();
        CheckLevel(platform::Cat(packName, " entry ", k), pack.data[k], hasProof ? &(*proofs)[k] : nullptr);
    }
}

void _PackChecker::CheckLevel(const std::string& where, const _DataJsonLevel& level,
                              const std::vector<_LevelMove>* proof) {
    ++levelsChecked_;
    // emplace keeps the existing entry, so a third copy is also reported against the first place,
    // not the second.
    const auto [first, fresh] = seen_.emplace(_LevelFingerprint::Of(level), where);
    if (!fresh) problems_.push_back(platform::Cat(where, ": the same level as ", first->second));

    const _LevelBoard board = _LevelBoard::FromLevel(level);
    if (board.IsWon()) {
        problems_.push_back(where + ": already won before the first move");
        // Skips both the solver and the proof, as there is nothing left to win.
        return;
    }
    const _LevelSolution solution = solver_.Solve(board);
    if (solution.status == _LevelSolution::Status::Unsolvable)
        problems_.push_back(where + ": cannot be won without the extra tube");
    else if (solution.status == _LevelSolution::Status::GaveUp)
        problems_.push_back(platform::Cat(where, ": not proved winnable, the solver stopped after ",
                                          solution.boardsExpanded, " boards"));
    // Runs whatever the solver found, so a proof is still tested when the search gave up. The
    // replay plays on a copy and must both go through and end in a win.
    if (proof) {
        _LevelBoard replay = board;
        if (!replay.Replay(*proof) || !replay.IsWon()) problems_.push_back(where + ": its proof does not win it");
    }
}
