/*
 * Plays clips on SDL_mixer channels and gives each started sound a voice id that callers use to
 * control it. Play loads or reuses the clip's chunk, finds a free channel and records the new id
 * in channelVoice_ at that channel's index. The other calls search that table for the id; once a
 * channel has been reused, the old id is no longer found and the call does nothing.
 */
#include "platform/backend/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/engine/Resources.h"

namespace platform {
namespace {
int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerAudio::SdlMixerAudio() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(Cat("no audio device (", SDL_GetError(), "): the game plays silently"));
        return;
    }
    // If the mixer fails, the audio subsystem started above is shut down again here, since the
    // destructor does nothing while open_ is false.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(Cat("no audio device (", Mix_GetError(), "): the game plays silently"));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by the count the mixer reports, so that a channel number is always a valid index.
    channelVoice_.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), kNoVoice);
}

SdlMixerAudio::~SdlMixerAudio() {
    if (!open_) return;
    // Channels are halted before their chunks are freed, and the chunks go before the mixer
    // closes.
    Mix_HaltChannel(-1);
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerAudio::Chunk(const AudioClip& clip) {
    if (auto found = chunks_.find(clip.path); found != chunks_.end()) return found->second;
    // Inserts a null entry before trying to load. A bad path or a failed load leaves it null, so
    // later plays find it above and fail without another log line.
    Mix_Chunk*& chunk = chunks_[clip.path];
    if (!Resources::IsSafeRelativePath(clip.path)) {
        Log::Error(Cat("sound \"", clip.name, "\": \"", clip.path, "\" is not a path inside the resource folder"));
        return chunk;
    }
    chunk = Mix_LoadWAV((Resources::Default().root() / clip.path).c_str());
    if (!chunk) Log::Error(Cat("sound \"", clip.name, "\" cannot be loaded from ", clip.path, ": ", Mix_GetError()));
    return chunk;
}

int SdlMixerAudio::StartOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    // Channel -1 asks for the first free one, and a negative result means there was none. Loops -1
    // repeats without end; 0 plays once.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // Doubling goes 16, 32, 64, 128. With all 128 busy the new sound is dropped and -1 is
    // returned.
    while (channel < 0 && static_cast<int>(channelVoice_.size()) < kMaxChannels) {
        // Every channel is sounding: open more, so that a new one-shot never cuts an old one.
        channelVoice_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(channelVoice_.size()) * 2)), kNoVoice);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

AudioPort::VoiceId SdlMixerAudio::Play(const AudioClip& clip, float volume, bool loop) {
    if (!open_ || clip.path.empty()) return kNoVoice;
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return kNoVoice;
    const int channel = StartOnFreeChannel(chunk, loop);
    if (channel < 0) return kNoVoice;
    // The channel is known only once playback has started, and it may still carry the volume of
    // its previous sound.
    Mix_Volume(channel, MixVolume(volume));
    const VoiceId voice = nextVoice_++;
    channelVoice_[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlMixerAudio::ChannelOf(VoiceId voice) const {
    if (voice == kNoVoice) return -1;
    const auto found = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return found == channelVoice_.end() ? -1 : static_cast<int>(found - channelVoice_.begin());
}

// Clearing the entry makes the id unknown from here on, so stopping it twice is harmless.
void SdlMixerAudio::Stop(VoiceId voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[static_cast<size_t>(channel)] = kNoVoice;
}

// A sound that ended by itself keeps its table entry until the channel is reused, so finding the
// id does not prove it is still playing.
void SdlMixerAudio::SetVolume(VoiceId voice, float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && Mix_Playing(channel)) Mix_Volume(channel, MixVolume(volume));
}

bool SdlMixerAudio::IsPlaying(VoiceId voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

}  // namespace platform
