/*
 * Finds the first thing wrong with a pack of designed levels and returns it as a sentence, empty
 * when nothing is wrong. Entries are taken in order, and each goes through the game reader's rules
 * before LevelProblem counts its balls by colour. Nothing is logged or changed here, so the caller
 * decides how to report the text.
 */
#include "tools/level/_DesignLevelCheck.h"

#include <map>

#include "board/_LevelPackJson.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* kAloneEntry = "data[0]";
}  // namespace

std::string _DesignLevelCheck::Problem(const _ListDataLevel& pack, const std::vector<std::string>& names) {
    const auto named = [&names](std::size_t k, const std::string& problem) {
        const std::string name = k < names.size() ? platform::Cat(" (", names[k], ")") : std::string();
        return platform::Cat("entry ", k, name, ": ", problem);
    };
    for (std::size_t k = 0; k < pack.data.size(); ++k) {
        // The reader's rules, on this entry alone: its text without the "data[0]" it would
        // start with, since the entry is named here.
        std::string problem = _LevelPackJson::Problem(_ListDataLevel{{pack.data[k]}});
        // The reader sees a pack of one, so its index is 0 whatever k is; leaving it in would
        // contradict the real entry number.
        if (problem.starts_with(kAloneEntry)) {
            problem.erase(0, std::string_view(kAloneEntry).size());
            if (!problem.empty() && (problem.front() == '.' || problem.front() == ' ')) problem.erase(0, 1);
        }
        if (problem.empty()) problem = LevelProblem(pack.data[k]);
        if (!problem.empty()) return named(k, problem);
    }
    return {};
}

std::string _DesignLevelCheck::LevelProblem(const _DataJsonLevel& level) {
    std::map<int, int> countByColour;
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels)
        for (const _DataBallInLevel& ball : tube.dataBallInLevels) ++countByColour[static_cast<int>(ball.idOfBall)];
    if (countByColour.empty()) return "holds no ball";
    // With capacity 4, five balls of colour 2 give "colour 2 has 5 balls, not the capacity 4". The
    // map is sorted, so the lowest faulty colour is named.
    for (const auto& [colour, count] : countByColour)
        if (count != level.numMaxBallInTube)
            return platform::Cat("colour ", colour, " has ", count, " balls, not the capacity ", level.numMaxBallInTube);
    return {};
}
