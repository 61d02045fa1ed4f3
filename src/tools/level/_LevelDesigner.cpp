/*
 * Generates a level's objects in three steps that share the scene's loose balls: CreateBall adds
 * them, CreateListTube builds and places the tubes, and RandomBallToTube moves the balls into the
 * tubes' holders. The deal comes last, since it takes whatever active balls lie loose and stacks
 * them around positions the tubes must already have. Wrong counts or capacities are logged and the
 * work goes on, so a caller has to check the settings beforehand.
 */
#include "tools/level/_LevelDesigner.h"

#include <string>

#include "board/_CreatorTube.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {
constexpr const char* kCapacityError = "Value number max ball in the tube has not set yet";
constexpr const char* kRowError = "Can't create row has only tube";
constexpr const char* kCountError = "The number of balls in the level differs from the calculated number of balls";
// The design-time tubes stand 0.04 taller than the game builds them.
constexpr float kDesignExtraHeight = 0.04f;
// Up to five tubes share one row, so the six-wide row of kRowX serves only levels of 11 or 12
// tubes.
constexpr int kMinTubeTwoRows = 6;

// x of each tube in rows of 2 to 6 tubes, left to right.
constexpr float kRowX[5][6] = {{-0.8f, 0.8f},
                               {-1.4f, 0.0f, 1.4f},
                               {-1.8f, -0.6f, 0.6f, 1.8f},
                               {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f},
                               {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}};
}  // namespace

// Draws colours without putting them back, so none comes twice; asking for more than kColourCount
// stops when the list runs out. Range's upper bound is exclusive, as the pick is used directly as
// an index.
void _LevelDesigner::CreateBall(int numColorBall, int numMaxColorInATube) {
    std::vector<int> colours;
    for (int c = 0; c < kColourCount; ++c) colours.push_back(c);
    for (int n = 0; n < numColorBall && !colours.empty(); ++n) {
        const int pick = platform::Random::Range(0, static_cast<int>(colours.size()));
        const int colour = colours[pick];
        colours.erase(colours.begin() + pick);
        CreateListBallAColor(colour, numMaxColorInATube);
    }
}

void _LevelDesigner::CreateListBallAColor(int indexArrBall, int numMaxColorInATube) {
    for (int i = 0; i < numMaxColorInATube; ++i) {
        _DesignBall ball;
        ball.name = "ball_" + std::to_string(indexArrBall) + "_" + std::to_string(i);
        ball.IdBall = static_cast<_IdOfBall>(indexArrBall);
        // The counter lives in the scene and is saved with it, so numbering runs on from one
        // generated level to the next instead of restarting at 0.
        ball.indexBallInLevel = _scene.numBallMade++;
        _scene.looseBalls.push_back(ball);
    }
}

void _LevelDesigner::CreateListTube(int numTubeInLevel, int numMaxBallInTube, _DesignLevel& parent) {
    parent.tubes.clear();
    const float height = GetValueScaleHeightTubeToNumMaxBall(numMaxBallInTube);
    for (int k = 0; k < numTubeInLevel; ++k) {
        _DesignTube tube;
        tube.name = "tube_" + std::to_string(k);
        tube.heightBody = height;
        tube.SetIdTubeWhenDesignLevel(k);
        parent.tubes.push_back(tube);
    }
    SortListTube(parent.tubes, numMaxBallInTube);
}

void _LevelDesigner::SortListTube(std::vector<_DesignTube>& listTube, int numMaxBallInTube) {
    const int n = static_cast<int>(listTube.size());
    if (n > _CreatorTube::kMaxTubeTwoRows) {
        // Past two rows of six the designer has no layout of its own: the game's three rows.
        const auto positions = _CreatorTube::GetListPosTube(numMaxBallInTube, n);
        // A tube for which the layout has no position keeps the one it had.
        for (int i = 0; i < n; ++i)
            if (positions[i]) listTube[i].position = *positions[i];
        return;
    }
    if (n < kMinTubeTwoRows) {
        SortRowTube(0.0f, listTube);
        return;
    }
    // An odd tube goes to the upper row: 7 tubes give 4 above and 3 below. With 6 to 12 tubes each
    // row gets 3 to 6, which SortRowTube accepts.
    DivideRowListTube((n + 1) / 2, GetValueYOfRowTube(numMaxBallInTube), listTube);
}

