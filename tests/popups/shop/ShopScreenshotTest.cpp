#include <cstdlib>

#include "popups/shop/ShopPopupFixture.h"

namespace {
class ShopScreenshotTest : public ShopPopupFixture {};

int Distance(platform::Rgba8 a, platform::Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }
}  // namespace

// A new player's shop: the first ball theme in use, the others locked.
TEST_F(ShopScreenshotTest, FirstTabShowsTheCellsWithTheOneInUseMarked) {
    const platform::RgbaImage shot = Shoot("shop-first-tab");
    platform::GameObject& list = Page(_TypeTabButtonShop::Ball);
    ASSERT_GE(list.childCount(), 4u);
    // Sample each cell's frame just inside its edge, halfway down, and its tick's centre.
    auto frameAt = [&](size_t cell) {
        const platform::Rect r = list.GetChild(cell)->GetComponent<platform::RectTransform>()->ScreenRect();
        return shot.at(static_cast<int>(r.x + 2), static_cast<int>(r.y + r.height / 2));
    };
    auto tickAt = [&](size_t cell) {  // in the green above the check mark
        const platform::Rect r = list.GetChild(cell)->FindChild("Tick")->GetComponent<platform::RectTransform>()->ScreenRect();
        return shot.at(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 4));
    };
    const platform::Rgba8 gold{0xE0, 0xAF, 0x3C, 255}, green{0x3B, 0xB5, 0x4A, 255};
    EXPECT_LT(Distance(frameAt(0), gold), 60) << "the cell in use has the gold frame";
    EXPECT_LT(Distance(tickAt(0), green), 60) << "and its tick";
    for (size_t cell : {1u, 2u, 3u}) {
        EXPECT_GT(Distance(frameAt(cell), gold), 150) << cell;
        EXPECT_GT(Distance(tickAt(cell), green), 100) << cell;
    }
    EXPECT_EQ(Text("NameTab"), "BALL");
}
