#pragma once
#include <cstdint>

#include "platform/engine/audio/AudioClip.h"

namespace platform {

// The audio backend: plays clips as independent voices, so several sounds (and several copies
// of one sound) can play at once. Main thread only.
class AudioPort {
public:
    using VoiceId = uint64_t;
    static constexpr VoiceId kNoVoice = 0;

    virtual ~AudioPort() = default;

    // Starts the clip from its beginning; kNoVoice when nothing could be played.
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // False once the voice has ended or was stopped, and for kNoVoice.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

}  // namespace platform
