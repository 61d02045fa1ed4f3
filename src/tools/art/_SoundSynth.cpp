/*
 * Builds each sound by mixing tones and noise into a silent buffer and then scaling the result to
 * a chosen peak. Silence sets the length, AddTone and AddNoise add to what is already there, and
 * Finish must come last because it measures the loudest sample. The gains inside a sound are
 * therefore only relative to each other. Times are in seconds, frequencies in hertz, and anything
 * past the end of the buffer is dropped.
 */
#include "tools/art/_SoundSynth.h"

#include <algorithm>
#include <cmath>

#include "tools/art/_ArtRandom.h"

namespace {

constexpr float kTwoPi = 6.28318530718f;
constexpr float kRate = _SoundSynth::kSampleRate;

std::vector<float> Silence(float seconds) { return std::vector<float>(static_cast<size_t>(seconds * kRate), 0.0f); }

// Adds a tone starting at `start` seconds: frequency gliding from f0 to f1, a short attack and
// an exponential decay, with bell-like upper partials when `bell` is set.
void AddTone(std::vector<float>& out, float start, float seconds, float f0, float f1, float gain, float decay,
             bool bell = false) {
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>(seconds * kRate);
    double phase = 0;
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const float t = i / kRate;
        const float f = f0 + (f1 - f0) * (t / seconds);
        // The phase is summed step by step because the frequency moves. Using sin(2 pi f t) with
        // the current f would glide too far: from 520 to 940 it would end near 1360.
        phase += kTwoPi * f / kRate;
        const float attack = std::min(1.0f, t / 0.004f);
        // The last 10 ms fade to zero, since the decay alone may leave an audible step at the end.
        const float release = std::min(1.0f, (seconds - t) / 0.01f);
        float value = std::sin(static_cast<float>(phase));
        // The partials at 2.76 and 5.4 times the base are not whole multiples, which sounds
        // metallic. Their own decay comes on top of the shared one, so they die 2.5 and 3.5 times
        // as fast as the base. The upper one stays below half the sample rate only for bases under
        // about 4080 Hz.
        if (bell) value += 0.35f * std::sin(2.76f * static_cast<float>(phase)) * std::exp(-t * decay * 1.5f) +
                           0.18f * std::sin(5.4f * static_cast<float>(phase)) * std::exp(-t * decay * 2.5f);
        out[first + i] += gain * attack * release * std::exp(-t * decay) * value;
    }
}

void AddNoise(std::vector<float>& out, float start, float seconds, float gain, float decay, uint64_t seed) {
    _ArtRandom random(seed);
    const size_t first = static_cast<size_t>(start * kRate);
    float low = 0;
    for (size_t i = 0; i < static_cast<size_t>(seconds * kRate) && first + i < out.size(); ++i) {
        // Moving a quarter of the way to each new random value smooths the noise and takes off its
        // high end.
        low += 0.25f * (random.Range(-1, 1) - low);  // a softer, duller click
        const float attack = std::min(1.0f, (i / kRate) / 0.002f);
        out[first + i] += gain * attack * std::exp(-(i / kRate) * decay) * low;
    }
}

_WavFile::Sound Finish(std::vector<float> samples, float peak = 0.8f) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    // An all-zero buffer is left alone, which avoids a division by zero.
    if (loudest > 0)
        for (float& s : samples) s *= peak / loudest;
    return {_SoundSynth::kSampleRate, std::move(samples)};
}

}  // namespace

std::vector<_SoundSynth::Named> _SoundSynth::All() {
    return {{"ChoosingBall", ChoosingBall()}, {"DropBall", DropBall()},           {"TubeFull", TubeFull()},
            {"CompleteLevel", CompleteLevel()}, {"ProcessingBox", ProcessingBox()}, {"EffectCoin", EffectCoin()},
            {"OpenRewardGift", OpenRewardGift()}};
}

// A light upward pop.
_WavFile::Sound _SoundSynth::ChoosingBall() {
    auto out = Silence(0.09f);
    AddTone(out, 0, 0.09f, 520, 940, 0.8f, 32);
    AddTone(out, 0, 0.05f, 1040, 1880, 0.15f, 60);
    return Finish(std::move(out), 0.6f);
}

// A short wooden knock.
_WavFile::Sound _SoundSynth::DropBall() {
    auto out = Silence(0.12f);
    AddTone(out, 0, 0.12f, 330, 190, 0.9f, 38);
    AddNoise(out, 0, 0.03f, 0.5f, 160, 7);
    return Finish(std::move(out), 0.65f);
}

// Three rising chime notes.
_WavFile::Sound _SoundSynth::TubeFull() {
    auto out = Silence(0.55f);
    const float notes[] = {1318.5f, 1568.0f, 2093.0f};
    // Each note starts 0.07 s after the last and is shortened by the same amount, so all three end
    // together with the buffer.
    for (int i = 0; i < 3; ++i) AddTone(out, 0.07f * i, 0.55f - 0.07f * i, notes[i], notes[i], 0.5f, 9, true);
    return Finish(std::move(out), 0.7f);
}

// A bright arpeggio that lands on a held chord.
_WavFile::Sound _SoundSynth::CompleteLevel() {
    auto out = Silence(1.3f);
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    for (int i = 0; i < 4; ++i) AddTone(out, 0.11f * i, 0.3f, notes[i], notes[i], 0.45f, 8, true);
    // The chord enters at 0.45 s, while the last arpeggio note still rings until 0.63 s, and its
    // slower decay holds it to the end.
    for (float f : {523.25f, 659.25f, 783.99f, 1046.5f}) AddTone(out, 0.45f, 0.85f, f, f, 0.3f, 3.2f, true);
    return Finish(std::move(out), 0.8f);
}

// A rising sweep with quick ticks, as the gift bar fills.
_WavFile::Sound _SoundSynth::ProcessingBox() {
    auto out = Silence(0.9f);
    AddTone(out, 0, 0.9f, 300, 900, 0.35f, 1.5f);
    for (int i = 0; i < 12; ++i) {
        const float f = 900 + 90.0f * i;
        AddTone(out, 0.07f * i, 0.05f, f, f, 0.35f, 60);
    }
    return Finish(std::move(out), 0.6f);
}

// A short metallic ding.
_WavFile::Sound _SoundSynth::EffectCoin() {
    auto out = Silence(0.22f);
    AddTone(out, 0, 0.08f, 1975.5f, 1975.5f, 0.5f, 30, true);
    AddTone(out, 0.05f, 0.17f, 2637.0f, 2637.0f, 0.6f, 18, true);
    return Finish(std::move(out), 0.6f);
}

// Scattered sparkles over a rising chord.
_WavFile::Sound _SoundSynth::OpenRewardGift() {
    auto out = Silence(1.1f);
    for (float f : {392.0f, 493.88f, 587.33f}) AddTone(out, 0, 1.1f, f, f * 2, 0.25f, 2.5f);
    _ArtRandom random(41);
    for (int i = 0; i < 14; ++i) {
        const float f = random.Range(1800, 3600);
        // The latest start, 0.8 s, plus 0.25 s ends at 1.05 s, so no sparkle is cut off by the 1.1
        // s buffer.
        AddTone(out, random.Range(0.05f, 0.8f), 0.25f, f, f, random.Range(0.15f, 0.35f), 20, true);
    }
    return Finish(std::move(out), 0.75f);
}
