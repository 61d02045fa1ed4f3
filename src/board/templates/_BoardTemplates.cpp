/*
 * Loads the board's designer data once and registers builders for the tube, the ball and the
 * tutorial levels under their resource paths. The builders run later, whenever a template is
 * instantiated, and work from their own copies of the data.
 */
#include "board/templates/_BoardTemplates.h"

#include "board/_CreatorLevel.h"
#include "board/templates/_DataLevelTutorial.h"
#include "board/templates/_TemplateBall.h"
#include "board/templates/_TemplateLevelTutorial.h"
#include "board/templates/_TemplateTube.h"
#include "board/templates/_TemplateTutorial.h"

void _BoardTemplates::Register(platform::Resources& resources) {
    // The tube is registered first and stands for the whole set, so a repeated call changes
    // nothing.
    if (resources.LoadTemplate(kPathTube)) return;
    const _DataTemplateTube tube = _DataTemplateTube::Load(_DataTemplateTube::AssetPath());
    const _DataTemplateBall ball = _DataTemplateBall::Load(_DataTemplateBall::AssetPath());
    // Captured by value, because the builder outlives this function's locals.
    resources.RegisterTemplate(kPathTube, [tube](platform::Scene& scene, platform::GameObject* parent) {
        return _TemplateTube::Build(scene, parent, tube);
    });
    resources.RegisterTemplate(kPathBall, [ball](platform::Scene& scene, platform::GameObject* parent) {
        return _TemplateBall::Build(scene, parent, ball);
    });
    const _DataTemplateTutorial tutorial = _DataTemplateTutorial::Load(_DataTemplateTutorial::AssetPath());
    _TemplateTutorial::Register(resources, tutorial);
    for (int numLevel = 0; numLevel < _DataLevelTutorial::kCount; ++numLevel) {
        const _DataJsonLevel board = _DataLevelTutorial::Load(numLevel);
        // The resources are captured by reference and must still exist when a level is built. The
        // guide is built second because it needs the level's root as its parent.
        resources.RegisterTemplate(
            _CreatorLevel::PathLevelTutorial(numLevel),
            [board, tube, ball, tutorial, &resources](platform::Scene& scene, platform::GameObject* parent) {
                platform::GameObject* root = _TemplateLevelTutorial::Build(scene, parent, board, tube, ball);
                _TemplateTutorial::Build(scene, root, resources, tutorial);
                return root;
            });
    }
}
