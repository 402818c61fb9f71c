#pragma once
// What the application calls once at start-up to have sound.
//   windowed runs: InstallAudio(loop, AudioOutput::Device)
//   headless runs and tests: InstallAudio(loop, AudioOutput::Null)
// It installs the backend in Audio, synthesizes the game's sound set into Audio::sounds() at the
// backend's rate, and adds a Render-phase hook that advances audio by each frame's unscaled time
// (the null backend mixes then, after every play of the frame has been asked for). Call
// Audio::Reset() before SDL_Quit.
class FrameLoop;

enum class AudioOutput {
    // The sound device through SDL; SDL's dummy driver where there is no sound card. If even that
    // cannot open, one line on stderr and the null backend.
    Device,
    // No device: mixed on the main thread into a buffer (NullAudioBackend).
    Null,
};

void InstallAudio(FrameLoop& loop, AudioOutput output, int sampleRate = 48000);
