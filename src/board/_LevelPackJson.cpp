#include "board/_LevelPackJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr int kMinCapacity = 3;
constexpr int kMaxCapacity = 6;

// Writes a stored coordinate as a whole number when it is one, as the format expects.
Json Coordinate(float value) {
    if (std::trunc(value) == value && std::fabs(value) < 1e9f) return static_cast<std::int64_t>(value);
    return value;
}

Json BallJson(const _DataBallInLevel& ball) {
    Json json;
    json["idOfBall"] = static_cast<int>(ball.idOfBall);
    json["indexInListBallInLevel"] = ball.indexInListBallInLevel;
    return json;
}

Json TubeJson(const _DataTubeInLevel& tube) {
    Json json;
    json["posTube"] = Json{{"x", Coordinate(tube.posTube.x)}, {"y", Coordinate(tube.posTube.y)}};
    json["dataBallInLevels"] = Json::array();
    for (const _DataBallInLevel& ball : tube.dataBallInLevels) json["dataBallInLevels"].push_back(BallJson(ball));
    return json;
}

Json LevelJson(const _DataJsonLevel& level) {
    Json json;
    json["numMaxBallInTube"] = level.numMaxBallInTube;
    json["dataTubeInLevels"] = Json::array();
    for (const _DataTubeInLevel& tube : level.dataTubeInLevels) json["dataTubeInLevels"].push_back(TubeJson(tube));
    return json;
}

// Strict member readers: each returns false with `error` set to "<where>.<name> <problem>".
const Json* Member(const Json& object, const char* name, const std::string& where, std::string& error) {
    if (!object.is_object()) {
        error = where + " is not an object";
        return nullptr;
    }
    auto found = object.find(name);
    if (found == object.end()) {
        error = platform::Cat(where, '.', name, " is missing");
        return nullptr;
    }
    return &*found;
}

bool ReadInt(const Json& object, const char* name, const std::string& where, std::int32_t& out, std::string& error) {
    const Json* value = Member(object, name, where, error);
    if (!value) return false;
    const bool fits = value->is_number_unsigned()
                          ? value->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                          : value->is_number_integer() &&
                                value->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                value->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
    if (!fits) {
        error = platform::Cat(where, '.', name, " is not a 32-bit whole number");
        return false;
    }
    out = value->get<std::int32_t>();
    return true;
}

bool ReadFloat(const Json& object, const char* name, const std::string& where, float& out, std::string& error) {
    const Json* value = Member(object, name, where, error);
    if (!value) return false;
    if (!value->is_number() || !std::isfinite(value->get<double>()) || std::fabs(value->get<double>()) > 1e9) {
        error = platform::Cat(where, '.', name, " is not a position number");
        return false;
    }
    out = value->get<float>();
    return true;
}

const Json* ReadArray(const Json& object, const char* name, const std::string& where, std::string& error) {
    const Json* value = Member(object, name, where, error);
    if (value && !value->is_array()) {
        error = platform::Cat(where, '.', name, " is not an array");
        return nullptr;
    }
    return value;
}

bool ReadBall(const Json& json, const std::string& where, _DataBallInLevel& ball, std::string& error) {
    std::int32_t colour = 0;
    if (!ReadInt(json, "idOfBall", where, colour, error) ||
        !ReadInt(json, "indexInListBallInLevel", where, ball.indexInListBallInLevel, error))
        return false;
    if (colour < 0 || colour >= kCountIdOfBall) {
        error = platform::Cat(where, ".idOfBall ", colour, " is not a colour (0 to 15)");
        return false;
    }
    ball.idOfBall = static_cast<_IdOfBall>(colour);
    return true;
}

bool ReadTube(const Json& json, const std::string& where, _DataTubeInLevel& tube, std::string& error) {
    const Json* position = Member(json, "posTube", where, error);
    if (!position || !ReadFloat(*position, "x", where + ".posTube", tube.posTube.x, error) ||
        !ReadFloat(*position, "y", where + ".posTube", tube.posTube.y, error))
        return false;
    const Json* balls = ReadArray(json, "dataBallInLevels", where, error);
    if (!balls) return false;
    for (std::size_t b = 0; b < balls->size(); ++b) {
        _DataBallInLevel ball;
        if (!ReadBall((*balls)[b], platform::Cat(where, ".dataBallInLevels[", b, ']'), ball, error)) return false;
        tube.dataBallInLevels.push_back(ball);
    }
    return true;
}

bool ReadLevel(const Json& json, const std::string& where, _DataJsonLevel& level, std::string& error) {
    if (!ReadInt(json, "numMaxBallInTube", where, level.numMaxBallInTube, error)) return false;
    if (level.numMaxBallInTube < kMinCapacity || level.numMaxBallInTube > kMaxCapacity) {
        error = platform::Cat(where, ".numMaxBallInTube ", level.numMaxBallInTube, " is not a capacity of 3 to 6");
        return false;
    }
    const Json* tubes = ReadArray(json, "dataTubeInLevels", where, error);
    if (!tubes) return false;
    if (tubes->empty()) {
        error = where + ".dataTubeInLevels holds no tube";
        return false;
    }
    for (std::size_t t = 0; t < tubes->size(); ++t) {
        const std::string tubeWhere = platform::Cat(where, ".dataTubeInLevels[", t, ']');
        _DataTubeInLevel tube;
        if (!ReadTube((*tubes)[t], tubeWhere, tube, error)) return false;
        if (static_cast<int>(tube.dataBallInLevels.size()) > level.numMaxBallInTube) {
            error = platform::Cat(tubeWhere, " holds ", tube.dataBallInLevels.size(), " balls, over the capacity ",
                                  level.numMaxBallInTube);
            return false;
        }
        level.dataTubeInLevels.push_back(std::move(tube));
    }
    return true;
}
}  // namespace

std::string _LevelPackJson::Write(const _ListDataLevel& pack, int indent) {
    Json json;
    json["data"] = Json::array();
    for (const _DataJsonLevel& level : pack.data) json["data"].push_back(LevelJson(level));
    return json.dump(indent);
}

std::optional<_ListDataLevel> _LevelPackJson::Parse(std::string_view text, std::string& error) {
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "the text is not JSON";
        return std::nullopt;
    }
    const Json* levels = ReadArray(json, "data", "pack", error);
    if (!levels) return std::nullopt;
    _ListDataLevel pack;
    for (std::size_t k = 0; k < levels->size(); ++k) {
        _DataJsonLevel level;
        if (!ReadLevel((*levels)[k], platform::Cat("entry ", k), level, error)) return std::nullopt;
        pack.data.push_back(std::move(level));
    }
    return pack;
}
