/*
 * Checks the designer data behind the tube and ball templates, then the tube geometry that results
 * from it. The first two tests load JSON under log recording: the shipped files must log nothing,
 * and one spoilt member must log one line and keep its default. The last test builds a tube prefab
 * for each capacity from 3 to 6 and compares slots, mouth and tap area with the bounds of the
 * drawn body.
 */
#include <gtest/gtest.h>

#include "board/BoardSceneFixture.h"
#include "board/_TubeEventOnMouse.h"
#include "board/templates/_DataTemplateBall.h"
#include "board/templates/_DataTemplateTube.h"
#include "platform/core/Log.h"
#include "platform/engine/2d/BoxCollider2D.h"
#include "platform/engine/2d/SpriteRenderer.h"
#include "platform/save/AtomicFile.h"
#include "platform/save/TempFolder.h"

TEST(BoardTemplateTest, ShippedDesignerDataLoadsClean) {
    platform::Log::StartRecording();
    _DataTemplateTube::Load(_DataTemplateTube::AssetPath());
    _DataTemplateBall::Load(_DataTemplateBall::AssetPath());
    EXPECT_TRUE(platform::Log::StopRecording().empty());
}

TEST(BoardTemplateTest, AnUnusableMemberIsLoggedAndKeepsItsBuiltInValue) {
    TempFolder folder;
    const auto file = folder / "TemplateTube.json";
    std::string text = platform::AtomicFile::ReadWhole(_DataTemplateTube::AssetPath()).value();
    // The 20 characters replaced are exactly the searched text, key and value. If the shipped
    // asset stops holding that text, find returns npos and replace throws, so this line has to
    // follow a change of the asset's value or spacing.
    text.replace(text.find("\"pixelsPerUnit\": 100"), 20, "\"pixelsPerUnit\": -1");
    TempFolder::WriteText(file, text);
    platform::Log::StartRecording();
    const _DataTemplateTube data = _DataTemplateTube::Load(file);
    const auto lines = platform::Log::StopRecording();
    EXPECT_EQ(data.pixelsPerUnit, _DataTemplateTube{}.pixelsPerUnit);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("pixelsPerUnit"), std::string::npos);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos);
}

// At every capacity the balls fit the body: slot 0 above its bottom edge, the top slot below
// its top edge, and a lifted ball at the mouth clears the tube; the tap area covers the body.
TEST(BoardTemplateTest, TubeGeometryHoldsEveryCapacity) {
    BoardScene scene;
    const _DataTemplateBall ball = _DataTemplateBall::Load(_DataTemplateBall::AssetPath());
    // The sprite size is in pixels: divided by pixelsPerUnit it gives the ball's diameter in world
    // units, and half of that is the radius.
    const float radius = ball.sizeSpriteBall.y / ball.pixelsPerUnit / 2;
    for (int capacity = 3; capacity <= 6; ++capacity) {
        SCOPED_TRACE(capacity);
        platform::GameObject* tube = scene.container().InstantiatePrefab(BoardScene::Template(_BoardTemplates::kPathTube));
        // The body is scaled and the capacity set before SetListPosBall, which lays out one slot
        // per ball of capacity; the checks below read its result.
        _CreatorTube::SetHeightBody(*tube, _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(capacity));
        auto* facade = tube->GetComponent<_TubeFacade>();
        facade->set_maxNumBallInTube(capacity);
        facade->SetListPosBall();
        const platform::Rect body = tube->GetChild(0)->GetComponent<platform::SpriteRenderer>()->bounds();
        const auto& slots = facade->listPosBall();
        ASSERT_EQ(slots.size(), static_cast<size_t>(capacity));
        EXPECT_GT(slots.front().y - radius, body.y);
        EXPECT_LT(slots.back().y + radius, body.y + body.height);
        // Even the underside of a ball at the mouth is above the body's top edge, so a lifted ball
        // does not overlap the glass.
        EXPECT_GT(facade->posHeadTube().y - radius, body.y + body.height);

        auto* tap = tube->GetComponentInChildren<platform::BoxCollider2D>();
        ASSERT_NE(tap, nullptr);
        EXPECT_NE(tap->GetComponent<_TubeEventOnMouse>(), nullptr);
        // The two probes lie 0.05 units inside the bottom and top edges, on the body's middle
        // line, so a tap area shorter than the body fails at one of them.
        EXPECT_TRUE(tap->OverlapPoint({body.x + body.width / 2, body.y + 0.05f}));
        EXPECT_TRUE(tap->OverlapPoint({body.x + body.width / 2, body.y + body.height - 0.05f}));
        EXPECT_FALSE(tap->OverlapPoint({body.x + body.width / 2 + 0.8f, 0}));  // not the neighbour's
    }
}
