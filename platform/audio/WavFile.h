#pragma once
// Writes 16-bit PCM WAV files, for listening to what a headless run or a recipe made.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace WavFile {
// `samples` are interleaved frames of `channels` values in [-1, 1] (beyond that, clipped). Returns
// "" or the reason the file could not be written.
std::string Write(const std::filesystem::path& path, int sampleRate, int channels,
                  const std::vector<float>& samples);
std::string Write(const std::filesystem::path& path, const AudioClip& clip);
} // namespace WavFile
