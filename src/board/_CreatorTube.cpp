/*
 * Computes where tubes stand, moves them there and creates the extra tube. The layout first
 * produces one optional position per list index, and a separate step then moves the tubes, so a
 * row that cannot be made leaves its tubes where they were. An extra tube is first created from
 * the template and scaled, then inserted in the list at an index that keeps the other tubes in
 * their rows where possible. List order decides the place, so callers must keep the list in layout
 * order.
 */
#include "board/_CreatorTube.h"

#include <algorithm>
#include <cmath>

#include "board/_TubeFacade.h"
#include "platform/core/Log.h"
#include "platform/di/ObjectCreation.h"

namespace {
constexpr const char* kCapacityError = "Value number max ball in the tube has not set yet";
constexpr const char* kRowError = "Can't create row has only tube";

// A single tube has no entry in the x tables, and the even spacing for long rows divides by the
// tube count minus one.
constexpr int kMinTubeInRow = 2;

// x of each tube in rows of 2 to 6, left to right.
constexpr float kRowXNarrow[5][6] = {{-0.8f, 0.8f},
                                     {-1.4f, 0.0f, 1.4f},
                                     {-1.8f, -0.6f, 0.6f, 1.8f},
                                     {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f},
                                     {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}};
// Used in three-row layouts: a row of six is spaced 1.2 apart here against 1.0 in the narrow
// table.
constexpr float kRowXWide[5][6] = {{-1.0f, 1.0f},
                                   {-1.6f, 0.0f, 1.6f},
                                   {-2.25f, -0.75f, 0.75f, 2.25f},
                                   {-2.6f, -1.3f, 0.0f, 1.3f, 2.6f},
                                   {-3.0f, -1.8f, -0.6f, 0.6f, 1.8f, 3.0f}};

// With an odd count the upper row gets the extra tube: 7 gives 4 above and 3 below.
int HalfRoundedUp(int n) { return (n + 1) / 2; }
}  // namespace

_CreatorTube::_CreatorTube(const platform::Template* prefabTube) : _prefabTube(prefabTube) {}

void _CreatorTube::SortListTube(int numMaxBallInTube, const std::vector<_TubeFacade*>& listTube) {
    MoveTubes(GetListPosTube(numMaxBallInTube, static_cast<int>(listTube.size())), listTube);
}

// Returns -1 and leaves the list as it was when the object has no tube component. Otherwise the
// returned index is where the tube now sits, and tubes behind it have moved up by one.
int _CreatorTube::SortListTube(int numMaxBallInTube, std::vector<_TubeFacade*>& listTube,
                               platform::GameObject& tubeAdd) {
    _TubeFacade* added = tubeAdd.GetComponent<_TubeFacade>();
    if (!added) {
        platform::Log::Error(platform::Cat("extra tube ", tubeAdd.name(), " has no tube component; it is not laid out"));
        return -1;
    }
    const int c = static_cast<int>(listTube.size());
    if (c <= kMaxTubeOneRow) {
        // Five tubes stay in one row here, so the four already standing do not jump.
        listTube.push_back(added);
        std::vector<std::optional<platform::Vec2>> row(listTube.size());
        PlaceRow(row, 0, c + 1, 0.0f, false);
        MoveTubes(row, listTube);
        return c;
    }
    // Two rows: even, the new tube ends the upper row; odd, it ends the lower row. Three rows: it
    // ends the list.
    const int index = c >= kMaxTubeTwoRows ? c : c % 2 == 0 ? c / 2 : c;
    listTube.insert(listTube.begin() + index, added);
    SortListTube(numMaxBallInTube, listTube);
    return index;
}

std::vector<std::optional<platform::Vec2>> _CreatorTube::GetListPosTube(int numMaxBallInTube, int numTube) {
    // Clamped because a negative count cast to size_t would ask for a huge vector. Entries start
    // empty and stay so unless a row fills them.
    std::vector<std::optional<platform::Vec2>> positions(static_cast<size_t>(std::max(numTube, 0)));
    if (numTube <= kMaxTubeOneRow) {
        PlaceRow(positions, 0, numTube, 0.0f, false);
    } else if (numTube <= kMaxTubeTwoRows) {
        const std::array<float, 2> y = GetValueYOfRowTube(numMaxBallInTube);
        const int upper = HalfRoundedUp(numTube);
        PlaceRow(positions, 0, upper, y[1], false);
        PlaceRow(positions, upper, numTube - upper, y[0], false);
    } else {
        const std::array<float, 3> y = GetValueYOfRowTube3();
        // Divided as floating point so the remainder rounds up. For 13 tubes the rows hold 5, 5
        // and 3, with the shortest at the bottom; 24 tubes fill three rows of 8.
        const int perRow = static_cast<int>(std::ceil(numTube / 3.0));
        PlaceRow(positions, 0, perRow, y[2], true);
        PlaceRow(positions, perRow, perRow, y[1], true);
        PlaceRow(positions, 2 * perRow, numTube - 2 * perRow, y[0], true);
    }
    return positions;
}

