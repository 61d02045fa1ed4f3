#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "board/HudFixture.h"
#include "board/_BallFacade.h"
#include "board/_LevelPackReader.h"
#include "board/_Tutorial.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/RectTransform.h"

// Every board the game ships, laid out on the reference screen with a ball lifted from its top
// row, stays clear of the heads-up display: below the caption, above the aid buttons and the
// banner strip. The layout depends only on the number of tubes and their capacity, so one level
// of each such shape stands for all the levels of that shape.
namespace {

using platform::Rect;

struct BoardShape {
    int numTube = 0;
    int capacity = 0;
    int numLevel = 0;  // the first shipped level of this shape
};

void PrintTo(const BoardShape& shape, std::ostream* out) {
    *out << shape.numTube << " tubes of " << shape.capacity << " (level " << shape.numLevel << ")";
}

std::vector<BoardShape> ShippedShapes() {
    std::map<std::pair<int, int>, int> firstLevel;
    const auto fileLevel = _FileLevel::Load(_FileLevel::AssetPath());
    if (!fileLevel) return {};
    for (int pack = 0; pack < fileLevel->PackCount(); ++pack) {
        const auto levels = _LevelPackReader::ReadListed(*fileLevel, pack);
        if (!levels) continue;
        for (size_t entry = 0; entry < levels->data.size(); ++entry) {
            const _DataJsonLevel& level = levels->data[entry];
            const int numLevel = 3 + pack * 100 + static_cast<int>(entry);
            firstLevel.try_emplace({static_cast<int>(level.dataTubeInLevels.size()), level.numMaxBallInTube}, numLevel);
        }
    }
    std::vector<BoardShape> shapes;
    for (const auto& [shape, numLevel] : firstLevel) shapes.push_back({shape.first, shape.second, numLevel});
    return shapes;
}

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 && a.height <= 0) return b;
    const float left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "(" + std::to_string(int(r.x)) + ", " + std::to_string(int(r.y)) + ") " + std::to_string(int(r.width)) +
           " x " + std::to_string(int(r.height));
}

