#pragma once
// The screens' calls into parts of a level that other modules own: the shelf game's input and its
// row of boxes, and the timed event's countdown. A level without such a part ignores the call.
namespace LevelLinks {
// The shelf player's input and the box row's dragging (the themed-shelf notice switches them on).
void SetShelfInputActive(bool active);
// Shows or hides the whole row of boxes (the lucky cups and the café upgrade view hide it).
void ShowCardboardRow(bool shown);
// The timed event's countdown, which runs while a level is played.
void StartTimedEventCountdown();
void StopTimedEventCountdown();
} // namespace LevelLinks
