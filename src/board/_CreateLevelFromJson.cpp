/*
 * Builds a level's tubes and balls from pack records. CreateLevel walks the tube records, and each
 * tube is spawned, placed, scaled and given a ball holder before its own balls are spawned into
 * it. Both kinds of object come from the pool and are recorded in one list for tubes and one for
 * balls, shared by the whole level. A missing pool, template or component is logged and skips that
 * object, while the rest of the level is still built.
 */
#include "board/_CreateLevelFromJson.h"

#include "board/_BallFacade.h"
#include "board/_CreatorTube.h"
#include "board/_MyObjectPool.h"
#include "board/_TubeFacade.h"
#include "platform/core/Log.h"
#include "platform/engine/Scene.h"

// The pool may not exist yet at this point; Pool looks for it again when it is needed.
_CreateLevelFromJson::_CreateLevelFromJson(const _DataPrefabCreateLevel::Prefab& dataPrefab)
    : _myObjectPool(_MyObjectPool::Instance()), _dataPrefab(dataPrefab) {}

void _CreateLevelFromJson::InitList() {
    _listBallInLevel = {};
    _listTubeInLevel = {};
}

// The root is held by handle and has to be set before CreateLevel, which parents each tube to it.
void _CreateLevelFromJson::SetLevel(platform::GameObject* level) { _level = level; }

void _CreateLevelFromJson::CreateLevel(const _DataJsonLevel& data) {
    CreateListTubeInLevel(data.dataTubeInLevels, data.numMaxBallInTube);
}

void _CreateLevelFromJson::CreateListTubeInLevel(const std::vector<_DataTubeInLevel>& listData, int numMaxBallInTube) {
    // List order becomes the tubes' child order under the root, which is the layout order.
    for (const _DataTubeInLevel& data : listData) CreateTubeInLevel(data, _level.get(), numMaxBallInTube);
}

void _CreateLevelFromJson::CreateTubeInLevel(const _DataTubeInLevel& data, platform::GameObject* parentListTubeInLevel,
                                             int numMaxBallInTube) {
    _MyObjectPool* pool = Pool();
    if (!pool || !_dataPrefab.prefabTubeRoot) {
        platform::Log::Error("level building: no object pool in the scene or no tube template; the tube is not built");
        return;
    }
    platform::GameObject* tube = pool->SpawnerPoolAutoInject(*_dataPrefab.prefabTubeRoot, _listTubeInLevel,
                                                             parentListTubeInLevel);
    // The pool gave no object, so this tube is left out together with its balls.
    if (!tube) return;
    _TubeFacade* facade = tube->GetComponent<_TubeFacade>();
    if (!facade) {
        platform::Log::Error(platform::Cat("level building: tube template ", _dataPrefab.prefabTubeRoot->path,
                                           " has no tube component"));
        return;
    }
    // Stored positions are divided by 100, so a stored x of 150 becomes 1.5 in the world. This has
    // to happen before the holder is made, because a new holder copies the tube's position.
    tube->transform().set_position(
        {data.posTube.x / _VALUE_MULTIPLY, data.posTube.y / _VALUE_MULTIPLY, 0.0f});
    platform::GameObject* ballParent = BallParentOf(*tube);
    ballParent->SetParent(tube, true);
    // The height depends on the capacity of the level, not on how many balls this tube holds, so
    // tubes of one level get the same height.
    _CreatorTube::SetHeightBody(*tube, GetHeightTubeInLevel(numMaxBallInTube));
    facade->parentListBall = ballParent;
    facade->set_maxNumBallInTube(numMaxBallInTube);
    CreateListBallInLevel(data.dataBallInLevels, ballParent);
    // Comes last, once the holder, the capacity and the balls are in place.
    facade->SetListBallCurrent();
}

void _CreateLevelFromJson::CreateListBallInLevel(const std::vector<_DataBallInLevel>& listData,
                                                 platform::GameObject* parentListBallInLevel) {
    // Record order is spawn order, which puts the bottom ball first. An empty list leaves the tube
    // with an empty holder.
    for (const _DataBallInLevel& data : listData) CreateBallInLevel(data, parentListBallInLevel);
}

void _CreateLevelFromJson::CreateBallInLevel(const _DataBallInLevel& data, platform::GameObject* parentListBallInLevel) {
    _MyObjectPool* pool = Pool();
    if (!pool || !_dataPrefab.prefabBallRoot) {
        platform::Log::Error("level building: no object pool in the scene or no ball template; the ball is not built");
        return;
    }
    platform::GameObject* ball =
        pool->SpawnerPoolAutoInject(*_dataPrefab.prefabBallRoot, _listBallInLevel, parentListBallInLevel);
    if (!ball) return;
    _BallFacade* facade = ball->GetComponent<_BallFacade>();
    if (!facade) {
        platform::Log::Error(platform::Cat("level building: ball template ", _dataPrefab.prefabBallRoot->path,
                                           " has no ball component"));
        return;
    }
    // Colour and level index come from the record. No position is set here; the ball is only
    // placed under its holder.
    facade->set_IdBall(data.idOfBall);
    facade->set_indexBallInLevel(data.indexInListBallInLevel);
}

float _CreateLevelFromJson::GetHeightTubeInLevel(int numMaxBallInTube) {
    return _CreatorTube::GetValueScaleHeightTubeToNumMaxBall(numMaxBallInTube);
}

_MyObjectPool* _CreateLevelFromJson::Pool() {
    // Instance can return null again, so callers test the result before spawning.
    if (!_myObjectPool) _myObjectPool = _MyObjectPool::Instance();
    return _myObjectPool.get();
}

// A template with a ball holder (two or more children) provides it; otherwise a new empty
// object at the tube's position holds the balls.
platform::GameObject* _CreateLevelFromJson::BallParentOf(platform::GameObject& tube) {
    // Not tested for null, because CreateTubeInLevel has already made sure that the tube has this
    // component.
    _TubeFacade* facade = tube.GetComponent<_TubeFacade>();
    // Both conditions must hold: a template with two children but no holder set still gets a new
    // one.
    if (tube.childCount() >= 2 && facade->parentListBall) return facade->parentListBall.get();
    platform::GameObject* holder = tube.scene().CreateObject("ListBall");
    holder->transform().set_position(tube.transform().position());
    return holder;
}
