// The music loops, written by a seeded generator: a chord progression, a bass line, an arpeggio,
// drums and a melody built from a few two-bar phrases that come back in a fixed order, so the
// tune has a shape a player can follow. The track wraps its tails round, so the loop comes back
// to its start without a seam. The hangar's tune is the calm one: slower, half as long (it is
// the first to be synthesised when a window starts), no drums, soft waves.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/Sound.h"
#include "content/sound/SoundDef.h"

namespace content::sound {

namespace {

constexpr std::array<int, 7> kMinorScale{0, 2, 3, 5, 7, 8, 10};
constexpr int kBars = 16;
constexpr int kEighthsPerBar = 8;
constexpr int kPhraseEighths = 2 * kEighthsPerBar;
// Which of the four phrases each two-bar span of the loop plays.
constexpr std::array<int, kBars / 2> kPhraseOrder{0, 1, 0, 2, 3, 1, 0, 2};

// calm: a held bass, a soft shaker and no kick or snare (the hangar); steady: a kick on every
// other beat (the waves); driving: a kick on every beat, busier hats, a buzzing bass (the boss).
enum class Feel { calm, steady, driving };

struct Song {
    int bpm;
    int key;                       // MIDI note of the scale's root, in the bass octave
    std::array<int, 4> chords;     // scale degree of each bar's chord, repeated every four bars
    uint32_t seed;
    Feel feel;
    Wave lead;
    int bars = kBars;              // even and at most kBars: the phrase order covers that many
};

class Dice {
public:
    explicit Dice(uint32_t seed) : state_(seed * 2654435761u + 12345u) {}
    float next() {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / 16777216.0f;
    }
    int pick(int n) { return std::min(n - 1, int(next() * float(n))); }

private:
    uint32_t state_;
};

int degreeToMidi(int key, int degree) {
    int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
    int step = degree - octave * 7;
    return key + 12 * octave + kMinorScale[size_t(step)];
}

// The nearest degree that belongs to the chord built on `root` (its root, third or fifth).
int snapToChord(int degree, int root) {
    for (int d = 0; d < 4; ++d)
        for (int candidate : {degree - d, degree + d}) {
            int rel = ((candidate - root) % 7 + 7) % 7;
            if (rel == 0 || rel == 2 || rel == 4) return candidate;
        }
    return degree;
}

struct Note {
    int start;    // eighth within the phrase
    int length;   // in eighths
    int degree;   // above the melody's root
};

// A phrase: notes start more often on the beat, walk the scale in small steps and keep within
// an octave and a half.
std::vector<Note> makePhrase(Dice& dice) {
    std::vector<Note> notes;
    int degree = 4 + dice.pick(3);
    for (int e = 0; e < kPhraseEighths;) {
        bool onBeat = e % 2 == 0;
        if (e != 0 && dice.next() > (onBeat ? 0.75f : 0.35f)) {
            ++e;
            continue;
        }
        constexpr int kSteps[] = {-2, -1, -1, 1, 1, 2, 3, -3};
        degree = std::clamp(degree + kSteps[dice.pick(8)], 0, 10);
        int length = 1 + dice.pick(e % 4 == 0 ? 4 : 2);
        length = std::min(length, kPhraseEighths - e);
        notes.push_back({e, length, degree});
        e += length;
    }
    return notes;
}

class Writer {
public:
    Writer(Track& track, const Song& song) : t_(track), s_(song), eighth_(30.0 / song.bpm) {}

    void write() {
        Dice dice(s_.seed);
        std::array<std::vector<Note>, 4> phrases;
        for (auto& p : phrases) p = makePhrase(dice);
        for (int bar = 0; bar < s_.bars; ++bar) {
            int chord = s_.chords[size_t(bar % 4)];
            double at = bar * kEighthsPerBar * eighth_;
            bass(at, chord);
            arpeggio(at, chord);
            drums(at, bar);
        }
        for (int span = 0; span < s_.bars / 2; ++span) melody(span, phrases[size_t(kPhraseOrder[size_t(span)])]);
    }

private:
    bool calm() const { return s_.feel == Feel::calm; }
    bool driving() const { return s_.feel == Feel::driving; }

    void bass(double at, int chord) {
        int root = degreeToMidi(s_.key, chord);
        if (calm()) {  // the root for half a bar, then its fifth
            for (int half = 0; half < 2; ++half) {
                float hz = noteHz(root + 7 * half);
                t_.tone(at + half * 4 * eighth_, 4 * eighth_ * 0.95,
                        {Wave::Triangle, hz, hz, {0.02f, 0.6f, 0.55f, 0.12f}, 0.42f, 0, 0});
            }
            return;
        }
        constexpr int kPattern[kEighthsPerBar] = {0, 0, 12, 0, 7, 0, 12, 7};
        for (int e = 0; e < kEighthsPerBar; ++e) {
            float hz = noteHz(root + kPattern[e]);
            t_.tone(at + e * eighth_, eighth_ * 0.9, {Wave::Triangle, hz, hz, {0.003f, 0.12f, 0.5f, 0.02f}, 0.45f, 0, 0});
            if (driving())
                t_.tone(at + e * eighth_, eighth_ * 0.5, {Wave::Pulse12, hz, hz, {0.002f, 0.04f, 0.0f, 0.01f}, 0.12f, 0, 0});
        }
    }

