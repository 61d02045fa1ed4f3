#pragma once
#include <string>
#include <vector>

#include "tools/level/_DesignBall.h"

// A tube's ball holder: the object whose children are the tube's balls, bottom first. The
// designer makes it a child of the level root ("ParentListBall_tube_k"); a rebuilt pack level
// makes it a child of the tube itself ("ParentListBall").
struct _DesignHolder {
    std::string name;
    bool isChildOfTube = false;
    std::vector<_DesignBall> balls;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("name", name);
        v.Field("isChildOfTube", isChildOfTube);
        v.Field("balls", balls);
    }

    bool operator==(const _DesignHolder&) const = default;
};
