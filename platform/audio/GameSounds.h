#pragma once
// The sound set the game ships with: one recipe per name the game plays (pops and blobs, coin
// pings, star chimes, fanfares, shelf sweeps, whooshes, clicks, a stamp's thud, a retch).
#include <span>

#include "platform/audio/SoundRecipe.h"

std::span<const SoundRecipe> GameSoundRecipes();
