#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "popups/_TypePopup.h"

// The popup registry: opens popups by kind. Here it records each request in order; the popups
// themselves come later.
class _PopupInGame : public platform::Component {
public:
    void ShowPopupInGame(_TypePopup type) { _listPopupRequested.push_back(type); }
    const std::vector<_TypePopup>& listPopupRequested() const { return _listPopupRequested; }

private:
    std::vector<_TypePopup> _listPopupRequested;
};
