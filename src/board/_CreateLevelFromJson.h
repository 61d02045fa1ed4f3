#pragma once
#include <vector>

#include "board/_DataJsonLevel.h"
#include "board/_DataPrefabCreateLevel.h"
#include "board/_MyObjectPool.h"
#include "platform/di/Deps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

// Turns one level of a pack into scene objects under a level root: a tube per tube record at
// its stored position, its body scaled to the capacity, and its balls inside it, bottom first.
// Tubes and balls come from the two templates through the object pool, with injection.
// Calling order for one level: InitList, SetLevel(root), CreateLevel(entry).
class _CreateLevelFromJson {
public:
    using Dependencies = platform::Deps<const _DataPrefabCreateLevel::Prefab&>;

    // Stored tube positions are world positions times this factor.
    static constexpr float _VALUE_MULTIPLY = 100.0f;

    explicit _CreateLevelFromJson(const _DataPrefabCreateLevel::Prefab& dataPrefab);

    // New, empty pool lists: every tube and ball of the next level is a new instance.
    void InitList();
    void SetLevel(platform::GameObject* level);
    void CreateLevel(const _DataJsonLevel& data);

    void CreateListTubeInLevel(const std::vector<_DataTubeInLevel>& listData, int numMaxBallInTube);
    void CreateTubeInLevel(const _DataTubeInLevel& data, platform::GameObject* parentListTubeInLevel,
                           int numMaxBallInTube);
    void CreateListBallInLevel(const std::vector<_DataBallInLevel>& listData, platform::GameObject* parentListBallInLevel);
    void CreateBallInLevel(const _DataBallInLevel& data, platform::GameObject* parentListBallInLevel);
    // The body height of a capacity; 0, with the capacity error line, outside 3 to 6.
    float GetHeightTubeInLevel(int numMaxBallInTube);

private:
    // The pool taken at construction, or the scene's pool found again if that one is gone.
    _MyObjectPool* Pool();
    platform::GameObject* BallParentOf(platform::GameObject& tube);

    platform::Handle<_MyObjectPool> _myObjectPool;
    _DataPrefabCreateLevel::Prefab _dataPrefab;
    _MyObjectPool::ListObject _listBallInLevel;
    _MyObjectPool::ListObject _listTubeInLevel;
    platform::Handle<platform::GameObject> _level;
};
