#pragma once
#include <cstddef>
#include <deque>
#include <map>
#include <string>

#include "platform/engine/audio/AudioPort.h"

namespace platform {

class Time;

// The headless audio backend: plays nothing, records the most recent plays (kHistory of them, so
// that a long headless run does not grow without end). A voice that does not loop
// ends once its clip's length has passed on the engine's unscaled clock (at once for a clip of
// unknown length); a looping voice plays until it is stopped.
class RecordingAudioSink : public AudioPort {
public:
    struct PlayRecord {
        std::string clipName;
        std::string path;
        float volume = 1;
        bool loop = false;
        double startedAt = 0;  // unscaled seconds
        VoiceId voice = kNoVoice;
    };

    static constexpr std::size_t kHistory = 256;

    explicit RecordingAudioSink(const Time& clock) : clock_(clock) {}

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;

    // Oldest first.
    const std::deque<PlayRecord>& plays() const { return plays_; }
    // How many voices of the named clip are sounding now.
    int PlayingCount(const std::string& clipName) const;
    float VolumeOf(VoiceId voice) const;
    void Clear();

private:
    struct Voice {
        std::string clipName;
        double endsAt = 0;  // unscaled seconds; ignored for loops
        bool loop = false;
        float volume = 1;
    };

    const Time& clock_;
    std::deque<PlayRecord> plays_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 1;
};

}  // namespace platform
