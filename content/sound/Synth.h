#pragma once
// A small synthesiser for the game's sounds: notes of a few simple waves with pitch sweeps,
// vibrato and envelopes, and filtered noise, mixed into a float track and turned into 16-bit
// samples once, at the end. A looping track wraps whatever rings past its end round to its
// start, so the loop has no seam.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content::sound {

constexpr int kSampleRate = 44100;

enum class Wave { Sine, Square, Pulse25, Pulse12, Triangle, Saw };

struct Envelope {
    float attack = 0.004f;   // seconds from silence to full level
    float decay = 0.0f;      // time constant of the fall after the attack; 0 holds the level
    float sustain = 0.0f;    // the level the fall settles at
    float release = 0.01f;   // the fade to silence over the note's last seconds
};

struct Tone {
    Wave wave = Wave::Square;
    float from = 440.0f;  // Hz at the start
    float to = 440.0f;    // Hz at the end; the sweep is exponential
    Envelope env;
    float gain = 0.5f;
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float vibratoRate = 0.0f;   // Hz
};

struct Noise {
    float cutoffFrom = 8000.0f;  // Hz of the one-pole filter at the start
    float cutoffTo = 8000.0f;    // and at the end (exponential sweep)
    bool highPass = false;
    Envelope env;
    float gain = 0.5f;
    uint32_t seed = 1;
};

class Track {
public:
    Track(double seconds, bool loop);
    // The number of samples a track of that many seconds holds.
    static size_t framesFor(double seconds);

    size_t frames() const { return samples_.size(); }
    double seconds() const { return double(samples_.size()) / kSampleRate; }

    void tone(double start, double length, const Tone& t);
    void noise(double start, double length, const Noise& n);

    const std::vector<float>& samples() const { return samples_; }
    // Scaled so that the loudest sample reaches `peak` (0..1), then rounded to 16 bits.
    std::vector<int16_t> toPcm(float peak) const;

private:
    void add(size_t index, float v);

    std::vector<float> samples_;
    bool loop_;
};

// The frequency of a MIDI note number (69 is A 440).
float noteHz(int midi);

}  // namespace content::sound