// arrValueY is (lower, upper), while the list starts with the upper row. For 7 tubes of capacity
// 4, tube_0 to tube_3 stand at y 1.8 and tube_4 to tube_6 at -1.8.
void _LevelDesigner::DivideRowListTube(int numTubeRowUp, std::array<float, 2> arrValueY, std::span<_DesignTube> listTube) {
    SortRowTube(arrValueY[1], listTube.first(numTubeRowUp));
    SortRowTube(arrValueY[0], listTube.subspan(numTubeRowUp));
}

void _LevelDesigner::SortRowTube(float valueY, std::span<_DesignTube> listTube) {
    const int n = static_cast<int>(listTube.size());
    // The bounds keep the kRowX index valid: a row of 4 reads kRowX[2]. A refused row keeps its
    // old positions.
    if (n < 2 || n > 6) {
        platform::Log::Error(kRowError);
        return;
    }
    for (int i = 0; i < n; ++i) listTube[i].position = {kRowX[n - 2][i], valueY};
}

// For 4 colours of 4 balls, 6 tubes and 2 empty ones, the coin may skip tubes 0 and 2, and the
// rest are filled. If it never skips, tubes 0 to 3 use up all 16 balls and the last two stay empty
// because the pool has run dry.
void _LevelDesigner::RandomBallToTube(int numBallInTube, int numColorBall, std::vector<_DesignTube>& listTube,
                                      int numTubeNull) {
    std::vector<int> pool;
    for (int i = 0; i < static_cast<int>(_scene.looseBalls.size()); ++i)
        if (_scene.looseBalls[i].active) pool.push_back(i);
    if (static_cast<int>(pool.size()) != numBallInTube * numColorBall) platform::Log::Error(kCountError);

    // The move leaves looseBalls empty, ready to take back what is not dealt. Pool entries are
    // indexes into `loose`, which must therefore keep its size and order until the end; `dealt`
    // marks what has been copied out.
    std::vector<_DesignBall> loose = std::move(_scene.looseBalls);
    std::vector<bool> dealt(loose.size(), false);
    int numTubeNullMade = 0;
    for (_DesignTube& tube : listTube) {
        tube.hasParentListBall = true;
        tube.parentListBall = _DesignHolder{"ParentListBall_" + tube.name, false, {}};
        // The first tube reached with no balls left still gets an empty holder; those after it
        // stay as CreateListTube made them, without one.
        if (pool.empty()) break;
        if (numTubeNullMade < numTubeNull && platform::Random::Range(0, 2) == 0) {
            ++numTubeNullMade;
            continue;
        }
        for (int i = 0; i < numBallInTube && !pool.empty(); ++i) {
            const int pick = platform::Random::Range(0, static_cast<int>(pool.size()));
            tube.parentListBall.balls.push_back(loose[pool[pick]]);
            dealt[pool[pick]] = true;
            pool.erase(pool.begin() + pick);
        }
        tube.SetPosListBallInTubeWhenDesignLevel(_distance);
    }
    // Inactive balls never entered the pool, so they return to the scene root here with any
    // surplus, in their old order.
    for (std::size_t i = 0; i < loose.size(); ++i)
        if (!dealt[i]) _scene.looseBalls.push_back(std::move(loose[i]));
}

float _LevelDesigner::GetValueScaleHeightTubeToNumMaxBall(int numMaxBallInTube) {
    const float height = _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(numMaxBallInTube);
    // The extra height is added only to a real height, so 0 still means that the capacity has
    // none.
    return height > 0 ? height + kDesignExtraHeight : 0.0f;
}

std::array<float, 2> _LevelDesigner::GetValueYOfRowTube(int numMaxBallInTube) {
    switch (numMaxBallInTube) {
        case 3: return {-1.5f, 1.5f};
        case 4: return {-1.8f, 1.8f};
        case 5: return {-2.0f, 2.0f};
        case 6: return {-2.3f, 2.3f};
        default:
            platform::Log::Error(kCapacityError);
            return {0.0f, 0.0f};
    }
}
