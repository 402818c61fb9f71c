#pragma once
// Measurements of mono sample buffers for the audio tests: where a sound is, how loud, at what pitch.
#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace measure {

inline std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
    std::vector<float> out(stereo.size() / 2);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = stereo[2 * i + channel];
    return out;
}

inline std::vector<float> Slice(const std::vector<float>& x, double fromSeconds, double toSeconds, int rate) {
    size_t a = std::min(x.size(), static_cast<size_t>(std::max(0.0, fromSeconds) * rate));
    size_t b = std::min(x.size(), static_cast<size_t>(std::max(0.0, toSeconds) * rate));
    return {x.begin() + a, x.begin() + std::max(a, b)};
}

inline float Peak(const std::vector<float>& x) {
    float p = 0;
    for (float v : x)
        p = std::max(p, std::fabs(v));
    return p;
}

inline float Rms(const std::vector<float>& x) {
    double s = 0;
    for (float v : x)
        s += double(v) * v;
    return x.empty() ? 0.0f : static_cast<float>(std::sqrt(s / x.size()));
}

// Seconds from the first to the last sample above `fraction` of the peak (0 for silence).
inline double ActiveSeconds(const std::vector<float>& x, int rate, float fraction = 0.01f) {
    float limit = Peak(x) * fraction;
    if (limit <= 0) return 0;
    size_t first = 0, last = 0;
    bool any = false;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i]) > limit) {
            if (!any) first = i;
            last = i;
            any = true;
        }
    return any ? double(last + 1 - first) / rate : 0;
}

// Seconds from the start to the loudest sample.
inline double PeakTime(const std::vector<float>& x, int rate) {
    size_t at = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (std::fabs(x[i]) > std::fabs(x[at])) at = i;
    return double(at) / rate;
}

// Power spectrum of a Hann-windowed stretch, zero-padded to a power of two of at least 8192.
inline std::vector<double> PowerSpectrum(const std::vector<float>& x, size_t& fftSize) {
    size_t n = 8192;
    while (n < x.size() * 2)
        n *= 2;
    std::vector<std::complex<double>> a(n);
    for (size_t i = 0; i < x.size(); ++i) {
        double w = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / std::max<size_t>(1, x.size() - 1));
        a[i] = x[i] * w;
    }
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        std::complex<double> wl = std::polar(1.0, -2 * std::numbers::pi / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= wl) {
                auto u = a[i + k], v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
    std::vector<double> p(n / 2);
    for (size_t k = 0; k < p.size(); ++k)
        p[k] = std::norm(a[k]);
    fftSize = n;
    return p;
}

// The strongest frequency in Hz above `minHz`, refined between bins.
inline double DominantHz(const std::vector<float>& x, int rate, double minHz = 20) {
    size_t n = 0;
    std::vector<double> p = PowerSpectrum(x, n);
    size_t lo = std::max<size_t>(1, static_cast<size_t>(minHz * n / rate)), best = lo;
    for (size_t k = lo; k + 1 < p.size(); ++k)
        if (p[k] > p[best]) best = k;
    double a = std::log(p[best - 1] + 1e-30), b = std::log(p[best] + 1e-30),
           c = std::log(p[best + 1] + 1e-30);
    double shift = (a - 2 * b + c) != 0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0;
    return (best + shift) * rate / double(n);
}

// Power-weighted mean frequency in Hz.
inline double CentroidHz(const std::vector<float>& x, int rate) {
    size_t n = 0;
    std::vector<double> p = PowerSpectrum(x, n);
    double s = 0, w = 0;
    for (size_t k = 1; k < p.size(); ++k)
        s += p[k] * k, w += p[k];
    return w > 0 ? s / w * rate / n : 0;
}

// Level of one frequency (Hz) in a stretch, as an amplitude: a full-scale sine gives about 1.
inline double LevelAt(const std::vector<float>& x, int rate, double hz) {
    std::complex<double> s = 0;
    for (size_t i = 0; i < x.size(); ++i)
        s += double(x[i]) * std::polar(1.0, -2 * std::numbers::pi * hz * i / rate);
    return x.empty() ? 0 : 2 * std::abs(s) / x.size();
}

// 0 for a pure tone, towards 1 for white noise: geometric over arithmetic mean of the power
// spectrum, over the band where sound effects live (100 Hz to 8 kHz).
inline double Flatness(const std::vector<float>& x, int rate) {
    size_t n = 0;
    std::vector<double> p = PowerSpectrum(x, n);
    size_t lo = 100 * n / rate, hi = std::min(p.size(), size_t(8000) * n / rate);
    double logSum = 0, sum = 0;
    for (size_t k = lo; k < hi; ++k)
        logSum += std::log(p[k] + 1e-20), sum += p[k];
    size_t m = hi - lo;
    return sum > 0 ? std::exp(logSum / m) / (sum / m) : 0;
}

// RMS levels of consecutive windows of `seconds`.
inline std::vector<float> Envelope(const std::vector<float>& x, int rate, double seconds) {
    size_t w = std::max<size_t>(1, static_cast<size_t>(seconds * rate));
    std::vector<float> out;
    for (size_t i = 0; i + w <= x.size(); i += w)
        out.push_back(Rms({x.begin() + i, x.begin() + i + w}));
    return out;
}

} // namespace measure
