/*
 * Builds the whole file in memory, a 44-byte header followed by the samples, and writes it in one
 * go. Both Write overloads end in the same code, and failures come back as text that starts with
 * the path.
 */
#include "platform/audio/WavFile.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace {
// Low byte first, as WAV requires, whatever the machine's own byte order.
void Put16(std::string& b, uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}
void Put32(std::string& b, uint32_t v) {
    Put16(b, static_cast<uint16_t>(v & 0xFFFF));
    Put16(b, static_cast<uint16_t>(v >> 16));
}
} // namespace

std::string WavFile::Write(const std::filesystem::path& path, int sampleRate, int channels,
                           const std::vector<float>& samples) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::string b;
    b.reserve(44 + dataBytes);
    b += "RIFF";
    // This size leaves out the 8 bytes up to and including itself: 44 - 8 = 36, plus the data.
    Put32(b, 36 + dataBytes);
    b += "WAVEfmt ";
    Put32(b, 16);
    Put16(b, 1); // integer PCM
    Put16(b, static_cast<uint16_t>(channels));
    Put32(b, static_cast<uint32_t>(sampleRate));
    Put32(b, static_cast<uint32_t>(sampleRate * channels * 2));
    Put16(b, static_cast<uint16_t>(channels * 2));
    Put16(b, 16);
    b += "data";
    Put32(b, dataBytes);
    for (float s : samples) {
        float c = std::clamp(s, -1.0f, 1.0f);
        // Full scale is symmetric: 1 gives 32767 and -1 gives -32767, stored as 0x8001.
        Put16(b, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return path.string() + ": cannot open for writing: " + std::strerror(errno);
    out.write(b.data(), static_cast<std::streamsize>(b.size()));
    // Closing flushes what is still buffered, so the check below also catches errors that appear
    // only then.
    out.close();
    if (!out) return path.string() + ": write failed: " + std::strerror(errno);
    return "";
}

std::string WavFile::Write(const std::filesystem::path& path, const AudioClip& clip) {
    return Write(path, clip.sampleRate(), clip.channels(), clip.samples());
}
