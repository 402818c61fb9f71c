/*
 * Clips sit in a flat list searched from the front by exact name. Recipes pass through the same
 * Add as single clips, and that is what keeps names unique.
 */
#include "platform/audio/SoundLibrary.h"

SoundLibrary SoundLibrary::FromRecipes(std::span<const SoundRecipe> recipes, int sampleRate) {
    SoundLibrary library;
    for (const SoundRecipe& r : recipes)
        library.Add(Synthesize(r, sampleRate));
    return library;
}

void SoundLibrary::Add(AudioClipRef clip) {
    if (!clip) return;
    for (AudioClipRef& c : _clips)
        if (c->name() == clip->name()) {
            // Overwriting the slot keeps its place, so a replaced clip doesn't move in Names().
            c = std::move(clip);
            return;
        }
    _clips.push_back(std::move(clip));
}

AudioClipRef SoundLibrary::Find(std::string_view name) const {
    for (const AudioClipRef& c : _clips)
        if (c->name() == name) return c;
    return nullptr;
}

std::vector<std::string> SoundLibrary::Names() const {
    std::vector<std::string> names;
    for (const AudioClipRef& c : _clips)
        names.push_back(c->name());
    return names;
}