    void arpeggio(double at, int chord) {
        const int tones[4] = {degreeToMidi(s_.key + 12, chord), degreeToMidi(s_.key + 12, chord + 2),
                              degreeToMidi(s_.key + 12, chord + 4), degreeToMidi(s_.key + 12, chord + 7)};
        if (calm()) {  // soft eighths in place of the sixteenths
            for (int i = 0; i < kEighthsPerBar; ++i) {
                float hz = noteHz(tones[i % 4]);
                t_.tone(at + i * eighth_, eighth_ * 0.9, {Wave::Triangle, hz, hz, {0.01f, 0.2f, 0.3f, 0.05f}, 0.1f, 0, 0});
            }
            return;
        }
        double sixteenth = eighth_ / 2;
        for (int i = 0; i < 2 * kEighthsPerBar; ++i) {
            float hz = noteHz(tones[i % 4]);
            t_.tone(at + i * sixteenth, sixteenth, {Wave::Pulse25, hz, hz, {0.002f, 0.04f, 0.2f, 0.01f}, 0.07f, 0, 0});
        }
    }

    void drums(double at, int bar) {
        for (int beat = 0; beat < 4; ++beat) {
            double b = at + beat * 2 * eighth_;
            if (calm()) {  // only a shaker on the off-beats
                t_.noise(b + eighth_, 0.06,
                         {7000, 7000, true, {0.004f, 0.02f, 0.0f, 0.02f}, 0.05f, uint32_t(bar * 4 + beat)});
                continue;
            }
            if (driving() || beat % 2 == 0) kick(b);
            if (beat % 2 == 1) snare(b);
            int hats = driving() ? 4 : 2;
            for (int h = 0; h < hats; ++h)
                t_.noise(b + h * 2 * eighth_ / hats, 0.03,
                         {6000, 6000, true, {0.001f, 0.01f, 0.0f, 0.005f}, h == 0 ? 0.12f : 0.07f, uint32_t(bar * 16 + beat * 4 + h)});
        }
        if (!calm() && bar % 4 == 3) snare(at + 7 * eighth_);  // a fill leading into the next four bars
    }

    void kick(double at) {
        t_.tone(at, 0.14, {Wave::Sine, 150, 42, {0.001f, 0.05f, 0.0f, 0.02f}, 0.7f, 0, 0});
    }

    void snare(double at) {
        t_.noise(at, 0.14, {5000, 2500, false, {0.001f, 0.04f, 0.0f, 0.02f}, 0.45f, uint32_t(at * 1000)});
        t_.tone(at, 0.08, {Wave::Triangle, 190, 150, {0.001f, 0.03f, 0.0f, 0.01f}, 0.25f, 0, 0});
    }

    void melody(int span, const std::vector<Note>& phrase) {
        double base = span * kPhraseEighths * eighth_;
        for (const Note& n : phrase) {
            int bar = span * 2 + n.start / kEighthsPerBar;
            int chord = s_.chords[size_t(bar % 4)];
            int degree = n.start % 2 == 0 ? snapToChord(n.degree, chord) : n.degree;
            float hz = noteHz(degreeToMidi(s_.key + 24, degree));
            double at = base + n.start * eighth_, len = n.length * eighth_ * 0.92;
            Tone lead = calm() ? Tone{s_.lead, hz, hz, {0.03f, 0.5f, 0.6f, 0.08f}, 0.28f, 0.004f, 4.5f}
                               : Tone{s_.lead, hz, hz, {0.004f, 0.25f, 0.55f, 0.03f}, 0.28f, 0.006f, 5.5f};
            t_.tone(at, len, lead);
            lead.gain = 0.09f;  // an echo three sixteenths later; past the end it comes round
            t_.tone(at + 3 * eighth_ / 2, len, lead);
        }
    }

    Track& t_;
    const Song& s_;
    double eighth_;
};

double loopSeconds(const Song& song) { return song.bars * 4 * 60.0 / song.bpm; }

// E minor, mostly on its major chords: G C Em D.
constexpr Song kHangar{.bpm = 88, .key = 40, .chords = {2, 5, 0, 6}, .seed = 5150u, .feel = Feel::calm,
                       .lead = Wave::Triangle, .bars = kBars / 2};
// A minor: Am F C G.
constexpr Song kWave{.bpm = 138, .key = 45, .chords = {0, 5, 2, 6}, .seed = 20240611u, .feel = Feel::steady,
                     .lead = Wave::Square};
// D minor: Dm Bb C Am.
constexpr Song kBoss{.bpm = 160, .key = 50, .chords = {0, 5, 6, 4}, .seed = 77031u, .feel = Feel::driving,
                     .lead = Wave::Pulse25};

constexpr bool fitsThePhraseOrder(const Song& s) { return s.bars > 0 && s.bars % 2 == 0 && s.bars <= kBars; }
static_assert(fitsThePhraseOrder(kHangar) && fitsThePhraseOrder(kWave) && fitsThePhraseOrder(kBoss));

void addSong(ClipDefs& out, std::string_view name, const Song& song) {
    out.push_back({std::string(name), loopSeconds(song), true, 0.8f, [&song](Track& t) { Writer(t, song).write(); }});
}

}  // namespace

void addMusic(ClipDefs& out) {
    addSong(out, kWaveMusic, kWave);
    addSong(out, kBossMusic, kBoss);
    addSong(out, kHangarMusic, kHangar);
}

}  // namespace content::sound
