#include "tools/assetgen/Sounds.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/assetgen/Noise.h"

namespace kelvaro::assetgen {

namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 2 * std::numbers::pi;

using Signal = std::vector<double>;

Signal Silence(double seconds) {
    return Signal(static_cast<std::size_t>(seconds * kRate), 0.0);
}

double Time(std::size_t i) {
    return static_cast<double>(i) / kRate;
}

// One resonance of a struck body: a sine that rings down exponentially.
void AddMode(Signal& out, double start, double frequency, double amplitude, double decay) {
    const auto first = static_cast<std::size_t>(start * kRate);
    for (std::size_t i = first; i < out.size(); ++i) {
        const double t = Time(i - first);
        const double attack = std::min(1.0, t / 0.0008);  // no click at the onset
        out[i] += amplitude * attack * std::exp(-t / decay) * std::sin(kTwoPi * frequency * t);
    }
}

// A band-pass filter (two-pole resonator) whose centre can move per sample.
class BandPass {
  public:
    double Process(double in, double centre, double q) {
        const double w = kTwoPi * centre / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        const double b0 = alpha / a0;
        const double a1 = -2 * std::cos(w) / a0;
        const double a2 = (1 - alpha) / a0;
        const double out = b0 * in - b0 * x2_ - a1 * y1_ - a2 * y2_;
        x2_ = x1_;
        x1_ = in;
        y2_ = y1_;
        y1_ = out;
        return out;
    }

  private:
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Filtered noise from start for length seconds, its band centre gliding
// from one frequency to another, under a rise-and-fall envelope.
void AddNoiseBurst(Signal& out, double start, double length, double fromHz, double toHz,
                   double amplitude, std::uint64_t seed) {
    Random random(seed);
    BandPass filter;
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double phase = static_cast<double>(i) / static_cast<double>(count);
        const double centre = fromHz * std::pow(toHz / fromHz, phase);
        const double envelope = std::sin(std::numbers::pi * phase) * (1 - phase * 0.5);
        out[first + i] += amplitude * envelope * filter.Process(random.Range(-1, 1), centre, 1.4);
    }
}

// Scales to the given peak, fades the last few milliseconds to silence and
// writes both channels.
Sound Finish(Signal signal, double peak) {
    double loudest = 1e-9;
    for (const double v : signal) loudest = std::max(loudest, std::abs(v));
    const double gain = peak / loudest;
    const std::size_t fade = std::min<std::size_t>(signal.size(), kRate / 200);
    for (std::size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    Sound sound;
    sound.channels = 2;
    sound.sampleRate = kRate;
    sound.samples.reserve(signal.size() * 2);
    for (const double v : signal) {
        const auto s =
            static_cast<std::int16_t>(std::lround(std::clamp(v * gain, -1.0, 1.0) * 32767));
        sound.samples.push_back(s);
        sound.samples.push_back(s);
    }
    return sound;
}

// A sound as a sum of rings and hisses, scaled to a peak.
struct Ring {
    double start;
    double frequency;
    double amplitude;
    double decay;
};

struct Hiss {
    double start;
    double length;
    double fromHz;
    double toHz;
    double amplitude;
    std::uint64_t seed;
};

struct Recipe {
    double seconds;
    double peak;
    std::vector<Ring> rings;
    std::vector<Hiss> hisses;
};

Sound Render(const Recipe& recipe) {
    Signal s = Silence(recipe.seconds);
    for (const Ring& r : recipe.rings) AddMode(s, r.start, r.frequency, r.amplitude, r.decay);
    for (const Hiss& h : recipe.hisses)
        AddNoiseBurst(s, h.start, h.length, h.fromHz, h.toHz, h.amplitude, h.seed);
    return Finish(std::move(s), recipe.peak);
}

}  // namespace

Sound ButtonClick() {
    return Render({0.07,
                   0.55,
                   {{0.0, 1480, 0.6, 0.010}, {0.0, 2350, 0.3, 0.006}, {0.0, 740, 0.25, 0.018}},
                   {{0.0, 0.004, 3000, 2000, 0.5, 101}}});
}

Sound PieceSetDown() {
    // A short slide across the board, then the knock of wood on wood.
    constexpr double kKnock = 0.045;
    return Render({0.26,
                   0.7,
                   {{kKnock, 196, 0.9, 0.055},
                    {kKnock, 523, 0.5, 0.032},
                    {kKnock, 1175, 0.25, 0.016},
                    {kKnock, 2410, 0.12, 0.007}},
                   {{0.0, 0.05, 600, 1400, 0.25, 202}, {kKnock, 0.006, 2500, 900, 0.8, 203}}});
}

Sound PieceFlip() {
    // A flick of noise sweeping upwards, a tap, then a soft two-note chime
    // as the face shows.
    constexpr double kTap = 0.095;
    return Render({0.34,
                   0.65,
                   {{kTap, 330, 0.6, 0.04},
                    {kTap, 990, 0.35, 0.02},
                    {kTap, 1980, 0.15, 0.01},
                    {kTap + 0.01, 1319, 0.16, 0.07},
                    {kTap + 0.05, 1760, 0.14, 0.07}},
                   {{0.0, 0.09, 700, 3200, 0.5, 303}, {kTap, 0.005, 3000, 1500, 0.5, 304}}});
}

Sound Refusal() {
    // Two soft, low notes falling a fourth, with a muffled onset: a gentle
    // "no" that does not sound like anything happening on the board.
    return Render({0.2,
                   0.3,
                   {{0.0, 392, 0.7, 0.035},
                    {0.0, 784, 0.12, 0.02},
                    {0.085, 294, 0.8, 0.045},
                    {0.085, 588, 0.12, 0.025}},
                   {{0.0, 0.01, 900, 500, 0.15, 404}}});
}

}  // namespace kelvaro::assetgen
