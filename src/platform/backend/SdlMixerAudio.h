#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/audio/AudioPort.h"

struct Mix_Chunk;

namespace platform {

// The window's audio backend through SDL_mixer: each voice plays on a mixer channel of its
// own, so one-shots overlap. Clips are WAV files under the resource folder by path, loaded on
// first use. Without an audio device the game is silent: one log line, and every play does
// nothing.
class SdlMixerAudio : public AudioPort {
public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    bool hasDevice() const { return open_; }

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    static constexpr int kFirstChannels = 16;
    static constexpr int kMaxChannels = 128;

    Mix_Chunk* Chunk(const AudioClip& clip);
    int ChannelOf(VoiceId voice) const;
    int StartOnFreeChannel(Mix_Chunk* chunk, bool loop);

    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;  // nullptr: failed, not tried again
    std::vector<VoiceId> channelVoice_;  // the voice each channel was last given
    VoiceId nextVoice_ = 1;
};

}  // namespace platform
