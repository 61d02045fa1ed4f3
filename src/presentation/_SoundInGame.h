#pragma once
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioSource.h"
#include "presentation/_DataSoundInGame.h"
#include "presentation/_TypeSound.h"

namespace platform {
class Container;
class GameObject;
}  // namespace platform
class _DataInGame;

// Plays the game's sounds when the player's sound switch is on. Each sound has an audio source of
// its own on one object, and plays as a one-shot, so a sound repeated before it ends overlaps itself.
class _SoundInGame {
public:
    // Adds the seven audio sources to parentSound, each holding the clip of its _TypeSound value.
    _SoundInGame(platform::GameObject& parentSound, const _DataSoundInGame& dataSoundInGame);
    _SoundInGame(const _SoundInGame&) = delete;
    _SoundInGame& operator=(const _SoundInGame&) = delete;

    void Inject(platform::Container& container);

    // The switch is read on every call, so a change in the settings takes effect at the next sound.
    void PlaySound(_TypeSound typeSound);
    // Throws std::runtime_error for a value outside _TypeSound.
    const _DataSoundInGame::Clip& GetSound(_TypeSound type) const;

private:
    std::vector<platform::Handle<platform::AudioSource>> _audioSource;
    _DataSoundInGame _dataSoundInGame;
    _DataInGame* _dataInGame = nullptr;
};
