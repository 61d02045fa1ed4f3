#pragma once
#include <initializer_list>

#include "platform/engine/ui/Graphic.h"

// Sets the alpha of shop button parts at once (a fade of no duration).
struct _ShopFade {
    static void SetAlpha(std::initializer_list<platform::Graphic*> graphics, float alpha) {
        for (platform::Graphic* graphic : graphics) {
            if (!graphic) continue;
            platform::Color color = graphic->color();
            color.a = alpha;
            graphic->set_color(color);
        }
    }
};
