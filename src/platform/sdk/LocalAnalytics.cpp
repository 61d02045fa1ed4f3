/*
 * Turns each event into one line of JSON and appends it to a file that is opened and closed again
 * for every event. LogEvent stamps the event with the clock's time, ToJsonLine builds the text,
 * and the line end is added at the write.
 */
#include "platform/sdk/LocalAnalytics.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/engine/Time.h"
#include "platform/save/FileWriter.h"

namespace platform {

LocalAnalytics::LocalAnalytics(const Time& clock, std::filesystem::path dataFolder)
    : clock_(clock), filePath_(std::move(dataFolder) / kFileName) {}

std::string LocalAnalytics::ToJsonLine(const std::string& name, const std::vector<AnalyticsParameter>& parameters,
                                       double gameTime) {
    // Starts as an array, not null, so an event without parameters is written with [].
    nlohmann::json list = nlohmann::json::array();
    for (const auto& parameter : parameters) {
        nlohmann::json value;
        // Assigns whichever alternative the variant holds, so the value keeps its own JSON type.
        std::visit([&](const auto& v) { value = v; }, parameter.value);
        list.push_back({{"name", parameter.name},
                        {"kind", AnalyticsParameter::KindName(parameter.kind())},
                        {"value", std::move(value)}});
    }
    nlohmann::json line = {{"name", name}, {"parameters", std::move(list)}, {"time", gameTime}};
    // Text that is not valid UTF-8 is written with replacement characters rather than lost.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = ToJsonLine(name, parameters, clock_.time());
    std::error_code ignored;
    std::filesystem::create_directories(filePath_.parent_path(), ignored);
    FileWriter file = FileWriter::Open(filePath_, RegularFile::WriteMode::Append);
    const bool failed = !(file.Write(line + '\n') && file.Close());
    // Only the first failure in a row is logged. A success clears the flag, so fail, fail,
    // success, fail logs twice.
    if (failed && !lastWriteFailed_)
        Log::Error(Cat("analytics: ", filePath_.string(), " ", file.problem(), "; events are not kept"));
    lastWriteFailed_ = failed;
}

}  // namespace platform
