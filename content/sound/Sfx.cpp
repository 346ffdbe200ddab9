// The short sound effects. Shots are short and light because they play many times a second;
// pick-ups rise in pitch with their worth; explosions are filtered noise over a falling thump.
// Clips made mostly of square waves get a lower peak: they sound louder than their peak says.
#include <string>

#include "content/sound/Sound.h"
#include "content/sound/SoundDef.h"

namespace content::sound {

namespace {

// The decay is a time constant, not a length: after the attack the level drops to about 37% in
// that many seconds and goes on towards zero. With 0.025 it is near 14% after 50 ms.
Envelope pluck(float decay, float attack = 0.002f, float release = 0.01f) { return {attack, decay, 0.0f, release}; }
// A decay of zero tells the envelope stepper to stay at full level between attack and release, so
// the zero sustain has no effect here.
Envelope held(float attack = 0.004f, float release = 0.02f) { return {attack, 0.0f, 0.0f, release}; }

// The two zeros switch vibrato off; a sound that wants a wobble sets both fields on the returned
// tone before playing it.
Tone tone(Wave w, float from, float to, Envelope e, float gain) { return {w, from, to, e, gain, 0.0f, 0.0f}; }

// Seed and filter kind come in another order here than in Noise. The noise below the moving cutoff
// is kept by default, and what lies above it with highPass.
Noise hiss(float from, float to, Envelope e, float gain, uint32_t seed, bool highPass = false) {
    return {from, to, highPass, e, gain, seed};
}

// A bell-like note: the fundamental and a quieter octave that dies sooner.
void bell(Track& t, double at, double len, int midi, float gain) {
    // Decays scale with the length, so long and short bells keep one character. For 0.4 s they are
    // 0.14 s for the fundamental, 0.06 s for the octave and 0.032 s for the faint square that
    // gives the strike its edge.
    t.tone(at, len, tone(Wave::Sine, noteHz(midi), noteHz(midi), pluck(float(len) * 0.35f), gain));
    t.tone(at, len * 0.6, tone(Wave::Sine, noteHz(midi + 12), noteHz(midi + 12), pluck(float(len) * 0.15f), gain * 0.4f));
    t.tone(at, len * 0.5, tone(Wave::Square, noteHz(midi), noteHz(midi), pluck(float(len) * 0.08f), gain * 0.12f));
}

// An explosion: noise closing from bright to dull over a thump that falls in pitch.
void blast(Track& t, double len, float thumpHz, float brightHz, uint32_t seed) {
    float l = float(len);
    // The layers shrink with the length: at 0.55 s the main noise fills it all, the bright crack
    // stops at 0.165 s and the thump at 0.385 s, having dropped from 150 to 52.5 Hz. The crack
    // takes the next seed so that it doesn't repeat the main layer's noise.
    t.noise(0, len, hiss(brightHz, 120.0f, pluck(l * 0.28f, 0.002f, l * 0.3f), 1.0f, seed));
    t.noise(0, len * 0.3, hiss(6000, 2000, pluck(l * 0.05f), 0.35f, seed + 1, true));
    t.tone(0, len * 0.7, tone(Wave::Sine, thumpHz, thumpHz * 0.35f, pluck(l * 0.18f, 0.003f, l * 0.2f), 0.9f));
}

void shotLight(Track& t) {
    t.tone(0, 0.07, tone(Wave::Pulse25, 1320, 520, pluck(0.025f), 0.5f));
    t.noise(0, 0.03, hiss(9000, 4000, pluck(0.01f), 0.15f, 3, true));
}

void shotHeavy(Track& t) {
    t.tone(0, 0.11, tone(Wave::Saw, 420, 140, pluck(0.04f), 0.55f));
    t.noise(0, 0.08, hiss(3000, 600, pluck(0.03f), 0.4f, 5));
}

void shotZap(Track& t) {
    Tone z = tone(Wave::Square, 1700, 300, pluck(0.035f), 0.4f);
    // The pitch swings 25% either way 90 times a second, about eight swings within the 90 ms,
    // while it falls as a whole.
    z.vibratoDepth = 0.25f;
    z.vibratoRate = 90.0f;
    t.tone(0, 0.09, z);
}

void missile(Track& t) {
    // The cutoff opens upwards, the reverse of the explosions, so the noise brightens as if
    // speeding away.
    t.noise(0, 0.32, hiss(600, 5000, {0.03f, 0.12f, 0.2f, 0.1f}, 0.7f, 7));
    t.tone(0, 0.2, tone(Wave::Triangle, 180, 420, pluck(0.08f), 0.3f));
}

void laser(Track& t) {
    // The saw drifts up while the square, near its octave, drifts down, so the two beat against
    // each other instead of fusing. All three layers last the clip's full 0.12 s and fade at both
    // ends, which lets repeats follow on softly.
    t.tone(0, 0.12, tone(Wave::Saw, 110, 112, {0.01f, 0.0f, 0.0f, 0.04f}, 0.35f));
    t.tone(0, 0.12, tone(Wave::Square, 221, 219, {0.01f, 0.0f, 0.0f, 0.04f}, 0.15f));
    t.noise(0, 0.12, hiss(5000, 5000, {0.01f, 0.0f, 0.0f, 0.04f}, 0.12f, 9, true));
}

void hit(Track& t) {
    t.noise(0, 0.05, hiss(7000, 1500, pluck(0.012f), 0.7f, 11, true));
    t.tone(0, 0.05, tone(Wave::Sine, 2100, 700, pluck(0.015f), 0.4f));
}

void hitArmour(Track& t) {
    // The two partials stand at about 1.5 to 1 and not at an octave, which makes the ring sound
    // metallic.
    t.tone(0, 0.18, tone(Wave::Sine, 1250, 1230, pluck(0.05f), 0.5f));
    t.tone(0, 0.18, tone(Wave::Sine, 1873, 1850, pluck(0.04f), 0.35f));
    t.noise(0, 0.03, hiss(8000, 3000, pluck(0.008f), 0.4f, 13, true));
}

void bomb(Track& t) {
    t.noise(0, 0.35, hiss(300, 6000, {0.3f, 0.0f, 0.0f, 0.02f}, 0.5f, 15));
    // The blast starts 20 ms before the rising whoosh ends at 0.35 s, so no gap opens between
    // them. Its noise runs to 1.63 s, inside the 1.7 s clip.
    t.noise(0.33, 1.3, hiss(5000, 90, pluck(0.45f, 0.003f, 0.4f), 1.0f, 16));
    t.tone(0.33, 1.0, tone(Wave::Sine, 110, 28, pluck(0.3f, 0.004f, 0.3f), 1.0f));
}

void noBomb(Track& t) {
    t.tone(0, 0.12, tone(Wave::Square, 233, 220, held(0.004f, 0.02f), 0.45f));
    t.tone(0.14, 0.16, tone(Wave::Square, 175, 165, held(0.004f, 0.04f), 0.45f));
}

void gem(Track& t, std::initializer_list<int> notes, double step) {
    // Notes overlap, since a step is far shorter than a note's 0.22 s. The clip must last at least
    // (notes - 1) * step + 0.22: six notes at 0.04 need 0.42 s, and the registered length is 0.45.
    double at = 0;
    for (int n : notes) {
        bell(t, at, 0.22, n, 0.5f);
        at += step;
    }
}

void powerUp(Track& t) {
    int notes[] = {72, 76, 79, 84, 88};
    // The last of the five starts at 0.24 s, so the high closing note at 0.3 keeps the 0.06 s
    // beat.
    for (int i = 0; i < 5; ++i)
        t.tone(i * 0.06, 0.09, tone(Wave::Square, noteHz(notes[i]), noteHz(notes[i]), pluck(0.05f), 0.35f));
    t.tone(0.3, 0.25, tone(Wave::Pulse25, noteHz(96), noteHz(96), pluck(0.08f), 0.2f));
}

void weaponItem(Track& t) {
    Tone sweepUp = tone(Wave::Triangle, 400, 1600, {0.01f, 0.0f, 0.0f, 0.08f}, 0.45f);
    sweepUp.vibratoDepth = 0.06f;
    sweepUp.vibratoRate = 18.0f;
    t.tone(0, 0.3, sweepUp);
    // The bell comes in before the sweep ends at 0.3 s, so the rise runs into it.
    bell(t, 0.22, 0.3, 91, 0.3f);
}

void bombItem(Track& t) {
    t.tone(0, 0.08, tone(Wave::Square, noteHz(55), noteHz(55), pluck(0.05f), 0.4f));
    t.tone(0.09, 0.14, tone(Wave::Square, noteHz(67), noteHz(67), pluck(0.07f), 0.4f));
    t.noise(0.09, 0.2, hiss(2000, 400, pluck(0.06f), 0.25f, 17));
}

// A two-tone siren, four times round.
void bossWarning(Track& t) {
    // Four rounds of 0.6 s fill the registered 2.4 s exactly; another count or pace needs a new
    // length there too.
    for (int i = 0; i < 4; ++i) {
        double at = i * 0.6;
        t.tone(at, 0.3, tone(Wave::Square, 660, 700, held(0.01f, 0.03f), 0.35f));
        t.tone(at + 0.3, 0.3, tone(Wave::Square, 880, 840, held(0.01f, 0.03f), 0.35f));
        t.tone(at, 0.6, tone(Wave::Saw, 110, 110, held(0.02f, 0.05f), 0.2f));
    }
}

void waveBanner(Track& t) {
    // The swell peaks at 0.2 s and is fading when the bells enter; the second bell ends at 0.72 s,
    // right at the clip's end.
    t.noise(0, 0.55, hiss(400, 4000, {0.2f, 0.0f, 0.0f, 0.3f}, 0.5f, 19));
    bell(t, 0.25, 0.4, 81, 0.35f);
    bell(t, 0.32, 0.4, 88, 0.3f);
}

void revive(Track& t) {
    int chord[] = {60, 64, 67, 72, 76, 79, 84};
    for (int i = 0; i < 7; ++i) bell(t, i * 0.08, 0.7, chord[i], 0.35f);
    // The pad rises over 0.2 s and fades over the last 0.5 s, holding the chord together under
    // bells that start 80 ms apart.
    Tone pad = tone(Wave::Triangle, noteHz(48), noteHz(48), {0.2f, 0.0f, 0.0f, 0.5f}, 0.3f);
    t.tone(0, 1.3, pad);
}

void click(Track& t) {
    t.tone(0, 0.03, tone(Wave::Sine, 1400, 900, pluck(0.008f, 0.001f, 0.005f), 0.6f));
    t.noise(0, 0.01, hiss(9000, 9000, pluck(0.003f, 0.0005f, 0.003f), 0.25f, 21, true));
}

void refuse(Track& t) {
    for (int i = 0; i < 2; ++i)
        t.tone(i * 0.13, 0.1, tone(Wave::Saw, 150, 140, held(0.004f, 0.02f), 0.45f));
}

void unlock(Track& t) {
    int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) bell(t, i * 0.07, 0.5, notes[i], 0.4f);
    // The shimmer enters at 0.28 s, one step after the fourth bell, as if it were a fifth note.
    t.noise(0.28, 0.5, hiss(9000, 6000, pluck(0.12f), 0.12f, 23, true));
}

void reward(Track& t) {
    struct N {
        double at, len;
        int midi;
    };
    // The fourth note lasts until 0.86 s, so it still sounds when the last one enters at 0.62.
    const N fanfare[] = {{0.0, 0.12, 67}, {0.12, 0.12, 72}, {0.24, 0.12, 76}, {0.36, 0.5, 79}, {0.62, 0.6, 84}};
    for (const N& n : fanfare) {
        t.tone(n.at, n.len, tone(Wave::Pulse25, noteHz(n.midi), noteHz(n.midi), {0.005f, 0.3f, 0.5f, 0.05f}, 0.3f));
        // The bell doubles the note an octave up and rings 0.3 s longer. The last one ends at 1.52
        // s, which the 1.55 s clip has to hold.
        bell(t, n.at, n.len + 0.3, n.midi + 12, 0.2f);
    }
    t.tone(0.36, 0.86, tone(Wave::Triangle, noteHz(48), noteHz(48), held(0.01f, 0.2f), 0.35f));
}

void logo(Track& t) {
    // An A major chord, spread by 50 ms a note. The last voice ends at 2.1 s, within the 2.2 s
    // clip.
    int chord[] = {57, 64, 69, 73, 76};
    for (int i = 0; i < 5; ++i)
        t.tone(i * 0.05, 1.9, tone(Wave::Triangle, noteHz(chord[i]), noteHz(chord[i]), {0.3f, 0.0f, 0.0f, 0.9f}, 0.2f));
    bell(t, 0.4, 1.2, 88, 0.3f);
    bell(t, 0.55, 1.2, 93, 0.25f);
}

}  // namespace

