#pragma once
// Less motion, for players whom movement on screen troubles. While motion is reduced, every
// tween that moves, turns, scales or resizes a rectangle (RectTransformTweens.h) takes no time:
// what it moves stands at its end at once (after the tween's delay), while fades and colour
// changes still run as long as they were meant to. So a view or popup that slides or pops
// open only fades. What moves every frame by itself (a drifting background) asks IsReduced and
// holds still.
namespace Engine::Motion {

bool IsReduced();
void SetReduced(bool reduced);
// The duration a movement of this many seconds gets now: none while motion is reduced.
double MovementSeconds(double seconds);

} // namespace Engine::Motion
