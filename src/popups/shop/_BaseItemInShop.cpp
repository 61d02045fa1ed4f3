/*
 * Switches a shop cell between its locked, available and in-use looks and puts its theme in use on
 * a tap. Template parts, injection and theme index must be in place before SetStateItem, which
 * reads the theme catalogue for the picture. A tap reads ownership from the player data, has the
 * list release the old cell, then stores, shows and applies the new choice.
 */
#include "popups/shop/_BaseItemInShop.h"

#include <cassert>

#include "data/_DataInGame.h"
#include "data/_ThemeInGame.h"
#include "platform/di/Container.h"
#include "popups/shop/_ICreateContentable.h"
#include "popups/shop/_ThemeKindInShop.h"

void _BaseItemInShop::SetTemplateParts(const _SpritesItemFrame& sprites, platform::Image* imageFrame,
                                       platform::Image* picture, platform::GameObject* tick, platform::GameObject* lock) {
    _sprites = sprites;
    _imageFrame = imageFrame;
    _picture = picture;
    _tick = tick;
    _lock = lock;
}

void _BaseItemInShop::Inject(platform::Container& container) {
    _themeInGame = &container.Resolve<_ThemeInGame>();
    _dataInGame = &container.Resolve<_DataInGame>();
}

// The frame, tick and lock change together or not at all: one missing part or an unknown state
// skips them, yet the picture is still set.
void _BaseItemInShop::SetStateItem(_StateItem state) {
    platform::Image* frame = _imageFrame.get();
    platform::Image* picture = _picture.get();
    const bool known = state == _StateItem::Lock || state == _StateItem::Available || state == _StateItem::Choosing;
    if (known && frame && _tick && _lock && picture) {
        const bool locked = state == _StateItem::Lock;
        frame->set_sprite(locked ? _sprites.frameLock
                                 : state == _StateItem::Available ? _sprites.frameAvailable : _sprites.frameActive);
        _tick->SetActive(state == _StateItem::Choosing);
        _lock->SetActive(locked);
        if (_reorderPicture && locked) picture->gameObject().SetAsFirstSibling();  // the lock frame greys it
        if (_reorderPicture && !locked) {
            picture->gameObject().SetActive(true);
            picture->gameObject().SetAsLastSibling();
        }
    }
    assert(_themeInGame && "shop cell used before injection");
    if (picture) picture->set_sprite(PictureOf(_indexTheme, *_themeInGame).name());
}

void _BaseItemInShop::OnClickChooseTheme() {
    assert(_dataInGame && "shop cell used before injection");
    // Locked and already equipped cells both stop here, so a second tap does nothing.
    if (_ThemeKindInShop::StateOf(_kind, _indexTheme, *_dataInGame) != _StateItem::Available) return;
    // The list finds the old cell by the theme in use, so it must run before SetEquipped replaces
    // that theme.
    platform::GameObject* list = gameObject().parent();
    if (auto* content = list ? list->GetComponent<_ICreateContentable>() : nullptr)
        content->ChangeStateItemAtIndexWhenChangeTheme();
    _ThemeKindInShop::SetEquipped(_kind, *_dataInGame, _indexTheme);
    SetStateItem(_StateItem::Choosing);
    _ThemeKindInShop::Apply(_kind, *_themeInGame);
}