// The length given here must cover the last note, because a track that doesn't loop drops samples
// past its end. Gains inside a sound only balance its layers: the finished clip is scaled so that
// its loudest sample meets the peak given here.
void addEffectSounds(ClipDefs& out) {
    auto add = [&](std::string_view name, double seconds, float peak, std::function<void(Track&)> play) {
        out.push_back({std::string(name), seconds, false, peak, std::move(play)});
    };
    add(kShotLight, 0.08, 0.3f, shotLight);
    add(kShotHeavy, 0.12, 0.4f, shotHeavy);
    add(kShotZap, 0.1, 0.3f, shotZap);
    add(kMissile, 0.34, 0.45f, missile);
    add(kLaser, 0.12, 0.3f, laser);
    add(kHit, 0.06, 0.45f, hit);
    add(kHitArmour, 0.19, 0.45f, hitArmour);
    // The length stands twice, for the track and for the blast that shapes its layers by it;
    // change both together.
    add(kExplosionSmallA, 0.55, 0.7f, [](Track& t) { blast(t, 0.55, 150, 4500, 31); });
    add(kExplosionSmallB, 0.5, 0.7f, [](Track& t) { blast(t, 0.5, 190, 6000, 37); });
    add(kExplosionLarge, 1.4, 0.85f, [](Track& t) { blast(t, 1.4, 90, 3500, 41); });
    add(kBomb, 1.7, 0.9f, bomb);
    add(kNoBomb, 0.32, 0.4f, noBomb);
    add(kGem, 0.3, 0.5f, [](Track& t) { gem(t, {88, 95}, 0.05); });
    add(kGem5, 0.33, 0.55f, [](Track& t) { gem(t, {84, 88, 91, 96}, 0.035); });
    add(kGem20, 0.45, 0.6f, [](Track& t) { gem(t, {84, 88, 91, 96, 100, 103}, 0.04); });
    add(kPowerUp, 0.56, 0.5f, powerUp);
    add(kWeaponItem, 0.53, 0.6f, weaponItem);
    add(kBombItem, 0.3, 0.6f, bombItem);
    add(kBossWarning, 2.4, 0.5f, bossWarning);
    add(kWaveBanner, 0.72, 0.55f, waveBanner);
    add(kRevive, 1.3, 0.7f, revive);
    add(kClick, 0.035, 0.45f, click);
    add(kRefuse, 0.24, 0.4f, refuse);
    add(kUnlock, 0.8, 0.65f, unlock);
    add(kReward, 1.55, 0.7f, reward);
    add(kLogo, 2.2, 0.6f, logo);
}

}  // namespace content::sound
