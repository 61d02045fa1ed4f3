#pragma once

class _UiInGamePlay;

// Stand-in for the heads-up display's play-screen time count, which the shop restarts when it
// closes back to the board but which does not exist yet: there is nothing to restart.
struct _ShopStandIns {
    static void RunCountTimeViewScreenGamePlay(_UiInGamePlay*) {}
};
