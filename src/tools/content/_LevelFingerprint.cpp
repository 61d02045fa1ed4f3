/*
 * Builds a text key for a level from its capacity and tubes, naming colours by first appearance.
 * At capacity 4, tubes 5,2 and 2,5 give "4|ab|ba", as do 7,1 and 1,7.
 */
#include "tools/content/_LevelFingerprint.h"

#include <array>

std::string _LevelFingerprint::Of(const _DataJsonLevel& level) {
    std::array<int, 256> renamed;
    renamed.fill(-1);
    int next = 0;
    std::string key = std::to_string(level.numMaxBallInTube);
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels) {
        key += '|';
        for (const _DataBallInLevel& ball : tube.dataBallInLevels) {
            int& name = renamed[static_cast<std::uint8_t>(ball.idOfBall)];
            if (name < 0) name = next++;
            key += static_cast<char>('a' + name);
        }
    }
    return key;
}
