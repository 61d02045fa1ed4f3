#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "board/_Level.h"
#include "platform/backend/OffscreenRenderer.h"
#include "platform/backend/PngCodec.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Image.h"
#include "tools/art/_ArtGenerator.h"

using platform::Rgba8;
using platform::RgbaImage;
using platform::Vec2;

namespace {

constexpr const char* kBallTheme = "Classic";  // the theme a new player starts with
constexpr int kSampleFromCentre = 13;  // sprite pixels right and down of a ball's centre: clear of mark and highlight

int Distance(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

// The body colour of each of the 16 balls, read from their sprites where the test samples them.
const std::vector<Rgba8>& BodyColours() {
    static const std::vector<Rgba8> colours = [] {
        std::vector<Rgba8> all;
        for (int c = 0; c < 16; ++c) {
            const auto sprite = platform::PngCodec::Load(platform::Resources::Default().root() / _ArtGenerator::BallPath(kBallTheme, c));
            const int centre = sprite->width() / 2;
            all.push_back(sprite->at(centre + kSampleFromCentre, centre + kSampleFromCentre));
        }
        return all;
    }();
    return colours;
}

int NearestColour(Rgba8 seen) {
    int nearest = 0;
    for (int c = 1; c < 16; ++c)
        if (Distance(seen, BodyColours()[c]) < Distance(seen, BodyColours()[nearest])) nearest = c;
    return nearest;
}

// A shipped level in the game's own scene, with the themes a new player starts with, drawn
// off-screen the way the window draws it.
class BoardScreenshotTest : public ::testing::Test {
protected:
    // Level 3 is the first entry of the first shipped pack.
    void SetUp() override {
        board.harness.StepSeconds(1.5);  // set-up, layout and every ball settled in its slot
        const _Level* controller = board.scene().FindObjectOfType<_Level>();
        ASSERT_TRUE(controller);
        level = &controller->gameObject();
        ASSERT_FALSE(Tubes().empty());
    }

    // The sprite the screen's background image shows.
    std::string BackgroundSprite() {
        platform::GameObject* background = board.scene().Find(GameScene::kBackGroundName);
        const auto* image = background ? background->GetComponentInChildren<platform::Image>() : nullptr;
        return image ? image->sprite() : std::string();
    }

    std::vector<_TubeFacade*> Tubes() { return BoardScene::Tubes(*level); }

    RgbaImage Shoot(const char* name) {
        renderer.Render(board.scene());
        if (const char* keep = std::getenv("HUETUBES_KEEP_SHOTS")) renderer.SavePng(std::string(keep) + "/" + name + ".png");
        return renderer.Capture();
    }

    // Where the test samples a ball standing on a world point: right of and below its centre.
    Vec2 SamplePoint(Vec2 world, const _BallFacade& ball) {
        const platform::Camera* camera = platform::Camera::main(board.scene());
        const float pixelsPerUnit = platform::Screen::height() / (2 * camera->orthographicSize());
        const platform::SpriteRenderer& sprite = *const_cast<_BallFacade&>(ball).spriteBall();
        const float drawn = sprite.sprite().worldSize().x * sprite.transform().lossyScale().x * pixelsPerUnit;
        const float offset = drawn * kSampleFromCentre / static_cast<float>(_ArtGenerator::kBallSize);
        const Vec2 centre = camera->WorldToScreenPoint(world).xy();
        return {centre.x + offset, centre.y + offset};
    }

    Rgba8 At(const RgbaImage& shot, Vec2 point) { return shot.at(static_cast<int>(point.x), static_cast<int>(point.y)); }

    // Every ball of every tube is drawn in its own colour at its tube's slot.
    void ExpectEveryBallInItsSlot(const RgbaImage& shot) {
        int balls = 0;
        for (_TubeFacade* tube : Tubes())
            for (size_t i = 0; i < tube->listBallCurrentTube().size(); ++i) {
                const _BallFacade& ball = *tube->listBallCurrentTube()[i];
                const int colour = static_cast<int>(ball.IdBall());
                const Rgba8 seen = At(shot, SamplePoint(tube->listPosBall()[i], ball));
                EXPECT_EQ(NearestColour(seen), colour) << "tube " << tube->idTube() << " slot " << i;
                EXPECT_LT(Distance(seen, BodyColours()[colour]), 45) << "tube " << tube->idTube() << " slot " << i;
                ++balls;
            }
        EXPECT_GT(balls, 0);
    }

    BoardScene board{3};
    platform::GameObject* level = nullptr;
    platform::OffscreenRenderer renderer{540, 960};
};

TEST_F(BoardScreenshotTest, ShippedLevelShowsEveryBallInItsSlotOverTubesAndBackground) {
    const RgbaImage shot = Shoot("shipped-level");
    ExpectEveryBallInItsSlot(shot);

    const std::string backgroundSprite = BackgroundSprite();
    ASSERT_FALSE(backgroundSprite.empty());
    const RgbaImage background = *platform::PngCodec::Load(platform::Resources::Default().root() / backgroundSprite);
    for (auto [x, y] : {std::pair{4, 4}, {535, 4}, {4, 955}, {535, 955}})
        EXPECT_LT(Distance(shot.at(x, y), background.at(x, y)), 8) << "background at " << x << "," << y;
    // Each tube's glass wall shows beside its bottom slot.
    const platform::Camera* camera = platform::Camera::main(board.scene());
    for (_TubeFacade* tube : Tubes()) {
        const platform::SpriteRenderer& body = *tube->spriteTube();
        // The wall's outline runs 34 of the sprite's 44 half-width pixels out from its middle.
        const float wallOffset = body.bounds().width / 2 * 34 / 44;
        const Vec2 slot = tube->listPosBall()[0];
        const Vec2 wall = camera->WorldToScreenPoint({slot.x - wallOffset, slot.y, 0}).xy();
        int strongest = 0;
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = static_cast<int>(wall.x) + dx, y = static_cast<int>(wall.y);
            strongest = std::max(strongest, Distance(shot.at(x, y), background.at(x, y)));
        }
        EXPECT_GT(strongest, 120) << "tube " << tube->idTube();
    }
}

// The first legal move of the level: from a tube's top ball onto an empty tube or onto a top
// ball of the same colour with room.
std::optional<std::pair<_TubeFacade*, _TubeFacade*>> FirstMove(const std::vector<_TubeFacade*>& tubes) {
    for (_TubeFacade* from : tubes) {
        const auto& lifted = from->listBallCurrentTube();
        if (lifted.empty()) continue;
        for (_TubeFacade* to : tubes) {
            const auto& onto = to->listBallCurrentTube();
            if (to == from || static_cast<int>(onto.size()) >= to->maxNumBallInTube()) continue;
            if (onto.empty() || onto.back()->IdBall() == lifted.back()->IdBall()) return std::pair{from, to};
        }
    }
    return std::nullopt;
}

TEST_F(BoardScreenshotTest, AMoveShowsTheBallInItsNewSlot) {
    const std::vector<_TubeFacade*> tubes = Tubes();
    const auto move = FirstMove(tubes);
    ASSERT_TRUE(move);
    auto [from, to] = *move;
    const _BallFacade* moved = from->listBallCurrentTube().back().get();
    const size_t leftSlot = from->listBallCurrentTube().size() - 1;
    const size_t newSlot = to->listBallCurrentTube().size();

    const Vec2 leftPoint = SamplePoint(from->listPosBall()[leftSlot], *moved);
    const Rgba8 before = At(Shoot("before-move"), leftPoint);

    board.harness.TapWorld(from->transform().position());
    board.harness.TapWorld(to->transform().position());
    board.harness.StepSeconds(2);
    ASSERT_EQ(to->listBallCurrentTube().size(), newSlot + 1);
    ASSERT_EQ(to->listBallCurrentTube().back().get(), moved);

    const RgbaImage shot = Shoot("after-move");
    ExpectEveryBallInItsSlot(shot);
    EXPECT_GT(Distance(At(shot, leftPoint), before), 60) << "the slot it left shows no ball";
}

}  // namespace
