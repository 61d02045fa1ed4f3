#pragma once
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "board/BoardSceneFixture.h"
#include "board/_BallFacade.h"
#include "data/_ThemeInGame.h"
#include "platform/di/ObjectCreation.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "popups/shop/_ICreateContentable.h"
#include "popups/shop/_ThemeKindInShop.h"
#include "popups/shop/templates/_DataTemplateShop.h"
#include "popups/shop/templates/_ShopTemplates.h"

// The first shipped level in the game's scene, with a shop list of each kind made from its
// template on the canvas, as the shop makes them, and readers of what a player sees of a cell.
class ShopListFixture : public ::testing::Test {
protected:
    void SetUp() override { board.harness.StepSeconds(1.5); }  // the level is built and themed

    platform::GameObject* MakeList(_TypeTabButtonShop kind) {
        const platform::Template* prefab = platform::Resources::Default().LoadTemplate(_ShopTemplates::PathContent(kind));
        platform::GameObject* list =
            platform::ObjectCreation::Instantiate(*prefab, board.scene().Find(GameScene::kCanvasName));
        list->GetComponent<_ICreateContentable>()->CreateContent();
        board.harness.StepFrame();
        return list;
    }

    struct Face {
        std::string frame;
        bool tick = false, lock = false;
        size_t pictureIndex = 0;  // among the cell's children
        std::string picture;
    };
    static Face FaceOf(const platform::GameObject& cell) {
        Face face;
        face.frame = cell.FindChild("Frame")->GetComponent<platform::Image>()->sprite();
        face.tick = cell.FindChild("Tick")->activeSelf();
        face.lock = cell.FindChild("Lock")->activeSelf();
        const platform::GameObject* picture = cell.FindChild("Picture");
        face.pictureIndex = picture->GetSiblingIndex();
        face.picture = picture->GetComponent<platform::Image>()->sprite();
        return face;
    }
    static void Tap(const platform::GameObject& cell) { cell.GetComponent<platform::Button>()->Press(); }

    // The frame sprites of each face of a kind's cells, as the designer set them.
    static const _SpritesItemFrame& Frames(_TypeTabButtonShop kind) {
        static const _DataTemplateShop data = _DataTemplateShop::Load(_DataTemplateShop::AssetPath());
        return data.List(kind).spritesItem;
    }

    // What the board and the background show of a kind now, and what they show with theme index.
    std::string BoardLook(_TypeTabButtonShop kind) {
        switch (kind) {
            case _TypeTabButtonShop::Ball: return FirstBall().spriteBall()->sprite().name();
            case _TypeTabButtonShop::Tube: return FirstTube().spriteTube()->sprite().name();
            case _TypeTabButtonShop::Theme: break;
        }
        return board.scene().Find(GameScene::kBackGroundName)->GetComponentInChildren<platform::Image>()->sprite();
    }
    std::string LookOf(_TypeTabButtonShop kind, size_t index) {
        switch (kind) {
            case _TypeTabButtonShop::Ball:
                return themeInGame().themeBalls()[index].themeBall[static_cast<size_t>(FirstBall().IdBall())].name();
            case _TypeTabButtonShop::Tube: return themeInGame().ThemeTube().themeTube[index].name();
            case _TypeTabButtonShop::Theme: break;
        }
        return themeInGame().themeBackGround().themeBackGround[index].name();
    }
    _TubeFacade& FirstTube() { return *board.scene().FindObjectOfType<_Level>()->listTubeInLevel().front(); }
    _BallFacade& FirstBall() {
        for (_TubeFacade* tube : board.scene().FindObjectOfType<_Level>()->listTubeInLevel())
            if (!tube->listBallCurrentTube().empty()) return *tube->listBallCurrentTube().front().get();
        throw std::logic_error("the level has no ball");
    }

    _ThemeInGame& themeInGame() { return board.container().Resolve<_ThemeInGame>(); }
    _DataInGame& dataInGame() { return board.dataInGame(); }

    BoardScene board{3};
};
