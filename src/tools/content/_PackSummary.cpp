/*
 * Walks a pack once, gathering ranges, totals and counts, and formats them as a single line.
 * Colours supplies the colour count of each level, which Describe also uses to work out how many
 * tubes are free.
 */
#include "tools/content/_PackSummary.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/core/Log.h"

int _PackSummary::Colours(const _DataJsonLevel& level) {
    std::set<_IdOfBall> colours;
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels)
        for (const _DataBallInLevel& ball : tube.dataBallInLevels) colours.insert(ball.idOfBall);
    return static_cast<int>(colours.size());
}

std::string _PackSummary::Describe(const _ListDataLevel& pack) {
    // Returning here also keeps the average below from dividing by zero and the starting minimums
    // from being printed.
    if (pack.data.empty()) return "no levels";
    std::map<int, int> capacities;
    int minColours = 99, maxColours = 0, totalColours = 0, minTubes = 999, maxTubes = 0, oneEmpty = 0, spread = 0;
    for (const _DataJsonLevel& level : pack.data) {
        const int colours = Colours(level);
        const int tubes = static_cast<int>(level.dataTubeInLevels.size());
        int empty = 0, partial = 0;
        for (const _DataTubeInLevel& tube : level.dataTubeInLevels) {
            empty += tube.dataBallInLevels.empty();
            // Partial means neither empty nor full; a single such tube makes the level a spread
            // deal.
            partial += !tube.dataBallInLevels.empty() &&
                       static_cast<int>(tube.dataBallInLevels.size()) < level.numMaxBallInTube;
        }
        minColours = std::min(minColours, colours);
        maxColours = std::max(maxColours, colours);
        totalColours += colours;
        minTubes = std::min(minTubes, tubes);
        maxTubes = std::max(maxTubes, tubes);
        ++capacities[level.numMaxBallInTube];
        // With no partial tube and each colour filling one tube, tubes minus colours is the number
        // of empty ones: 5 tubes and 4 colours leave 1.
        oneEmpty += partial == 0 && tubes - colours == 1;
        spread += partial > 0;
    }
    std::string capacityText;
    // The map is ordered, so capacities print from smallest to largest, as in " 4:10 5:3" for ten
    // levels of 4 and three of 5.
    for (auto [capacity, count] : capacities) capacityText += platform::Cat(' ', capacity, ':', count);
    const double average = static_cast<double>(totalColours) / static_cast<double>(pack.data.size());
    // Adding 0.5 before the cast rounds the average to one decimal: 5.27 becomes 53.2, then 53,
    // then 5.3.
    return platform::Cat(pack.data.size(), " levels, colours ", minColours, "-", maxColours, " (average ",
                         static_cast<int>(average * 10 + 0.5) / 10.0, "), tubes ", minTubes, "-", maxTubes,
                         ", capacity", capacityText, ", one empty tube ", oneEmpty, ", spread deals ", spread);
}
