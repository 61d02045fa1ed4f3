#pragma once

// One tap pair: lift the top ball of tube `from` and drop it on tube `to` (indices in level order).
struct _LevelMove {
    int from = 0;
    int to = 0;

    bool operator==(const _LevelMove&) const = default;
};
