#include "tools/level/_DesignLevelCheck.h"

#include <map>

#include "board/_LevelPackJson.h"
#include "platform/core/Log.h"
#include "tools/level/_DesignSettings.h"

namespace {
constexpr const char* kAloneEntry = "data[0]";

bool IsCapacity(int capacity) {
    return capacity >= _DesignSettings::kMinBallInATube && capacity <= _DesignSettings::kMaxBallInATube;
}
}  // namespace

std::string _DesignLevelCheck::Problem(const _ListDataLevel& pack, const std::vector<const _DesignLevel*>& levels) {
    for (std::size_t k = 0; k < pack.data.size(); ++k) {
        const _DesignLevel* level = k < levels.size() ? levels[k] : nullptr;
        std::string problem = level ? DesignProblem(*level, pack.data[k]) : std::string();
        if (problem.empty()) problem = ReaderProblem(pack.data[k]);
        if (!problem.empty())
            return platform::Cat("entry ", k, level ? platform::Cat(" (", level->name, ")") : std::string(), ": ", problem);
    }
    return {};
}

// The capacity is the one the designer gave the level; a level without one (made by hand) is
// held to the fullest tube, the capacity its pack entry gets.
std::string _DesignLevelCheck::DesignProblem(const _DesignLevel& level, const _DataJsonLevel& data) {
    const bool designed = IsCapacity(level.numMaxBallInTube);
    const int capacity = designed ? level.numMaxBallInTube : data.numMaxBallInTube;
    const char* which = designed ? "the design capacity " : "the capacity ";
    std::size_t t = 0;
    for (const _DesignTube& tube : level.tubes) {
        if (!tube.active) continue;
        if (t >= data.dataTubeInLevels.size()) break;
        const std::size_t balls = data.dataTubeInLevels[t++].dataBallInLevels.size();
        if (designed && balls > static_cast<std::size_t>(capacity))
            return platform::Cat(tube.name, " holds ", balls, " balls, over ", which, capacity);
    }
    std::map<int, int> countByColour;
    for (const _DataTubeInLevel& tube : data.dataTubeInLevels)
        for (const _DataBallInLevel& ball : tube.dataBallInLevels) ++countByColour[static_cast<int>(ball.idOfBall)];
    if (countByColour.empty()) return "holds no ball";
    for (const auto& [colour, count] : countByColour)
        if (count != capacity) return platform::Cat("colour ", colour, " has ", count, " balls, not ", which, capacity);
    return {};
}

// The reader's rules, on this entry alone: its text without the "data[0]" it would start with,
// since the caller names the entry.
std::string _DesignLevelCheck::ReaderProblem(const _DataJsonLevel& data) {
    std::string problem = _LevelPackJson::Problem(_ListDataLevel{{data}});
    if (problem.starts_with(kAloneEntry)) {
        problem.erase(0, std::string_view(kAloneEntry).size());
        if (!problem.empty() && (problem.front() == '.' || problem.front() == ' ')) problem.erase(0, 1);
    }
    return problem;
}
