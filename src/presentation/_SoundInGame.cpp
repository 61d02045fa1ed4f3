#include "presentation/_SoundInGame.h"

#include <stdexcept>

#include "data/_DataInGame.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"

_SoundInGame::_SoundInGame(platform::GameObject& parentSound, const _DataSoundInGame& dataSoundInGame)
    : _dataSoundInGame(dataSoundInGame) {
    for (int value = 0; value <= static_cast<int>(_TypeSound::OpenRewardGift); ++value) {
        auto* source = parentSound.AddComponent<platform::AudioSource>();
        source->set_clip(GetSound(static_cast<_TypeSound>(value)));
        _audioSource.emplace_back(source);
    }
}

void _SoundInGame::Inject(platform::Container& container) { _dataInGame = &container.Resolve<_DataInGame>(); }

void _SoundInGame::PlaySound(_TypeSound typeSound) {
    if (!_dataInGame || !_dataInGame->isSound()) return;
    const auto index = static_cast<size_t>(typeSound);
    if (index >= _audioSource.size() || !_audioSource[index]) return;
    _audioSource[index]->PlayOneShot(GetSound(typeSound));
}

std::shared_ptr<const platform::AudioClip> _SoundInGame::GetSound(_TypeSound type) const {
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
