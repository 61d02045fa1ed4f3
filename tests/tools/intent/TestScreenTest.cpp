#include <gtest/gtest.h>

#include "platform/backend/HeadlessHarness.h"
#include "platform/engine/Engine.h"
#include "platform/engine/ui/Label.h"
#include "platform/sdk/TestActivity.h"
#include "platform/sdk/TestServices.h"
#include "tools/intent/_Test.h"
#include "tools/scenes/_ToolScenes.h"
#include "support/CaseName.h"

namespace {
struct Launch {
    const char* what;
    std::optional<std::string> extra;
    std::string shown;
};

class TestScreenTest : public ::testing::TestWithParam<Launch> {
protected:
    const platform::Label& Label() { return *engine.scene().FindObjectOfType<_Test>()->text; }

    platform::Engine engine;
    platform::TestServices services{engine};
    platform::HeadlessHarness harness{engine};
};

const Launch kLaunches[] = {
    {"a gift", R"({"typeGift":3,"numCoin":50,"title":"<b>Gift</b> <color=red>now</color>"})",
     R"({"typeGift":3,"numCoin":50,"title":"<b>Gift</b> <color=red>now</color>"})"},
    {"no extra", std::nullopt, ""},
};
}  // namespace

// The label stays empty for the first second, then shows the extra exactly as it came.
TEST_P(TestScreenTest, ShowsTheExtraAsPlainTextAfterOneSecond) {
    if (GetParam().extra) services.activity.intentExtras[_Test::kExtraKey] = *GetParam().extra;
    ASSERT_TRUE(_ToolScenes::Build(_ToolScenes::kIntentTest, engine.scene()));
    harness.StepSeconds(0.9);
    EXPECT_EQ(Label().text(), "");
    EXPECT_EQ(services.activity.extraReads, 0);
    // Whatever the label holds then is replaced: by the extra, or by nothing when there is none.
    engine.scene().FindObjectOfType<_Test>()->text->set_text("left over");
    harness.StepSeconds(0.2);
    EXPECT_EQ(Label().text(), GetParam().shown) << GetParam().what;
    EXPECT_EQ(Label().plainText(), GetParam().shown) << GetParam().what;
    EXPECT_EQ(services.activity.extraReads, 1);
}

INSTANTIATE_TEST_SUITE_P(Launches, TestScreenTest, ::testing::ValuesIn(kLaunches),
                         [](const auto& info) { return CaseName(info.param.what); });
