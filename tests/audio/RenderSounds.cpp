// Writes every clip of the game's sound set as a WAV file into the folder given, to listen to or to
// measure: audio_render_sounds OUT_DIR [SAMPLE_RATE]
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/audio/GameSounds.h"
#include "platform/audio/WavFile.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR [SAMPLE_RATE]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const int rate = argc > 2 ? std::atoi(argv[2]) : 48000;
    if (rate <= 0) {
        std::fprintf(stderr, "sample rate \"%s\": expected a positive number\n", argv[2]);
        return 2;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }
    for (const SoundRecipe& r : GameSoundRecipes()) {
        AudioClipRef clip = Synthesize(r, rate);
        std::string error = WavFile::Write(dir / (std::string(r.name) + ".wav"), *clip);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        std::printf("%-12s %.3f s\n", clip->name().c_str(), clip->length());
    }
    return 0;
}
