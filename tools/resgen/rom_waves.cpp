// "WAVEROM.DAT": 96 single-cycle shapes built from formulas - basic analog shapes, pulses,
// band-limited and additive spectra, vowel-like formants, FM and noise tables.
#include "rom_waves.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "resgen.h"

namespace RomWaves {
namespace {

constexpr double kPi = 3.14159265358979323846;
using Cycle = std::function<double(double)>;  // phase 0..1 -> value

double Sine(double t)
{
    return std::sin(2 * kPi * t);
}

// Sum of harmonics 1..amplitudes.size() with the given amplitudes (and phases 0).
Cycle Additive(std::vector<double> amplitudes)
{
    return [amplitudes](double t) {
        double v = 0;
        for (std::size_t h = 0; h < amplitudes.size(); ++h) v += amplitudes[h] * std::sin(2 * kPi * (h + 1) * t);
        return v;
    };
}

// Harmonic amplitudes shaped by resonances (formants) at multiples of the fundamental.
Cycle Formant(double f1, double f2, double f3, double width)
{
    std::vector<double> a(32);
    for (int h = 1; h <= 32; ++h) {
        auto peak = [&](double f, double gain) { return gain * std::exp(-std::pow((h - f) / width, 2)); };
        a[h - 1] = (peak(f1, 1.0) + peak(f2, 0.6) + peak(f3, 0.3)) / std::sqrt(static_cast<double>(h));
    }
    return Additive(a);
}

// A repeatable pseudo-random table, smoothed `passes` times (circularly).
std::vector<double> Noise(uint32_t seed, int passes)
{
    std::vector<double> v(kSamples);
    for (auto& x : v) {
        seed = seed * 1664525u + 1013904223u;
        x = static_cast<double>(seed >> 8) / static_cast<double>(1u << 24) * 2 - 1;
    }
    for (int p = 0; p < passes; ++p) {
        std::vector<double> s(kSamples);
        for (int i = 0; i < kSamples; ++i)
            s[i] = 0.25 * v[(i + kSamples - 1) % kSamples] + 0.5 * v[i] + 0.25 * v[(i + 1) % kSamples];
        v = s;
    }
    return v;
}

std::vector<Cycle> Table()
{
    std::vector<Cycle> t;
    // 0-3: the basic analog shapes.
    t.push_back(Sine);
    t.push_back([](double x) { return x < 0.25 ? 4 * x : x < 0.75 ? 2 - 4 * x : 4 * x - 4; });
    t.push_back([](double x) { return 2 * x - 1; });
    t.push_back([](double x) { return 1 - 2 * x; });
    // 4-11: square and pulses from 50 % down to 1/16.
    for (double width : {0.5, 0.4375, 0.375, 0.3125, 0.25, 0.1875, 0.125, 0.0625})
        t.push_back([width](double x) { return x < width ? 1.0 : -1.0; });
    // 12-23: band-limited saws and squares with 2 to 7 harmonics.
    for (int n = 2; n <= 7; ++n) {
        std::vector<double> saw(n);
        for (int h = 1; h <= n; ++h) saw[h - 1] = 1.0 / h;
        t.push_back(Additive(saw));
    }
    for (int n = 2; n <= 7; ++n) {
        std::vector<double> sq(2 * n - 1, 0.0);
        for (int h = 1; h <= 2 * n - 1; h += 2) sq[h - 1] = 1.0 / h;
        t.push_back(Additive(sq));
    }
    // 24-35: organ-like drawbar registrations (harmonics 1, 2, 3, 4, 6, 8).
    const std::vector<std::vector<double>> organs = {{1, 1, 0, 1},
                                                     {1, 0, 1},
                                                     {1, 0.5, 0.5, 0.5, 0, 0.5},
                                                     {0.6, 1, 0.6},
                                                     {1, 0, 0, 0, 0, 0, 0, 1},
                                                     {1, 1, 1, 1},
                                                     {1, 0, 0.8, 0, 0.6},
                                                     {0.3, 1, 0, 0.6, 0, 0.4},
                                                     {1, 0.2, 0.7, 0.1, 0.5},
                                                     {1, 0, 0, 0.7, 0, 0.5, 0, 0.4},
                                                     {0.5, 0.5, 1},
                                                     {1, 0.7, 0.5, 0.35, 0.25, 0.18}};
    for (const auto& a : organs) t.push_back(Additive(a));
    // 36-47: vowel-like formant spectra, low and high.
    const double vowels[6][3] = {{7, 11, 25}, {4, 20, 26}, {3, 23, 30}, {5, 9, 24}, {3, 8, 23}, {6, 15, 24}};
    for (const auto& v : vowels) t.push_back(Formant(v[0], v[1], v[2], 1.5));
    for (const auto& v : vowels) t.push_back(Formant(v[0] / 2, v[1] / 2, v[2] / 2, 1.0));
    // 48-59: two-operator FM with several ratios and depths.
    const double fm[12][2] = {{1, 1}, {1, 2},   {1, 3.5}, {2, 1},   {2, 3}, {3, 2},
                              {1, 5}, {4, 1.5}, {5, 2},   {0.5, 4}, {7, 1}, {3, 6}};
    for (const auto& p : fm)
        t.push_back([r = p[0], d = p[1]](double x) { return std::sin(2 * kPi * x + d * std::sin(2 * kPi * r * x)); });
    // 60-67: hard-synced saws and sines (the slave runs k times as fast).
    for (double k : {1.5, 2.25, 3.0, 4.5}) t.push_back([k](double x) { return 2 * std::fmod(k * x, 1.0) - 1; });
    for (double k : {1.5, 2.5, 3.5, 5.5}) t.push_back([k](double x) { return std::sin(2 * kPi * k * x); });
    // 68-75: rectified and clipped sines, steps and curves.
    t.push_back([](double x) { return std::abs(Sine(x)) * 2 - 1; });
    t.push_back([](double x) { return x < 0.5 ? Sine(x) : 0.0; });
    t.push_back([](double x) { return std::clamp(3 * Sine(x), -1.0, 1.0); });
    t.push_back([](double x) { return std::floor(x * 4) / 1.5 - 1; });
    t.push_back([](double x) { return std::floor(x * 8) / 3.5 - 1; });
    t.push_back([](double x) { return std::pow(Sine(x), 3); });
    t.push_back([](double x) { return x < 0.5 ? 1 - 16 * (x - 0.25) * (x - 0.25) : 16 * (x - 0.75) * (x - 0.75) - 1; });
    t.push_back([](double x) { return std::exp(-6 * x) * 2 - 1; });
    // 76-83: resonant, bell and percussive spectra.
    t.push_back(Additive({1, 0, 0, 0, 0.8, 0, 0, 0, 0.4}));
    t.push_back(Additive({0.2, 0.2, 0.3, 0.5, 1, 0.5, 0.3, 0.2}));
    t.push_back(Additive({1, 0, 0.3, 0, 0, 0.5, 0, 0, 0, 0.3, 0, 0, 0.2}));
    t.push_back(Additive({0.1, 0.2, 0.4, 0.8, 1, 0.8, 0.6, 0.4, 0.3, 0.2, 0.1}));
    t.push_back(Additive({1, -0.5, 0.33, -0.25, 0.2, -0.17, 0.14, -0.125}));
    t.push_back(Additive({1, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2, 0.1}));
    t.push_back([](double x) { return std::sin(2 * kPi * x) * std::sin(2 * kPi * 7 * x); });
    t.push_back([](double x) { return std::sin(2 * kPi * x + 0.9 * std::sin(2 * kPi * 11 * x) * (1 - x)); });
    // 84-91: noise tables from raw to smooth.
    for (int i = 0; i < 8; ++i) {
        const auto v = Noise(0x5EED0000u + 7919u * i, i * 2);
        t.push_back([v](double x) { return v[static_cast<int>(x * kSamples) % kSamples]; });
    }
    // 92-95: mixes of the basic shapes.
    t.push_back([](double x) { return 0.5 * Sine(x) + 0.5 * (2 * x - 1); });
    t.push_back([](double x) { return 0.5 * Sine(x) + 0.5 * (x < 0.5 ? 1 : -1); });
    t.push_back([](double x) { return (2 * x - 1) + (2 * std::fmod(x + 0.33, 1.0) - 1); });
    t.push_back([](double x) { return Sine(x) * (1 - x) + Sine(3 * x) * x; });
    return t;
}

}  // namespace

std::array<int16_t, kSamples> Shape(int n)
{
    static const std::vector<Cycle> table = Table();
    std::array<double, kSamples> raw{};
    const Cycle& f = table.at(static_cast<std::size_t>(n));
    double mean = 0;
    for (int i = 0; i < kSamples; ++i) mean += raw[i] = f(static_cast<double>(i) / kSamples);
    mean /= kSamples;
    double peak = 0;
    for (double& v : raw) peak = std::max(peak, std::abs(v -= mean));
    std::array<int16_t, kSamples> out{};
    const double scale = peak > 0 ? 32000.0 / peak : 0;
    for (int i = 0; i < kSamples; ++i) out[i] = static_cast<int16_t>(std::lround(raw[i] * scale));
    return out;
}

QByteArray ShapeBytes(int n)
{
    QByteArray bytes;
    for (int16_t s : Shape(n)) {
        const auto u = static_cast<uint16_t>(s);
        bytes.append(static_cast<char>(u & 0xFF));
        bytes.append(static_cast<char>(u >> 8));
    }
    return bytes;
}

namespace {
const ResGen::Registrar romWaves({
    "WAVEROM.DAT",
    "96 ROM wave shapes x 128 signed 16-bit little-endian samples, built from formulas",
    [] {
        QByteArray file;
        for (int n = 0; n < kCount; ++n) file += ShapeBytes(n);
        return file;
    },
});
}  // namespace

}  // namespace RomWaves
