/*
 * Finds the random-gift button's parts by child position and fades them together with its
 * pressable state. The child order in the template must therefore match the indexes used in the
 * constructor.
 */
#include "popups/shop/_ButtonRandomGift.h"

#include "popups/shop/_ShopFade.h"

namespace {
template <class T>
T* ChildComponent(const platform::GameObject& object, size_t index) {
    // A missing child gives null instead of an access past the last one.
    return index < object.childCount() ? object.GetChild(index)->GetComponent<T>() : nullptr;
}
}  // namespace

_ButtonRandomGift::_ButtonRandomGift(platform::GameObject& buttonRandom)
    : _buttonRandom(buttonRandom.GetComponent<platform::Button>()),
      _imageIcon(ChildComponent<platform::Image>(buttonRandom, 0)),
      _textCost(ChildComponent<platform::Label>(buttonRandom, 1)),
      _imageCoin(ChildComponent<platform::Image>(buttonRandom, 2)) {}

void _ButtonRandomGift::SetStateButton(bool isActive) {
    if (platform::Button* button = _buttonRandom.get()) button->set_interactable(isActive);
    _ShopFade::SetAlpha({_imageCoin.get(), _imageIcon.get(), _textCost.get()}, isActive ? 1 : kAlphaOff);
}
