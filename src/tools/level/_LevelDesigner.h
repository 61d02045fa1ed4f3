#pragma once
#include <array>
#include <span>
#include <vector>

#include "tools/level/_DesignLevel.h"
#include "tools/level/_DesignScene.h"

// Makes the objects of a generated level in a design scene: the balls by colour, the tubes laid
// out in one or two rows (three past twelve tubes, as the game lays them), and a random deal of
// the balls into the tubes.
class _LevelDesigner {
public:
    static constexpr int kColourCount = 7;

    // `distanceBallInTube`: the spacing of the design-time ball column.
    _LevelDesigner(_DesignScene& scene, float distanceBallInTube) : _scene(scene), _distance(distanceBallInTube) {}

    // numColorBall distinct colours out of the seven, numMaxColorInATube balls of each, loose at
    // the scene root.
    void CreateBall(int numColorBall, int numMaxColorInATube);
    void CreateListBallAColor(int indexArrBall, int numMaxColorInATube);
    // Replaces the tubes of `parent` by numTubeInLevel new ones, "tube_0" on, laid out.
    void CreateListTube(int numTubeInLevel, int numMaxBallInTube, _DesignLevel& parent);
    // Deals the loose active balls into the tubes: numTubeNull of them stay empty, the coin
    // deciding which of the leading ones.
    void RandomBallToTube(int numBallInTube, int numColorBall, std::vector<_DesignTube>& listTube, int numTubeNull);

    // Body height by balls per tube; 0, logged, outside 3 to 6.
    static float GetValueScaleHeightTubeToNumMaxBall(int numMaxBallInTube);
    // Row heights (lower, upper) of two rows; both 0, logged, outside 3 to 6.
    static std::array<float, 2> GetValueYOfRowTube(int numMaxBallInTube);

private:
    void SortListTube(std::vector<_DesignTube>& listTube, int numMaxBallInTube);
    void DivideRowListTube(int numTubeRowUp, std::array<float, 2> arrValueY, std::span<_DesignTube> listTube);
    static void SortRowTube(float valueY, std::span<_DesignTube> listTube);

    _DesignScene& _scene;
    float _distance;
};
