#pragma once
#include <cstdint>
#include <vector>

// Saved record of the player's themes: the current ball, tube and background (positions in
// their catalogues), the owned ones in the order they were added, and whether the player has
// ever chosen a background (a save from before that member reads as not chosen). The member
// values are the first-run values.
struct _DataTheme {
    bool isShowGiftIsBallId8 = false;
    std::int32_t indexThemeBall = 0;
    std::int32_t indexThemeTube = 0;
    std::int32_t indexThemeBackGround = 0;
    std::vector<std::int32_t> listThemeBallUsed{0};
    std::vector<std::int32_t> listThemeTubeUsed{0};
    std::vector<std::int32_t> listThemeBackGroundUsed{0, 1};
    bool isChooseBackGround = false;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("isShowGiftIsBallId8", isShowGiftIsBallId8);
        v.Field("indexThemeBall", indexThemeBall);
        v.Field("indexThemeTube", indexThemeTube);
        v.Field("indexThemeBackGround", indexThemeBackGround);
        v.Field("listThemeBallUsed", listThemeBallUsed);
        v.Field("listThemeTubeUsed", listThemeTubeUsed);
        v.Field("listThemeBackGroundUsed", listThemeBackGroundUsed);
        v.Field("isChooseBackGround", isChooseBackGround);
    }

    bool operator==(const _DataTheme&) const = default;
};
