#pragma once
#include "platform/core/Math.h"

namespace platform {

// The screen the game draws to: its size in pixels and the safe area the backend reports
// (the whole window on the desktop, a set size headless).
class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static Rect safeArea() { return safeArea_; }
    static void SetSize(int width, int height) {
        width_ = width;
        height_ = height;
        safeArea_ = {0, 0, static_cast<float>(width), static_cast<float>(height)};
    }
    static void SetSafeArea(Rect area) { safeArea_ = area; }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline Rect safeArea_{0, 0, 540, 960};
};

}  // namespace platform
