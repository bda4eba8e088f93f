#pragma once
// How a looping tween starts its next round: from the beginning again
// (Restart) or by playing the previous round backwards (Yoyo).

namespace engine {

enum class LoopType { Restart, Yoyo };

}  // namespace engine
