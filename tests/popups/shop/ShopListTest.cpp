/*
 * Checks that a shop list, the stored theme data and the board agree. A test makes a list, changes
 * what is owned or in use through dataInGame, has the list read its states again and taps cells.
 * It then compares the stored index, the board's sprites and the cells that CellsShowing finds.
 * One fixture serves a whole test, so changes add up within it and the order of steps matters.
 */
#include "popups/shop/ShopListFixture.h"

#include "platform/engine/ui/RectTransform.h"

namespace {
constexpr _TypeTabButtonShop kKinds[] = {_TypeTabButtonShop::Ball, _TypeTabButtonShop::Tube, _TypeTabButtonShop::Theme};

const char* Name(_TypeTabButtonShop kind) {
    return kind == _TypeTabButtonShop::Ball ? "ball" : kind == _TypeTabButtonShop::Tube ? "tube" : "background";
}

class ShopListTest : public ShopListFixture {
protected:
    // Cells showing each face: frame and marks together.
    std::vector<size_t> CellsShowing(const platform::GameObject& list, _TypeTabButtonShop kind, _StateItem state) {
        std::vector<size_t> cells;
        for (size_t i = 0; i < list.childCount(); ++i) {
            const Face face = FaceOf(*list.GetChild(i));
            // A state needs the frame and both marks to agree. A cell with mixed parts, such as
            // the active frame with the lock shown, falls in no state, and the expected counts
            // then fail.
            const bool choosing = face.frame == Frames(kind).frameActive && face.tick && !face.lock;
            const bool available = face.frame == Frames(kind).frameAvailable && !face.tick && !face.lock;
            const bool locked = face.frame == Frames(kind).frameLock && !face.tick && face.lock;
            if ((state == _StateItem::Choosing && choosing) || (state == _StateItem::Available && available) ||
                (state == _StateItem::Lock && locked))
                cells.push_back(i);
        }
        return cells;
    }
};
}  // namespace

TEST_F(ShopListTest, EachListHasOneCellPerThemeWithItsPictureAndRowsForItsHeight) {
    for (_TypeTabButtonShop kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        platform::GameObject* list = MakeList(kind);
        const size_t themes = _ThemeKindInShop::CatalogueLength(kind, themeInGame());
        ASSERT_EQ(list->childCount(), themes);
        // Shipped: 10 ball themes, 5 tubes and 7 backgrounds, none a multiple of 3 columns.
        const _DataTemplateShop shop = _DataTemplateShop::Load(_DataTemplateShop::AssetPath());
        const _DataListShop& data = shop.List(kind);
        // Integer division rounds up to whole rows of three: 10 themes give 12 / 3 = 4 rows, 5
        // give 7 / 3 = 2 and 7 give 9 / 3 = 3. Spacing lies between rows, hence one gap fewer than
        // rows.
        const size_t rows = (themes + 2) / 3;
        EXPECT_FLOAT_EQ(list->GetComponent<platform::RectTransform>()->rect().height,
                        rows * data.cellSize.y + (rows - 1) * data.spacing.y + 200);
        EXPECT_EQ(FaceOf(*list->GetChild(1)).picture,
                  kind == _TypeTabButtonShop::Ball   ? themeInGame().themeBalls()[1].itemBall.name()
                  : kind == _TypeTabButtonShop::Tube ? themeInGame().ThemeTube().themeTube[1].name()
                                                     : themeInGame().themeBackGround().themeBackGround[1].name());
    }
}