// Returns null without a template or when instantiation fails. A tube without its component is
// logged but still returned; the sorting overload then refuses it with -1.
platform::GameObject* _CreatorTube::GetTubeAdded(int numMaxBallInTube, platform::GameObject* paren, int idTube) {
    const float height = GetValueScaleHeightTubeToNumMaxBall(numMaxBallInTube);
    if (!_prefabTube) {
        platform::Log::Error("extra tube: no tube template was given; no tube is added");
        return nullptr;
    }
    platform::GameObject* tube = platform::ObjectCreation::Instantiate(*_prefabTube, paren);
    if (!tube) return nullptr;
    SetHeightBody(*tube, height);
    if (_TubeFacade* facade = tube->GetComponent<_TubeFacade>()) {
        facade->set_idTube(idTube);
        facade->set_maxNumBallInTube(numMaxBallInTube);
    } else {
        platform::Log::Error(platform::Cat("tube template ", _prefabTube->path, " has no tube component"));
    }
    return tube;
}

// Each ball of capacity above 3 adds 0.1 to the scale.
float _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(int numMaxBallInTube) {
    switch (numMaxBallInTube) {
        case 3: return 0.34f;
        case 4: return 0.44f;
        case 5: return 0.54f;
        case 6: return 0.64f;
        default:
            platform::Log::Error(kCapacityError);
            return 0.0f;
    }
}

// The gap between the rows grows with the capacity, from 3.0 at 3 balls to 4.6 at 6, to make room
// for taller tubes.
std::array<float, 2> _CreatorTube::GetValueYOfRowTube(int numMaxBallInTube) {
    switch (numMaxBallInTube) {
        case 3: return {-1.5f, 1.5f};
        case 4: return {-1.6f, 1.5f};
        case 5: return {-2.0f, 2.0f};
        case 6: return {-2.3f, 2.3f};
        default:
            platform::Log::Error(kCapacityError);
            return {0.0f, 0.0f};
    }
}

std::array<float, 3> _CreatorTube::GetValueYOfRowTube3() { return {-3.0f, 0.5f, 4.0f}; }

// Only the first child is scaled, so the tube's root and its other children keep their own scale.
void _CreatorTube::SetHeightBody(platform::GameObject& tube, float height) {
    if (tube.childCount() == 0) {
        platform::Log::Error(platform::Cat("tube ", tube.name(), " has no body to scale"));
        return;
    }
    platform::Transform& body = tube.GetChild(0)->transform();
    platform::Vec3 scale = body.localScale();
    scale.y = height;
    body.set_localScale(scale);
}

// Fills positions from first onward, so the vector must already reach first + numTubeInARow. A
// refused row writes nothing, which is how its tubes end up without a place.
void _CreatorTube::PlaceRow(std::vector<std::optional<platform::Vec2>>& positions, int first, int numTubeInARow,
                            float valueY, bool isThreeRow) {
    if (numTubeInARow < kMinTubeInRow || numTubeInARow > kMaxTubeInRow) {
        platform::Log::Error(kRowError);
        return;
    }
    for (int i = 0; i < numTubeInARow; ++i)
        positions[static_cast<size_t>(first + i)] = platform::Vec2(RowX(numTubeInARow, i, isThreeRow), valueY);
}

void _CreatorTube::MoveTubes(const std::vector<std::optional<platform::Vec2>>& positions,
                             const std::vector<_TubeFacade*>& listTube) {
    // Stops at the shorter of the two lists and skips empty places. Tubes that are moved get z 0,
    // whatever depth they had.
    for (size_t i = 0; i < listTube.size() && i < positions.size(); ++i)
        if (positions[i]) listTube[i]->transform().set_position({positions[i]->x, positions[i]->y, 0.0f});
}

// Needs a row of 2 to 8 tubes, which PlaceRow ensures; the table index is the count minus 2, so a
// row of 2 reads the first line.
float _CreatorTube::RowX(int numTubeInARow, int index, bool isThreeRow) {
    if (numTubeInARow <= 6) return (isThreeRow ? kRowXWide : kRowXNarrow)[numTubeInARow - 2][index];
    // Seven or eight tubes share the width of a row of six, evenly spaced and centred on x 0.
    const float half = isThreeRow ? 3.0f : 2.5f;
    // In a narrow row of 7, index 0 gives -2.5, index 3 gives 0 and index 6 gives 2.5, with steps
    // of 5 / 6.
    return -half + 2.0f * half * static_cast<float>(index) / static_cast<float>(numTubeInARow - 1);
}
