#pragma once
#include "data/LevelTut.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

class _DataInGame;

// Tutorial controller of the tutorial level on screen (stand-in: only the current instance
// and the stage of the level on screen).
class _Tutorial : public platform::Component {
public:
    // The controller of the tutorial level on screen; none once that level is gone.
    static _Tutorial* instance() { return _instance.get(); }

    void Inject(platform::Container& container) override;
    void Awake() override { _instance = this; }

    // Stage of the level on screen, from the current level number.
    LevelTut levelTut() const;

private:
    static inline platform::Handle<_Tutorial> _instance;
    _DataInGame* _dataInGame = nullptr;
};