// A new player owns theme 0 of each kind (and background 1) and uses theme 0; then owns theme 2.
TEST_F(ShopListTest, TapEquipsOnlyAnOwnedThemeNotInUseStoresItAndRestylesTheBoard) {
    struct Case {
        size_t tapped;
        bool equips;
        const char* what;
    };
    // The rows run in order on one list and build on each other: the third puts theme 2 in use,
    // which is why the same tap must change nothing in the fourth.
    const Case cases[] = {{3, false, "not owned"}, {0, false, "already in use"}, {2, true, "owned"}, {2, false, "now in use"}};
    for (_TypeTabButtonShop kind : kKinds) {
        SCOPED_TRACE(Name(kind));
        platform::GameObject* list = MakeList(kind);
        ASSERT_EQ(BoardLook(kind), LookOf(kind, 0));
        if (kind == _TypeTabButtonShop::Ball) dataInGame().AddThemeBallUsed(2);
        if (kind == _TypeTabButtonShop::Tube) dataInGame().AddThemeTubeUsed(2);
        if (kind == _TypeTabButtonShop::Theme) dataInGame().AddThemeBackGroundUsed(2);
        // The list drew its cells before theme 2 was added, so it has to read the states again
        // before the faces are compared.
        list->GetComponent<_ICreateContentable>()->LoadStateThemeWhenEnable();
        size_t inUse = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const _DataTheme before = dataInGame().dataTheme();
            Tap(*list->GetChild(c.tapped));
            if (c.equips) inUse = c.tapped;
            EXPECT_EQ(_ThemeKindInShop::Equipped(kind, dataInGame()), static_cast<std::int32_t>(inUse)) << "stored";
            if (!c.equips) {
                EXPECT_EQ(dataInGame().dataTheme(), before);
            }
            EXPECT_EQ(BoardLook(kind), LookOf(kind, inUse));
            EXPECT_EQ(CellsShowing(*list, kind, _StateItem::Choosing), std::vector<size_t>{inUse});
            // Owned are 0 and 2, or 0, 1 and 2 for backgrounds, and one of them is in use. Of 10
            // balls that leaves 1 available and 8 locked; of 7 backgrounds, 2 available and 4
            // locked.
            EXPECT_EQ(CellsShowing(*list, kind, _StateItem::Available).size(), kind == _TypeTabButtonShop::Theme ? 2u : 1u);
            EXPECT_EQ(CellsShowing(*list, kind, _StateItem::Lock).size(), list->childCount() - (kind == _TypeTabButtonShop::Theme ? 3 : 2));
        }
    }
}

TEST_F(ShopListTest, FacesFollowOwnershipFirstAndThemesWonWhileTheShopIsClosed) {
    platform::GameObject* list = MakeList(_TypeTabButtonShop::Ball);
    const platform::GameObject& cell5 = *list->GetChild(5);
    EXPECT_EQ(FaceOf(cell5).pictureIndex, 0u) << "a locked picture lies beneath the veil of the frame";
    EXPECT_EQ(FaceOf(cell5).picture, themeInGame().themeBalls()[5].itemBall.name());

    dataInGame().set_indexThemeBall(5);  // in use but not owned: a damaged save
    dataInGame().AddThemeBallUsed(0);    // a duplicate changes nothing
    list->SetActive(false);
    dataInGame().AddThemeBallUsed(7);    // won while the shop is closed
    // No direct call to LoadStateThemeWhenEnable follows: switching the list on must be enough for
    // cell 7 to lose its lock.
    list->SetActive(true);
    // Themes 0 and 7 are owned, so 10 - 2 = 8 cells stay locked, cell 5 among them although its
    // index is the stored one. With no owned theme in use, both owned ones show as available.
    EXPECT_EQ(CellsShowing(*list, _TypeTabButtonShop::Ball, _StateItem::Lock).size(), 8u);
    EXPECT_TRUE(FaceOf(cell5).lock);
    EXPECT_EQ(CellsShowing(*list, _TypeTabButtonShop::Ball, _StateItem::Available), (std::vector<size_t>{0, 7}));
    EXPECT_EQ(FaceOf(*list->GetChild(7)).pictureIndex, list->GetChild(7)->childCount() - 1) << "owned: drawn on top";

    Tap(*list->GetChild(7));
    EXPECT_EQ(dataInGame().indexThemeBall(), 7);
    EXPECT_TRUE(FaceOf(cell5).lock) << "the theme that was in use is still not owned";
    EXPECT_EQ(CellsShowing(*list, _TypeTabButtonShop::Ball, _StateItem::Choosing), std::vector<size_t>{7});
}

TEST_F(ShopListTest, AThemeInUseOutsideTheCatalogueIsSkippedWhenAnotherIsPutInUse) {
    platform::GameObject* list = MakeList(_TypeTabButtonShop::Tube);
    dataInGame().AddThemeTubeUsed(1);
    // The five tubes have indices 0 to 4, so 99 names no cell. Both the reading of states and the
    // tap meet this index and must get past it for tube 1 to be put in use.
    dataInGame().set_indexThemeTube(99);
    list->GetComponent<_ICreateContentable>()->LoadStateThemeWhenEnable();
    Tap(*list->GetChild(1));
    EXPECT_EQ(dataInGame().indexThemeTube(), 1);
    EXPECT_EQ(BoardLook(_TypeTabButtonShop::Tube), LookOf(_TypeTabButtonShop::Tube, 1));
    EXPECT_EQ(CellsShowing(*list, _TypeTabButtonShop::Tube, _StateItem::Choosing), std::vector<size_t>{1});
}
