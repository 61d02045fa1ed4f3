#pragma once
#include "tools/level/_DesignFolder.h"
#include "tools/level/_DesignScene.h"

// The level designer's operations on a design scene, with its settings kept in the scene:
// generate a random level, accept it under a level number, load a stored level for editing,
// open the next stored level, and re-lay the balls of the level in the scene. Each failure is
// one line in the log and a false return; the scene is then as the steps so far made it.
class _ToolDesignLevel {
public:
    _ToolDesignLevel(_DesignScene& scene, const _DesignFolder& folder, float distanceBallInTube)
        : _scene(scene), _folder(folder), _distance(distanceBallInTube) {}

    void RandomLevel();
    // Names the first active level "Level_" + numLevel and stores it as the template of that
    // number once it passes the level checks; an existing template stays unless `force`.
    bool AcceptLevel(bool force, std::string_view howToReplace = _DesignFolder::kForceReplaces);
    // A copy of the editing template LevelEdit/Level_N into the scene.
    bool LoadLevelFromResource(int numLevel);
    // Replaces the level in the scene by a copy of the template of the next number.
    bool CreateNextLevel();
    // Re-lays the balls of every tube of the level in the scene, checking them against the
    // balls per tube; false when a tube holds more.
    bool ReloadLevel();
    int GetLevelMaxInResource() const { return _folder.CountTemplates(); }

private:
    void HideActiveLevels();

    _DesignScene& _scene;
    const _DesignFolder& _folder;
    float _distance;
};
