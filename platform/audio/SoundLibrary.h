#pragma once
// Named clips, made once at start-up (usually by synthesizing a table of recipes) and shared by
// every scene of the run.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/SoundRecipe.h"

class SoundLibrary {
public:
    // Synthesizes every recipe at `sampleRate` frames per second. A later recipe with the name of an
    // earlier one replaces it.
    static SoundLibrary FromRecipes(std::span<const SoundRecipe> recipes, int sampleRate);

    // Adds or replaces the clip under its own name.
    void Add(AudioClipRef clip);
    // Null when no clip has that name (exact, case-sensitive).
    AudioClipRef Find(std::string_view name) const;
    // The names, in the order they were first added.
    std::vector<std::string> Names() const;
    size_t size() const { return _clips.size(); }

private:
    std::vector<AudioClipRef> _clips;
};
