#pragma once

namespace platform {

// How a looping tween starts its next loop: back at the start (Restart), playing the last loop
// backwards (Yoyo), or going on from where the last loop ended (Incremental).
enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace platform
