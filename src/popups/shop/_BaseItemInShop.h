#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "popups/shop/_ISetStateable.h"
#include "popups/shop/_SpritesItemFrame.h"
#include "popups/shop/_TypeTabButtonShop.h"

class _DataInGame;
class _ThemeInGame;

// One cell of a shop list: the picture of theme indexTheme in a frame, with an in-use tick and
// a lock. A tap on an owned cell that is not in use puts its theme in use: stored at once and
// shown on the board or the background.
class _BaseItemInShop : public platform::Component, public _ISetStateable {
public:
    // Template references.
    void SetTemplateParts(const _SpritesItemFrame& sprites, platform::Image* imageFrame, platform::Image* picture,
                          platform::GameObject* tick, platform::GameObject* lock);

    void Inject(platform::Container& container) override;

    std::int32_t indexTheme() const override { return _indexTheme; }
    void set_indexTheme(std::int32_t value) override { _indexTheme = value; }
    void SetStateItem(_StateItem state) override;
    void OnClickChooseTheme() override;

protected:
    // reorderPicture: the picture goes beneath the frame while locked and on top otherwise.
    _BaseItemInShop(_TypeTabButtonShop kind, bool reorderPicture) : _kind(kind), _reorderPicture(reorderPicture) {}
    // The picture of theme index of the cell's kind; an empty sprite outside the catalogue.
    virtual platform::Sprite PictureOf(std::int32_t index, const _ThemeInGame& themeInGame) const = 0;

private:
    _TypeTabButtonShop _kind;
    bool _reorderPicture;
    std::int32_t _indexTheme = 0;
    _SpritesItemFrame _sprites;
    platform::Handle<platform::Image> _imageFrame;
    platform::Handle<platform::Image> _picture;
    platform::Handle<platform::GameObject> _tick;
    platform::Handle<platform::GameObject> _lock;
    _ThemeInGame* _themeInGame = nullptr;
    _DataInGame* _dataInGame = nullptr;
};
