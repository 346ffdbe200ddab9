#include "content/sound/Synth.h"

#include <algorithm>
#include <cmath>

namespace content::sound {

namespace {

constexpr double kTwoPi = 6.283185307179586;

float waveAt(Wave w, double phase) {
    double f = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return float(std::sin(kTwoPi * f));
        case Wave::Square: return f < 0.5 ? 1.0f : -1.0f;
        case Wave::Pulse25: return f < 0.25 ? 1.0f : -1.0f;
        case Wave::Pulse12: return f < 0.125 ? 1.0f : -1.0f;
        case Wave::Triangle: return float(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
        case Wave::Saw: return float(2.0 * f - 1.0);
    }
    return 0.0f;
}

// Exponential sweep from a to b over the fraction u of the way.
float sweep(float a, float b, float u) {
    if (a <= 0 || b <= 0) return a + (b - a) * u;
    return a * std::pow(b / a, u);
}

}  // namespace

Track::Track(double seconds, bool loop) : samples_(framesFor(seconds), 0.0f), loop_(loop) {}

size_t Track::framesFor(double seconds) { return size_t(std::max(0.0, seconds) * kSampleRate + 0.5); }

void Track::add(size_t index, float v) {
    if (samples_.empty()) return;
    if (index < samples_.size()) {
        samples_[index] += v;
    } else if (loop_) {
        samples_[index % samples_.size()] += v;  // a note ringing past the end comes round to the start
    }
}

namespace {

// Steps an envelope sample by sample without an exp() per sample.
class EnvelopeStepper {
public:
    EnvelopeStepper(const Envelope& e, size_t count)
        : env_(e), count_(count), attack_(size_t(e.attack * kSampleRate)), release_(size_t(e.release * kSampleRate)),
          fall_(e.decay > 0 ? std::exp(-1.0f / (e.decay * kSampleRate)) : 1.0f) {}

    float next() {
        float level;
        if (i_ < attack_) {
            level = float(i_) / float(attack_);
        } else {
            level = env_.decay > 0 ? env_.sustain + (1.0f - env_.sustain) * excess_ : 1.0f;
            excess_ *= fall_;
        }
        size_t left = count_ - i_;
        if (left < release_) level *= float(left) / float(release_);
        ++i_;
        return level;
    }

private:
    Envelope env_;
    size_t count_, attack_, release_;
    float fall_;
    float excess_ = 1.0f;
    size_t i_ = 0;
};

// The first sample and the number of samples of a sound placed at `start` for `length` seconds;
// a negative start or length places nothing.
struct Span {
    size_t first = 0, count = 0;
};
Span spanOf(double start, double length) {
    if (length <= 0 || start < 0) return {};
    return {size_t(start * kSampleRate + 0.5), size_t(length * kSampleRate)};
}

}  // namespace

void Track::tone(double start, double length, const Tone& t) {
    auto [first, count] = spanOf(start, length);
    if (count == 0) return;
    EnvelopeStepper env(t.env, count);
    double hz = t.from;
    double step = (t.from > 0 && t.to > 0) ? std::pow(double(t.to) / t.from, 1.0 / double(count)) : 1.0;
    double phase = 0.0, lfo = 0.0;
    for (size_t i = 0; i < count; ++i) {
        double f = hz;
        if (t.vibratoDepth > 0) {  // a triangle wobble: cheap and plain enough for these voices
            lfo += double(t.vibratoRate) / kSampleRate;
            double u = lfo - std::floor(lfo);
            f *= 1.0 + t.vibratoDepth * (u < 0.5 ? 4.0 * u - 1.0 : 3.0 - 4.0 * u);
        }
        phase += f / kSampleRate;
        if (phase >= 1.0) phase -= std::floor(phase);
        add(first + i, waveAt(t.wave, phase) * env.next() * t.gain);
        hz *= step;
    }
}

void Track::noise(double start, double length, const Noise& n) {
    auto [first, count] = spanOf(start, length);
    if (count == 0) return;
    EnvelopeStepper env(n.env, count);
    uint32_t state = n.seed * 747796405u + 2891336453u;
    float low = 0.0f, k = 0.0f;
    for (size_t i = 0; i < count; ++i) {
        if (i % 32 == 0) {  // the filter follows its sweep in small steps
            float cutoff = sweep(n.cutoffFrom, n.cutoffTo, float(i) / float(count));
            k = 1.0f - std::exp(-float(kTwoPi) * cutoff / kSampleRate);
        }
        state = state * 1664525u + 1013904223u;
        float white = float(int32_t(state)) / 2147483648.0f;
        low += (white - low) * k;
        float v = n.highPass ? white - low : low;
        add(first + i, v * env.next() * n.gain);
    }
}

std::vector<int16_t> Track::toPcm(float peak) const {
    float loudest = 0.0f;
    for (float v : samples_) loudest = std::max(loudest, std::fabs(v));
    float scale = loudest > 1e-6f ? std::clamp(peak, 0.0f, 1.0f) / loudest : 0.0f;
    // A clip that does not loop fades over its last few milliseconds, so a note still ringing
    // there ends without a click.
    size_t fade = loop_ ? 0 : std::min(samples_.size(), size_t(kSampleRate / 250));
    std::vector<int16_t> out(samples_.size());
    for (size_t i = 0; i < samples_.size(); ++i) {
        size_t left = samples_.size() - i;
        float k = left <= fade ? float(left - 1) / float(fade) : 1.0f;
        out[i] = int16_t(std::lround(std::clamp(samples_[i] * scale * k, -1.0f, 1.0f) * 32767.0f));
    }
    return out;
}

float noteHz(int midi) { return 440.0f * std::pow(2.0f, float(midi - 69) / 12.0f); }

}  // namespace content::sound
