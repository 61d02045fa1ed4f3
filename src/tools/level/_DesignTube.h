#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "tools/level/_DesignHolder.h"

// One tube of a design scene: its number, world position, body height and ball holder. A tube
// without a holder stands empty.
struct _DesignTube {
    std::string name;
    std::int32_t idTube = 0;
    platform::Vec2 position;
    float heightBody = 0;
    bool active = true;
    bool hasParentListBall = false;
    _DesignHolder parentListBall;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("name", name);
        v.Field("idTube", idTube);
        v.Field("position", position);
        v.Field("heightBody", heightBody);
        v.Field("active", active);
        v.Field("hasParentListBall", hasParentListBall);
        v.Field("parentListBall", parentListBall);
    }

    void SetIdTubeWhenDesignLevel(int id) { idTube = id; }
    // The holder's active balls, bottom first.
    std::vector<_DesignBall*> ActiveBalls();
    // The active balls become the holder's balls in this order and stand in a column centred on
    // the tube, `distance` apart.
    void SetListBallOnClickResetWhenDesign(const std::vector<_DesignBall*>& listBall, float distance);
    void SetPosListBallInTubeWhenDesignLevel(float distance);

    bool operator==(const _DesignTube&) const = default;
};
