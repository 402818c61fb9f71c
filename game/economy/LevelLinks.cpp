#include "game/economy/LevelLinks.h"

// The shelf player, the box row and the timed event are not part of the game yet; until they are,
// no level has them and every call finds nothing to do.
namespace LevelLinks {
void SetShelfInputActive(bool) {}
void ShowCardboardRow(bool) {}
void StartTimedEventCountdown() {}
void StopTimedEventCountdown() {}
} // namespace LevelLinks
