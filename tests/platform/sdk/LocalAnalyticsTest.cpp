/*
 * Checks what LocalAnalytics leaves on disk: each LogEvent call becomes a line of JSON in
 * analytics.jsonl, stamped with game time. The tests read the file while the analytics object is
 * still alive, so an event must have reached the file by the time LogEvent returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/LocalAnalytics.h"

using namespace platform;

namespace {
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    // parse throws on malformed text, so a broken or half-written line fails the test and is not
    // skipped.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}
}  // namespace

TEST(LocalAnalyticsTest, AppendsOneJsonLinePerEventWithKindsAndGameTime) {
    TempFolder folder;
    Engine engine;
    LocalAnalytics analytics(engine.time(), folder.path());
    engine.Step(0.5f);
    analytics.LogEvent("level_end", {AnalyticsParameter::Integer("level_name", -7),
                                     AnalyticsParameter::Text("level_result", "success"),
                                     AnalyticsParameter::Float("ratio", 0.25)});
    engine.time().set_timeScale(0);  // game time stands still
    // At time scale 0 this second adds nothing to game time, so the second event carries 0.5 like
    // the first.
    engine.Step(1.0f);
    analytics.LogEvent("ad_banner_show");

    auto lines = ReadLines(folder.path() / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // Comparing parsed values ignores the order of keys within an object, but the order of the
    // parameters still counts.
    EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"name":"level_end","time":0.5,"parameters":[
        {"name":"level_name","kind":"integer","value":-7},
        {"name":"level_result","kind":"text","value":"success"},
        {"name":"ratio","kind":"float","value":0.25}]})"));
    EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"name":"ad_banner_show","time":0.5,"parameters":[]})"));
}

TEST(LocalAnalyticsTest, TextThatIsNotUtf8IsWrittenNotLost) {
    TempFolder folder;
    Engine engine;
    // The folder does not exist yet; it has to be created for the line to be written.
    LocalAnalytics analytics(engine.time(), folder.path() / "created");
    // The byte 0xFF never occurs in UTF-8. It is written as the replacement character U+FFFD,
    // whose bytes are EF BF BD, and the text before it is kept.
    analytics.LogEvent("screen_view_time", {AnalyticsParameter::Text("screen_name", "shop\xff")});
    auto lines = ReadLines(folder.path() / "created" / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["parameters"][0]["value"], "shop\xEF\xBF\xBD");
}

TEST(LocalAnalyticsTest, UnwritableFolderIsLoggedOnceAndPlayGoesOn) {
    TempFolder folder;
    // A plain file stands where a parent folder would be needed, so the folder below it cannot be
    // made.
    std::ofstream(folder.path() / "a-file") << "x";
    Engine engine;
    LocalAnalytics analytics(engine.time(), folder.path() / "a-file" / "below");
    Log::StartRecording();
    analytics.LogEvent("level_start");
    analytics.LogEvent("level_end");
    auto logged = Log::StopRecording();
    // Two events were lost but only one message appears, so a bad disk does not flood the log.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("analytics.jsonl"), std::string::npos);
}
