/*
 * Turns a level pack into JSON text and back, and holds the rules a pack must meet. Parse hands
 * the text to _LevelPackParser, which reads the records and then calls Problem here, so a pack
 * that comes back from Parse has passed these checks. Problem takes the levels in order;
 * LevelProblem counts the balls of each colour and leaves the counts to WinProblem. The first
 * broken rule ends the check.
 */
#include "board/_LevelPackJson.h"

#include <array>

#include "board/_CreatorTube.h"
#include "board/_LevelPackParser.h"
#include "platform/core/Log.h"
#include "platform/save/JsonWriter.h"

namespace {
constexpr int kMinCapacity = 3;
constexpr int kMaxCapacity = 6;
}  // namespace

// The rules are not checked on writing, so a pack that breaks one is written all the same and
// refused when it is parsed.
std::string _LevelPackJson::Write(const _ListDataLevel& pack, int indent) {
    return platform::JsonWriter::ToJson(pack).dump(indent);
}

std::optional<_ListDataLevel> _LevelPackJson::Parse(std::string_view text, std::string& error) {
    return _LevelPackParser::ReadText(text, error);
}

std::string _LevelPackJson::Problem(const _ListDataLevel& pack) {
    for (std::size_t k = 0; k < pack.data.size(); ++k) {
        std::string problem = LevelProblem(pack.data[k], platform::Cat("data[", k, ']'));
        if (!problem.empty()) return problem;
    }
    return {};
}

std::string _LevelPackJson::LevelProblem(const _DataJsonLevel& level, const std::string& where) {
    const int capacity = level.numMaxBallInTube;
    // Checked first because WinProblem divides by the capacity, and 0 would be undefined there.
    if (capacity < kMinCapacity || capacity > kMaxCapacity)
        return platform::Cat(where, ".numMaxBallInTube ", capacity, " is not a capacity of 3 to 6");
    if (level.dataTubeInLevels.empty()) return where + ".dataTubeInLevels holds no tube";
    if (const int most = _CreatorTube::MaxTubeInLevel(capacity); level.dataTubeInLevels.size() > static_cast<std::size_t>(most))
        return platform::Cat(where, ".dataTubeInLevels holds ", level.dataTubeInLevels.size(), " tubes of ", capacity,
                             " balls, more than the layout places with the extra tube (", most, ')');
    std::array<int, kCountIdOfBall> countOfColour{};
    for (std::size_t t = 0; t < level.dataTubeInLevels.size(); ++t) {
        const std::vector<_DataBallInLevel>& balls = level.dataTubeInLevels[t].dataBallInLevels;
        if (static_cast<int>(balls.size()) > capacity)
            return platform::Cat(where, ".dataTubeInLevels[", t, "] holds ", balls.size(), " balls, over the capacity ",
                                 capacity);
        for (std::size_t b = 0; b < balls.size(); ++b) {
            const int colour = static_cast<int>(balls[b].idOfBall);
            // This has to come before the count below, where the colour is a subscript into an
            // array of kCountIdOfBall entries.
            if (colour >= kCountIdOfBall)
                return platform::Cat(where, ".dataTubeInLevels[", t, "].dataBallInLevels[", b, "].idOfBall ", colour,
                                     " is not a colour (0 to 15)");
            ++countOfColour[colour];
        }
    }
    return WinProblem(countOfColour, capacity, where);
}

// A level is won with every colour filling whole tubes, so each count is a multiple of the capacity.
std::string _LevelPackJson::WinProblem(const std::array<int, kCountIdOfBall>& countOfColour, int capacity,
                                       const std::string& where) {
    int balls = 0;
    for (int colour = 0; colour < kCountIdOfBall; ++colour) {
        balls += countOfColour[colour];
        // With capacity 4, 8 balls fill two tubes, while 6 leave 2 over. An unused colour has 0
        // and passes, which is why a level without balls needs its own check after the loop.
        if (countOfColour[colour] % capacity != 0)
            return platform::Cat(where, " cannot be won: colour ", colour, " has ", countOfColour[colour],
                                 " balls, not a multiple of the capacity ", capacity);
    }
    if (balls == 0) return where + " holds no ball";
    return {};
}
