#pragma once
#include <map>
#include <string>
#include <vector>

#include "board/_ListDataLevel.h"
#include "tools/content/_LevelMove.h"
#include "tools/content/_LevelSolver.h"

// Checks read packs for what a shipped level must be: not already won, winnable without the
// extra tube (by the solver, and by the pack's proof when one is given), and not the same as
// any level checked before it, in this pack or an earlier one.
class _PackChecker {
public:
    explicit _PackChecker(const _LevelSolver& solver) : solver_(solver) {}

    // `proofs`, when not null, must hold one winning move list per entry.
    void Check(const std::string& packName, const _ListDataLevel& pack,
               const std::vector<std::vector<_LevelMove>>* proofs = nullptr);

    const std::vector<std::string>& problems() const { return problems_; }
    int levelsChecked() const { return levelsChecked_; }

private:
    void CheckLevel(const std::string& where, const _DataJsonLevel& level, const std::vector<_LevelMove>* proof);

    const _LevelSolver& solver_;
    std::map<std::string, std::string> seen_;  // fingerprint -> where it was first seen
    std::vector<std::string> problems_;
    int levelsChecked_ = 0;
};
