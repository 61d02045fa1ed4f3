/*
 * Yields the board of a tutorial level from its JSON file, or from a board written out here when
 * the file fails a step. The one-argument Load finds the path and passes it to the other Load,
 * which reads the file, checks the capacity and then the pack rules. A failure at either check is
 * logged, and BuiltIn then supplies the whole board.
 */
#include "board/templates/_DataLevelTutorial.h"

#include <cassert>
#include <vector>

#include "board/_CreatorLevel.h"
#include "board/_LevelPackJson.h"
#include "board/templates/_DesignerDataFile.h"
#include "platform/engine/AssetRoot.h"

namespace {
using Colours = std::vector<int>;

// Tubes at their laid-out places (stored times 100), balls numbered in level order.
_DataJsonLevel Board(const std::vector<std::pair<platform::Vec2, Colours>>& tubes) {
    _DataJsonLevel level;
    level.numMaxBallInTube = _DataLevelTutorial::kCapacity;
    int index = 0;
    for (const auto& [pos, colours] : tubes) {
        _DataTubeInLevel tube;
        tube.posTube = pos;
        // The index runs on from tube to tube: in level 0, tube 0 gets balls 0 to 2 and tube 1
        // gets ball 3.
        for (int colour : colours) tube.dataBallInLevels.push_back({static_cast<_IdOfBall>(colour), index++});
        level.dataTubeInLevels.push_back(std::move(tube));
    }
    return level;
}
}  // namespace

_DataJsonLevel _DataLevelTutorial::Load(int numLevel) { return Load(AssetPath(numLevel), numLevel); }

_DataJsonLevel _DataLevelTutorial::Load(const std::filesystem::path& file, int numLevel) {
    _DataJsonLevel level;
    if (!_DesignerDataFile::Read(file, level)) return BuiltIn(numLevel);
    // The whole board is given up, not just this member, because the file's tubes were filled for
    // its own capacity.
    if (level.numMaxBallInTube != kCapacity) {
        _DesignerDataFile::LogMemberFallback(file, "numMaxBallInTube", "4, the tutorial's capacity");
        return BuiltIn(numLevel);
    }
    // Problem takes a list of levels, so a copy of this one is wrapped in a list; an empty answer
    // means no rule is broken.
    const std::string problem = _LevelPackJson::Problem(_ListDataLevel{{level}});
    if (!problem.empty()) {
        _DesignerDataFile::LogMemberFallback(file, problem, "a playable board");
        return BuiltIn(numLevel);
    }
    return level;
}

_DataJsonLevel _DataLevelTutorial::BuiltIn(int numLevel) {
    assert(numLevel >= 0 && numLevel < kCount);
    switch (numLevel) {
        case 0:  // two taps: tube 1's ball onto tube 0
            return Board({{{-80, 0}, {0, 0, 0}}, {{80, 0}, {0}}});
        case 1:
            return Board({{{-140, 0}, {0, 0, 1, 1}}, {{0, 0}, {1, 1, 0, 0}}, {{140, 0}, {}}});
        default:
            // Three colours with four balls each, so each colour can fill one tube of capacity 4;
            // the two lower tubes start empty.
            return Board({{{-140, 150}, {0, 1, 2, 0}},
                          {{0, 150}, {1, 2, 0, 1}},
                          {{140, 150}, {2, 0, 1, 2}},
                          {{-80, -160}, {}},
                          {{80, -160}, {}}});
    }
}

std::filesystem::path _DataLevelTutorial::AssetPath(int numLevel) {
    // "Tutorial/Level_Tutorial" names the file Tutorial/Level_Tutorial.json.
    return platform::AssetRoot::DataFile(_CreatorLevel::PathLevelTutorial(numLevel) + ".json");
}
