/*
 * Builds one audio source per sound and plays clips through them, with the enum value as the
 * index. GetSound maps a value to its clip for both the constructor and PlaySound. Inject supplies
 * the data holding the sound switch.
 */
#include "presentation/_SoundInGame.h"

#include <stdexcept>

#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

namespace {
// Must equal the number of _TypeSound values: too low and at() throws for the last sounds, too
// high and GetSound throws in the constructor.
constexpr int kSoundCount = 7;
}

_SoundInGame::_SoundInGame(platform::GameObject& parentSound, const _DataSoundInGame& dataSoundInGame)
    : _dataSoundInGame(dataSoundInGame) {
    // The sources made here, in value order: a source the object already had never shifts them.
    for (int value = 0; value < kSoundCount; ++value) {
        auto* source = parentSound.AddComponent<platform::AudioSource>();
        source->set_clip(GetSound(static_cast<_TypeSound>(value)));
        _audioSource.emplace_back(source);
    }
}

void _SoundInGame::Inject(platform::Container& container) { _dataInGame = &container.Resolve<_DataInGame>(); }

void _SoundInGame::PlaySound(_TypeSound typeSound) {
    // Until Inject has run, sounds are silently skipped.
    if (!_dataInGame || !_dataInGame->isSound()) return;
    const _DataSoundInGame::Clip& clip = GetSound(typeSound);
    if (platform::AudioSource* source = _audioSource.at(static_cast<size_t>(typeSound)).get())
        source->PlayOneShot(clip);
}

// Returns a reference into this object's own copy of the data, valid as long as the object lives.
const _DataSoundInGame::Clip& _SoundInGame::GetSound(_TypeSound type) const {
    switch (type) {
        case _TypeSound::ChoosingBall: return _dataSoundInGame.choosingBall;
        case _TypeSound::DropBall: return _dataSoundInGame.dropBall;
        case _TypeSound::TubeFull: return _dataSoundInGame.tubeBall;
        case _TypeSound::CompleteLevel: return _dataSoundInGame.completeLevel;
        case _TypeSound::ProcessingBox: return _dataSoundInGame.processingBox;
        case _TypeSound::EffectCoin: return _dataSoundInGame.effectCoin;
        case _TypeSound::OpenRewardGift: return _dataSoundInGame.openRewardGift;
    }
    throw std::runtime_error("type sound not found data or something errors");
}
