/*
 * Fills a theme component with ball, tube and background catalogues of a chosen size, so a test
 * needs no asset files. Sprite names are built from positions, and tests call the same name
 * builders to work out which sprite they expect to see.
 */
#pragma once
#include <string>
#include <vector>

#include "board/_IdOfBall.h"
#include "data/_ThemeBackGround.h"
#include "data/_ThemeBall.h"
#include "data/_ThemeTube.h"
#include "data/_ThemeInGame.h"

// Small catalogues with recognisable sprite names: "ball/<theme>/<colour>", "tube/<n>",
// "bg/<n>" and "bgicon/<n>".
class TestThemeCatalogue {
public:
    static std::string BallSprite(int theme, int colour) {
        return "ball/" + std::to_string(theme) + "/" + std::to_string(colour);
    }
    static std::string TubeSprite(int n) { return "tube/" + std::to_string(n); }
    static std::string BackGroundSprite(int n) { return "bg/" + std::to_string(n); }

    static void Fill(_ThemeInGame& theme, int balls, int tubes, int backGrounds) {
        std::vector<_ThemeBall> themeBalls(static_cast<std::size_t>(balls));
        for (int t = 0; t < balls; ++t) {
            _ThemeBall& ball = themeBalls[static_cast<std::size_t>(t)];
            // The id equals the position in the list, so a test can match the id a callback
            // receives against the index in the player data.
            ball.idThemeBall = t;
            // Every theme gets one sprite per colour, so any colour index below kCountIdOfBall is
            // valid in it.
            for (int colour = 0; colour < kCountIdOfBall; ++colour)
                ball.themeBall.emplace_back(BallSprite(t, colour), platform::Vec2{64, 64});
        }
        _ThemeTube themeTube;
        for (int n = 0; n < tubes; ++n) themeTube.themeTube.emplace_back(TubeSprite(n), platform::Vec2{88, 640});
        _ThemeBackGround themeBackGround;
        // Pictures and icons grow in step, so both lists end up equally long.
        for (int n = 0; n < backGrounds; ++n) {
            themeBackGround.themeBackGround.emplace_back(BackGroundSprite(n), platform::Vec2{540, 960});
            themeBackGround.itemThemBg.emplace_back("bgicon/" + std::to_string(n), platform::Vec2{108, 192});
        }
        theme.SetDesignerData(std::move(themeBalls), std::move(themeTube), std::move(themeBackGround));
    }
};
