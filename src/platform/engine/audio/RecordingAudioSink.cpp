/*
 * Imitates playback by arithmetic on the clock. Play logs the call and stores an end time for the
 * new voice, and IsPlaying compares that time with the clock, so no event marks the end of a
 * voice. Ended voices therefore stay in the map until the next Play prunes them or they are
 * stopped or cleared.
 */
#include "platform/engine/audio/RecordingAudioSink.h"

#include "platform/engine/Time.h"

namespace platform {

AudioPort::VoiceId RecordingAudioSink::Play(const AudioClip& clip, float volume, bool loop) {
    std::erase_if(voices_, [this](const auto& entry) { return !IsPlaying(entry.first); });
    VoiceId voice = nextVoice_++;
    double now = clock_.unscaledTime();
    if (plays_.size() == kHistory) plays_.pop_front();
    plays_.push_back({clip.name, clip.path, volume, loop, now, voice});
    voices_[voice] = {clip.name, now + clip.lengthSeconds, loop, volume};
    return voice;
}

void RecordingAudioSink::Stop(VoiceId voice) { voices_.erase(voice); }

void RecordingAudioSink::SetVolume(VoiceId voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

bool RecordingAudioSink::IsPlaying(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // The comparison is strict: a clip of length 0 started at 5 ends at 5, and 5 < 5 is already
    // false.
    return it->second.loop || clock_.unscaledTime() < it->second.endsAt;
}

int RecordingAudioSink::PlayingCount(const std::string& clipName) const {
    int count = 0;
    for (const auto& [voice, state] : voices_)
        if (state.clipName == clipName && IsPlaying(voice)) ++count;
    return count;
}

float RecordingAudioSink::VolumeOf(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0f : it->second.volume;
}

void RecordingAudioSink::Clear() {
    // nextVoice_ is left alone, so ids from before the call are not handed out again.
    plays_.clear();
    voices_.clear();
}

}  // namespace platform
