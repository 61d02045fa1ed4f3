#pragma once
#include <memory>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSource.h"
#include "presentation/_DataSoundInGame.h"
#include "presentation/_TypeSound.h"

namespace platform {
class Container;
class GameObject;
}  // namespace platform
class _DataInGame;

// Plays the game sounds, one audio source per sound, while the player's sound switch is on
// (stand-in: construction, PlaySound and GetSound).
class _SoundInGame {
public:
    _SoundInGame(platform::GameObject& parentSound, const _DataSoundInGame& dataSoundInGame);

    void Inject(platform::Container& container);

    // One one-shot of the sound on its own source; repeated calls overlap.
    void PlaySound(_TypeSound typeSound);
    std::shared_ptr<const platform::AudioClip> GetSound(_TypeSound type) const;

private:
    std::vector<platform::Handle<platform::AudioSource>> _audioSource;
    _DataSoundInGame _dataSoundInGame;
    _DataInGame* _dataInGame = nullptr;
};
