#pragma once
#include <string>
#include <vector>

#include "tools/art/_WavFile.h"

// Synthesises the seven game sounds: short tones, chimes and sweeps made from sine partials
// with simple envelopes, at 44.1 kHz.
class _SoundSynth {
public:
    static constexpr int kSampleRate = 44100;

    struct Named {
        std::string name;  // file name without extension, as the sound's clip field reads
        _WavFile::Sound sound;
    };
    // In the order of the game's sound types: choosing a ball, dropping it, a full tube, a
    // completed level, the gift bar filling, a coin, a gift opened.
    static std::vector<Named> All();

    static _WavFile::Sound ChoosingBall();
    static _WavFile::Sound DropBall();
    static _WavFile::Sound TubeFull();
    static _WavFile::Sound CompleteLevel();
    static _WavFile::Sound ProcessingBox();
    static _WavFile::Sound EffectCoin();
    static _WavFile::Sound OpenRewardGift();
};
