#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/level/_DesignTube.h"

// One level object of a design scene: a root carrying the level component, tagged "level", with
// its tubes in hierarchy order. The capacity is what the designer handed the level component.
struct _DesignLevel {
    std::string name;
    bool active = true;
    std::int32_t numMaxBallInTube = 0;
    std::vector<_DesignTube> tubes;

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("name", name);
        v.Field("active", active);
        v.Field("numMaxBallInTube", numMaxBallInTube);
        v.Field("tubes", tubes);
    }

    bool operator==(const _DesignLevel&) const = default;
};
