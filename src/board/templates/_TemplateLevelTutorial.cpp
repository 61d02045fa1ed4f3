/*
 * Turns a board record into a level's object tree. For each tube record it builds a tube, places
 * it, sets its height and capacity, then builds the balls inside it and hands their handles to the
 * tube's _TubeFacade. Ids and indexes come straight from the record.
 */
#include "board/templates/_TemplateLevelTutorial.h"

#include <vector>

#include "board/_BallFacade.h"
#include "board/_CreateLevelFromJson.h"
#include "board/_CreatorTube.h"
#include "board/_Level.h"
#include "board/_TubeFacade.h"
#include "board/templates/_TemplateBall.h"
#include "board/templates/_TemplateTube.h"

platform::GameObject* _TemplateLevelTutorial::Build(platform::Scene& scene, platform::GameObject* parent,
                                                    const _DataJsonLevel& board, const _DataTemplateTube& tubeData,
                                                    const _DataTemplateBall& ballData) {
    platform::GameObject* root = scene.CreateObject("LevelTutorial", parent);
    root->AddComponent<_Level>();
    const float height = _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(board.numMaxBallInTube);
    for (size_t t = 0; t < board.dataTubeInLevels.size(); ++t) {
        const _DataTubeInLevel& tubeRecord = board.dataTubeInLevels[t];
        platform::GameObject* tube = _TemplateTube::Build(scene, root, tubeData);
        // Stored positions are divided back to the level's units: a stored x of -140 becomes -1.4.
        tube->transform().set_localPosition({tubeRecord.posTube.x / _CreateLevelFromJson::_VALUE_MULTIPLY,
                                             tubeRecord.posTube.y / _CreateLevelFromJson::_VALUE_MULTIPLY, 0});
        // Replaces the vertical scale that the tube template gave the body, so the length fits
        // this board's capacity.
        _CreatorTube::SetHeightBody(*tube, height);
        auto* facade = tube->GetComponent<_TubeFacade>();
        facade->set_maxNumBallInTube(board.numMaxBallInTube);
        // Taps reach the tubes before the level controller starts and numbers them the same way.
        facade->set_idTube(static_cast<int>(t));
        std::vector<platform::Handle<_BallFacade>> balls;
        for (const _DataBallInLevel& ballRecord : tubeRecord.dataBallInLevels) {
            // The holder exists because _TemplateTube::Build has already set parentListBall.
            platform::GameObject* ball = _TemplateBall::Build(scene, facade->parentListBall.get(), ballData);
            // Every ball starts at the holder's origin, so the balls of one tube lie on top of
            // each other here; no slot places are worked out in this method.
            ball->transform().set_localPosition({});
            auto* ballFacade = ball->GetComponent<_BallFacade>();
            ballFacade->set_IdBall(ballRecord.idOfBall);
            ballFacade->set_indexBallInLevel(ballRecord.indexInListBallInLevel);
            balls.emplace_back(ballFacade);
        }
        // Runs for an empty tube too, which then gets an empty list.
        facade->set_listBallCurrentTube(std::move(balls));
    }
    return root;
}
