#pragma once
#include <string>

// The three frames of a shop cell, by its face.
struct _SpritesItemFrame {
    std::string frameActive;     // the theme in use
    std::string frameAvailable;  // owned
    std::string frameLock;       // not owned

    template <class Visitor>
    void Fields(Visitor& v) {
        v.Field("frameActive", frameActive);
        v.Field("frameAvailable", frameAvailable);
        v.Field("frameLock", frameLock);
    }
};
