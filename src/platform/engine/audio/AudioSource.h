#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioPort.h"

namespace platform {

// Plays clips through the installed audio backend. Play restarts the source's own clip;
// PlayOneShot adds a voice that overlaps whatever is already sounding. Volume and mute apply
// to every voice of the source, also to those already playing. Disabling the source stops it.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    void set_clip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void set_volume(float volume);
    bool loop() const { return loop_; }
    void set_loop(bool loop) { loop_ = loop; }
    bool mute() const { return mute_; }
    void set_mute(bool mute);

    void Play();
    void Stop();
    // volumeScale multiplies the source's volume for this one voice.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
    bool isPlaying() const;

    void OnDisable() override { Stop(); }

private:
    struct Voice {
        AudioPort::VoiceId id;
        float volumeScale;
    };

    float EffectiveVolume(float volumeScale) const { return mute_ ? 0.0f : volume_ * volumeScale; }
    AudioPort::VoiceId StartVoice(const AudioClip& clip, float volumeScale, bool loop);
    void ApplyVolume();

    std::shared_ptr<const AudioClip> clip_;
    float volume_ = 1;
    bool loop_ = false;
    bool mute_ = false;
    AudioPort::VoiceId mainVoice_ = AudioPort::kNoVoice;  // the voice started by Play
    std::vector<Voice> voices_;  // every voice started, the ended ones pruned at the next start
};

}  // namespace platform
