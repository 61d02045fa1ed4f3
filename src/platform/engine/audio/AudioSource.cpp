/*
 * Starts, tracks and adjusts the backend voices of one source. Play and PlayOneShot both go
 * through StartVoice, which stores each voice with its own volume scale, so ApplyVolume can work
 * out every level again when volume or mute changes. The backend is looked up on each call and may
 * be absent: starting then logs a warning, and the other calls only update the source's own state.
 */
#include "platform/engine/audio/AudioSource.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/sdk/Services.h"

namespace platform {

void AudioSource::set_volume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::Play() {
    if (mainVoice_ != AudioPort::kNoVoice) {
        if (AudioPort* audio = Services::audioOrNull()) audio->Stop(mainVoice_);
        // This must run before mainVoice_ is reset, since the predicate compares against it.
        std::erase_if(voices_, [this](const Voice& v) { return v.id == mainVoice_; });
        mainVoice_ = AudioPort::kNoVoice;
    }
    // The previous main voice is already stopped here, so Play without a clip or on an inactive
    // source silences it and starts nothing.
    if (!clip_ || !isActiveAndEnabled()) return;
    mainVoice_ = StartVoice(*clip_, 1, loop_);
}

void AudioSource::Stop() {
    if (AudioPort* audio = Services::audioOrNull())
        for (const Voice& voice : voices_) audio->Stop(voice.id);
    voices_.clear();
    mainVoice_ = AudioPort::kNoVoice;
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    // Only negative scales are cut off: a scale of 2 on a source at volume 0.5 plays at 1.
    StartVoice(*oneShot, std::max(volumeScale, 0.0f), false);
}

bool AudioSource::isPlaying() const {
    const AudioPort* audio = Services::audioOrNull();
    if (!audio) return false;
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& v) { return audio->IsPlaying(v.id); });
}

AudioPort::VoiceId AudioSource::StartVoice(const AudioClip& clip, float volumeScale, bool loop) {
    AudioPort* audio = Services::audioOrNull();
    if (!audio) {
        Log::Warning(Cat("no audio backend installed: \"", clip.name, "\" not played"));
        return AudioPort::kNoVoice;
    }
    // mainVoice_ is not cleared when its voice is pruned, so a later Play may pass the id of an
    // ended voice to Stop.
    std::erase_if(voices_, [&](const Voice& v) { return !audio->IsPlaying(v.id); });
    AudioPort::VoiceId id = audio->Play(clip, EffectiveVolume(volumeScale), loop);
    if (id != AudioPort::kNoVoice) voices_.push_back({id, volumeScale});
    return id;
}

void AudioSource::ApplyVolume() {
    AudioPort* audio = Services::audioOrNull();
    if (!audio) return;
    for (const Voice& voice : voices_) audio->SetVolume(voice.id, EffectiveVolume(voice.volumeScale));
}

}  // namespace platform
