#pragma once
#include <array>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/di/Deps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"

class _TubeFacade;

// Lays the tubes of a level out in rows centred on x 0 and builds the extra tube. Up to 4 tubes
// stand in one row at y 0; 5 to 12 in two rows whose heights follow the capacity, the first
// half (rounded up) in the upper row; 13 or more in three rows with a wider spacing. Within a
// row tubes stand left to right in list order. Only the tubes' own world positions change.
class _CreatorTube {
public:
    using Dependencies = platform::Deps<const platform::Template*>;

    static constexpr int kMaxTubeInRow = 8;
    static constexpr int kMaxTubeOneRow = 4;
    static constexpr int kMaxTubeTwoRows = 12;
    // Three rows of tubes taller than this would overlap.
    static constexpr int kMaxCapacityThreeRows = 4;

    // The most tubes a level of a capacity may hold: the layout still places every tube once the
    // extra one is added, in three rows of eight for short tubes and two rows of six for tall
    // ones. The game's pack reader and the authoring tools refuse levels past it.
    static constexpr int MaxTubeInLevel(int numMaxBallInTube) {
        return (numMaxBallInTube <= kMaxCapacityThreeRows ? 3 * kMaxTubeInRow : kMaxTubeTwoRows) - 1;
    }

    // prefabTube: the tube template, a registered one that lives as long as the game; its
    // first child is the body, scaled to the capacity.
    explicit _CreatorTube(const platform::Template* prefabTube);

    void SortListTube(int numMaxBallInTube, const std::vector<_TubeFacade*>& listTube);
    // Puts tubeAdd's tube into the list where the rows stay as they were (the middle of the
    // upper row, or the end of the list), lays the list out and returns the new tube's index.
    int SortListTube(int numMaxBallInTube, std::vector<_TubeFacade*>& listTube, platform::GameObject& tubeAdd);
    // Where the layout stands each tube of a level of numTube tubes, in list order. A row it
    // cannot make (of one tube, or of more than eight) is logged and its tubes have no place.
    static std::vector<std::optional<platform::Vec2>> GetListPosTube(int numMaxBallInTube, int numTube);
    // A new tube under paren with its body scaled to the capacity; where it stands is the
    // caller's to decide.
    platform::GameObject* GetTubeAdded(int numMaxBallInTube, platform::GameObject* paren, int idTube);

    // The body's vertical scale for a capacity; 0 (logged) outside 3 to 6.
    static float GetValueScaleHeightTubeToNumMaxBall(int numMaxBallInTube);
    // Two-row heights, lower row first; both 0 (logged) outside 3 to 6.
    static std::array<float, 2> GetValueYOfRowTube(int numMaxBallInTube);
    // Three-row heights, lowest row first.
    static std::array<float, 3> GetValueYOfRowTube3();
    // Sets the body (first child) of a tube to the height of its capacity, keeping x and z.
    static void SetHeightBody(platform::GameObject& tube, float height);

private:
    static void PlaceRow(std::vector<std::optional<platform::Vec2>>& positions, int first, int numTubeInARow,
                         float valueY, bool isThreeRow);
    static void MoveTubes(const std::vector<std::optional<platform::Vec2>>& positions,
                          const std::vector<_TubeFacade*>& listTube);
    static float RowX(int numTubeInARow, int index, bool isThreeRow);

    const platform::Template* _prefabTube;
};