// A world box in screen pixels (y down).
Rect OnScreen(const platform::Camera& camera, const Rect& world) {
    const platform::Vec3 a = camera.WorldToScreenPoint({world.x, world.y, 0});
    const platform::Vec3 b = camera.WorldToScreenPoint({world.x + world.width, world.y + world.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// Everything a tube draws (its glass, its mouth and the balls in it), in screen pixels.
Rect ScreenBoxOf(const platform::Camera& camera, const platform::GameObject& object) {
    Rect box;
    for (const platform::SpriteRenderer* sprite : object.GetComponentsInChildren<platform::SpriteRenderer>())
        if (!sprite->sprite().empty()) box = Union(box, OnScreen(camera, sprite->bounds()));
    return box;
}

// The ads overlay's banner strip takes this share of the screen's height at the bottom.
constexpr float kBannerShareOfHeight = 0.07f;

// The display's parts a tube must not touch, in screen pixels.
std::vector<std::pair<std::string, Rect>> HudParts(HudScene& hud) {
    std::vector<std::pair<std::string, Rect>> parts;
    for (const char* name : {"TextNumLevel", "BtnReplay", "BtnUndo", "BtnAddTube", "BtnSkip"})
        parts.emplace_back(name, hud.Find(name).GetComponent<platform::RectTransform>()->ScreenRect());
    const float height = static_cast<float>(platform::Screen::height());
    const float banner = std::round(height * kBannerShareOfHeight);
    parts.emplace_back("banner", Rect{0, height - banner, static_cast<float>(platform::Screen::width()), banner});
    return parts;
}

void ExpectClearOfHud(HudScene& hud) {
    const platform::Camera* camera = platform::Camera::main(hud.board.scene());
    ASSERT_NE(camera, nullptr);
    const auto parts = HudParts(hud);
    std::vector<std::pair<std::string, Rect>> drawn;
    for (_TubeFacade* tube : hud.tubes())
        drawn.emplace_back("tube " + std::to_string(tube->idTube()), ScreenBoxOf(*camera, tube->gameObject()));
    if (_BallFacade* lifted = hud.board.playerState().ballCurrentChoosing())
        drawn.emplace_back("the lifted ball", ScreenBoxOf(*camera, lifted->gameObject()));
    for (const auto& [what, box] : drawn) {
        for (const auto& [name, part] : parts)
            EXPECT_FALSE(Overlap(box, part)) << what << " at " << Describe(box) << " overlaps " << name << " at "
                                             << Describe(part);
        EXPECT_GE(box.x, 0) << what << " leaves the screen at the left";
        EXPECT_LE(box.x + box.width, platform::Screen::width()) << what << " leaves the screen at the right";
    }
}

// Lifts the top ball of the first tube of the top row that has one, and lets it rise.
void LiftFromTopRow(HudScene& hud) {
    hud.LiftABall();
    hud.board.harness.StepSeconds(1);
    ASSERT_NE(hud.board.playerState().ballCurrentChoosing(), nullptr);
}

// The screen size for one test, put back afterwards.
class ScreenSizeForTest {
public:
    ScreenSizeForTest(int width, int height) { platform::Screen::SetSize(width, height); }
    ~ScreenSizeForTest() { platform::Screen::SetSize(previousWidth_, previousHeight_); }

private:
    int previousWidth_ = platform::Screen::width(), previousHeight_ = platform::Screen::height();
};

class ShippedLevelLayoutTest : public ::testing::TestWithParam<BoardShape> {
protected:
    ScreenSizeForTest referenceScreen_{1080, 1920};
};

TEST_P(ShippedLevelLayoutTest, TubesWithALiftedBallStayBetweenTheCaptionAndTheAidRow) {
    HudScene hud(GetParam().numLevel);
    ASSERT_EQ(static_cast<int>(hud.tubes().size()), GetParam().numTube);
    LiftFromTopRow(hud);
    ExpectClearOfHud(hud);
}

TEST_P(ShippedLevelLayoutTest, WithTheExtraTubeTheBoardStillStaysClear) {
    HudScene hud(GetParam().numLevel);
    hud.hud().actionAddTube()();
    hud.board.harness.StepSeconds(1);
    ASSERT_EQ(static_cast<int>(hud.tubes().size()), GetParam().numTube + 1);
    LiftFromTopRow(hud);
    ExpectClearOfHud(hud);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedShape, ShippedLevelLayoutTest, ::testing::ValuesIn(ShippedShapes()),
                         [](const ::testing::TestParamInfo<BoardShape>& info) {
                             return "Tubes" + std::to_string(info.param.numTube) + "Balls" +
                                    std::to_string(info.param.capacity) + "Level" +
                                    std::to_string(info.param.numLevel);
                         });

// A window the player resizes: the board is fitted again between the caption and the aid row,
// the display keeps its portrait layout centred, and the background fills the window.
struct WindowShape {
    const char* name;
    int width, height;
};

void PrintTo(const WindowShape& shape, std::ostream* out) { *out << shape.width << " x " << shape.height; }

class ResizedWindowLayoutTest : public ::testing::TestWithParam<WindowShape> {
protected:
    ScreenSizeForTest startScreen_{540, 960};
};

TEST_P(ResizedWindowLayoutTest, TheBoardAndTheDisplayAreFittedAgain) {
    const WindowShape& shape = GetParam();
    for (int numLevel : {141, 922}) {  // six balls in two rows; three rows
        SCOPED_TRACE(numLevel);
        HudScene hud(numLevel);
        platform::Screen::SetSize(shape.width, shape.height);
        hud.board.harness.StepFrames(2);
        LiftFromTopRow(hud);
        ExpectClearOfHud(hud);

        const Rect display = hud.hud().GetComponent<platform::RectTransform>()->ScreenRect();
        EXPECT_LE(display.width, shape.height * 9.0f / 16 + 1) << "the display is wider than the portrait shape";
        EXPECT_NEAR(display.x + display.width / 2, shape.width / 2.0f, 1) << "the display is not centred";
        EXPECT_NEAR(display.height, shape.height, 1);
        const platform::GameObject* backGround = hud.board.scene().Find(GameScene::kBackGroundName);
        ASSERT_TRUE(backGround && backGround->childCount() > 0);
        const Rect image = backGround->GetChild(0)->GetComponent<platform::RectTransform>()->ScreenRect();
        EXPECT_NEAR(image.width, shape.width, 1);
        EXPECT_NEAR(image.height, shape.height, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResizedWindowLayoutTest,
                         ::testing::Values(WindowShape{"Landscape900x700", 900, 700},
                                           WindowShape{"Square800x800", 800, 800},
                                           WindowShape{"WiderPortrait720x960", 720, 960},
                                           WindowShape{"NarrowPortrait400x960", 400, 960}),
                         [](const ::testing::TestParamInfo<WindowShape>& info) { return std::string(info.param.name); });

// The lessons: every hand (through its whole bounce) and every mark for a lifted ball stands on
// its own tube only and clear of the display; the hint text touches neither a tube nor the display.
class TutorialLayoutTest : public ::testing::Test {
protected:
    static std::vector<std::pair<std::string, Rect>> AllHudParts(HudScene& hud) {
        std::vector<std::pair<std::string, Rect>> parts = HudParts(hud);
        for (const char* name : {"BtnSettings", "BtnShop", "CoinCounter"})
            parts.emplace_back(name, hud.Find(name).GetComponent<platform::RectTransform>()->ScreenRect());
        return parts;
    }
    static Rect Glass(const platform::Camera& camera, const _TubeFacade& tube) {
        return OnScreen(camera, tube.spriteTube()->bounds());
    }
    static Rect SpriteBox(const platform::Camera& camera, const platform::GameObject& object) {
        return OnScreen(camera, object.GetComponent<platform::SpriteRenderer>()->bounds());
    }

    // Follows the shown hands and marks through one bounce and checks where they stood.
    static void ExpectOnOwnTubes(HudScene& hud) {
        const platform::Camera& camera = *platform::Camera::main(hud.board.scene());
        _Tutorial& guide = *_Tutorial::instance();
        std::vector<std::pair<const platform::GameObject*, Rect>> shown;
        const auto tubes = hud.tubes();
        for (size_t i = 0; i < guide.statesTube().size() && i < tubes.size(); ++i)
            if (guide.statesTube()[i]->activeSelf()) shown.emplace_back(guide.statesTube()[i], Rect{});
        for (platform::GameObject* hand : guide.listHandTut())
            if (hand->activeSelf()) shown.emplace_back(hand, Rect{});
        ASSERT_FALSE(shown.empty());
        for (int frame = 0; frame < 30; ++frame) {
            for (auto& [object, box] : shown) box = Union(box, SpriteBox(camera, *object));
            hud.board.harness.StepFrame();
        }
        const auto parts = AllHudParts(hud);
        for (const auto& [object, box] : shown) {
            std::vector<int> touched;
            for (const _TubeFacade* tube : tubes)
                if (Overlap(box, Glass(camera, *tube))) touched.push_back(tube->idTube());
            EXPECT_EQ(touched.size(), 1u) << object->name() << " at " << Describe(box) << " touches "
                                          << touched.size() << " tubes";
            for (const auto& [name, part] : parts)
                EXPECT_FALSE(Overlap(box, part)) << object->name() << " at " << Describe(box) << " overlaps " << name;
        }
    }

    ScreenSizeForTest referenceScreen_{1080, 1920};
};

TEST_F(TutorialLayoutTest, TheThirdLessonsHandsAndMarksStandOnTheirOwnTubes) {
    HudScene hud(2);
    LiftFromTopRow(hud);
    ExpectOnOwnTubes(hud);

    hud.hud().actionAddTube()();  // the extra tube: one more mark and a second hand
    hud.board.harness.StepSeconds(1);
    LiftFromTopRow(hud);
    ExpectOnOwnTubes(hud);
}

TEST_F(TutorialLayoutTest, TheHintTextStandsClearOfTheBoardAndTheDisplay) {
    for (int numLevel : {0, 1, 2}) {
        SCOPED_TRACE(numLevel);
        HudScene hud(numLevel);
        const platform::Label* text = _Tutorial::instance()->textTut();
        ASSERT_NE(text, nullptr);
        const Rect box = text->GetComponent<platform::RectTransform>()->ScreenRect();
        const platform::Camera& camera = *platform::Camera::main(hud.board.scene());
        for (const _TubeFacade* tube : hud.tubes())
            EXPECT_FALSE(Overlap(box, ScreenBoxOf(camera, tube->gameObject())))
                << "the hint at " << Describe(box) << " overlaps tube " << tube->idTube();
        for (const auto& [name, part] : AllHudParts(hud))
            EXPECT_FALSE(Overlap(box, part)) << "the hint at " << Describe(box) << " overlaps " << name;
    }
}

}  // namespace
