/*
 * Builds the game's scene in code: camera, canvases, components, launch overlay and installers,
 * filled with designer data read from asset files. Start hands BuildScene to the scene context,
 * and BuildScene runs the steps in a fixed order, since later ones look up the canvas by name or
 * load templates by path. Components that others receive are bound to the context, and installers
 * are added to it at the end. Several loaded records are members of GameScene and are handed out
 * by address, so it has to outlive the components and installers that hold them.
 */
#include "startup/GameScene.h"

#include <string>
#include <vector>

#include "board/_EffectTube.h"
#include "board/_MyObjectPool.h"
#include "board/_PlayerState.h"
#include "board/_UiInGamePlay.h"
#include "board/templates/_TemplateUiInGamePlay.h"
#include "board/templates/_BoardTemplates.h"
#include "board/templates/_TemplateEffectTubeFull.h"
#include "data/_SettingsGamePlay.h"
#include "data/_ThemeInGame.h"
#include "platform/engine/2d/Camera.h"
#include "platform/engine/AssetRoot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "popups/_PopupInGame.h"
#include "popups/templates/_TemplateSettingsPopups.h"
#include "popups/templates/_TemplatePopupCompleteLevel.h"
#include "popups/shop/templates/_ShopTemplates.h"
#include "popups/templates/_TemplatePopupChooseLevel.h"
#include "presentation/_CanvasInGame.h"
#include "presentation/templates/_TemplateEffectCoin.h"
#include "services/CheckUpdateController.h"
#include "services/templates/_TemplateUpdateMessage.h"
#include "startup/_DIAds.h"
#include "startup/_DICreatorTubeInstaller.h"
#include "startup/_DIFirebase.h"
#include "startup/_DataSplash.h"
#include "startup/_GameInstaller.h"
#include "startup/_Splash.h"

namespace {
// The view the camera and canvas fitting start from: a portrait phone screen.
constexpr float kCameraOrthographicSize = 5;
// The camera's z position. The view is orthographic, so this distance does not change how large
// anything appears.
constexpr float kCameraDistance = -10;
// Shared by the main canvas and the splash canvas, so sizes mean the same on both.
constexpr platform::Vec2 kCanvasReferenceResolution{1080, 1920};
// Halfway between fitting the width (0) and fitting the height (1), so both weigh equally on
// screens that are not 9:16.
constexpr float kCanvasMatchWidthOrHeight = 0.5f;
// Behind every sprite of the board and every other canvas.
constexpr int kBackGroundSortingOrder = -100;
// Over everything, popups included, until it fades.
constexpr int kSplashSortingOrder = 1000;

// A rectangle that covers its parent.
platform::GameObject* FullScreen(platform::Scene& scene, const char* name, platform::GameObject* parent) {
    platform::GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->AddComponent<platform::RectTransform>();
    // Anchors on the parent's opposite corners with a size delta of zero make the rectangle
    // exactly as large as the parent, and it follows when the parent's size changes. A nonzero
    // delta would add to that size or take from it.
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_sizeDelta({0, 0});
    return object;
}

// The screen's background: a full-screen image on a canvas of its own, drawn with the world
// behind the board, that takes no taps (they go on to the board).
platform::Image* BuildBackGround(platform::Scene& scene, std::string sprite) {
    platform::GameObject* root = scene.CreateObject(GameScene::kBackGroundName);
    auto* canvas = root->AddComponent<platform::Canvas>();
    // Drawing through the camera is what lets the sorting order below place this canvas among the
    // world's sprites, behind the board.
    canvas->set_renderMode(platform::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->set_sortingOrder(kBackGroundSortingOrder);
    auto* image = FullScreen(scene, "ImageBg", root)->AddComponent<platform::Image>();
    image->set_sprite(std::move(sprite));
    image->set_raycastTarget(false);
    return image;
}

// The launch overlay: a canvas of its own over every other, whose image takes every tap until
// it has faded.
void BuildSplash(platform::Scene& scene) {
    const _DataSplash data = _DataSplash::Load(_DataSplash::AssetPath());
    platform::GameObject* root = scene.CreateObject("Splash");
    auto* canvas = root->AddComponent<platform::Canvas>();
    canvas->set_sortingOrder(kSplashSortingOrder);
    // A scaler serves only the canvas it sits on, so this root needs its own with the same
    // settings as the main one.
    auto* scaler = root->AddComponent<platform::CanvasScaler>();
    scaler->set_referenceResolution(kCanvasReferenceResolution);
    scaler->set_matchWidthOrHeight(kCanvasMatchWidthOrHeight);
    auto* image = FullScreen(scene, "ImageSplash", root)->AddComponent<platform::Image>();
    image->set_sprite(data.spriteSplash);
    auto* splash = root->AddComponent<_Splash>();
    // The component exists before its fields are filled, so _Splash cannot use the wait limit or
    // the image in its constructor.
    splash->_numMaxTimeWaitSplash = data.numMaxTimeWaitSplash;
    splash->set_imageSplash(image);
}

// Update messages stand over the game and its popups.
void BuildCheckUpdate(platform::Scene& scene, platform::GameObject* canvas) {
    // Has to come before LoadTemplate below, which looks the template up by the same path.
    _TemplateUpdateMessage::Register(platform::Resources::Default());
    auto* checkUpdate = FullScreen(scene, "CheckUpdate", canvas)->AddComponent<CheckUpdateController>();
    checkUpdate->set_prefabMessageContent(platform::Resources::Default().LoadTemplate(_TemplateUpdateMessage::kPath));
}

// The registry on the popup layer: a full-screen rectangle of the canvas, above the heads-up
// display, under which every popup is made.
_PopupInGame* BuildPopupLayer(platform::Scene& scene) {
    // Needs the main canvas, which BuildCameraAndCanvas creates under this name.
    platform::GameObject* layer = FullScreen(scene, "PopupInGame", scene.Find(GameScene::kCanvasName));
    auto* popupInGame = layer->AddComponent<_PopupInGame>();
    // The layer is passed along with the prefabs as the object under which popups are made.
    popupInGame->SetSceneData(_PrefabsPopup::Default(), layer);
    return popupInGame;
}
}  // namespace

// Only takes hold of the engine's scene; nothing is created or loaded until Start.
GameScene::GameScene(platform::Engine& engine) : context_(engine.scene()) {}

std::filesystem::path GameScene::DesignerDataPath(const char* fileName) {
    return platform::AssetRoot::DataFile(fileName);
}

void GameScene::Start() {
    context_.Run([this](platform::SceneContext& context) { BuildScene(context); });
}

void GameScene::BuildScene(platform::SceneContext& context) {
    // Templates are registered here, before the designer data that names them is read.
    _BoardTemplates::Register(platform::Resources::Default());
    _TemplatePopupCompleteLevel::Register(platform::Resources::Default());
    _TemplateEffectCoin::Register(platform::Resources::Default());
    _TemplateSettingsPopups::Register(platform::Resources::Default());
    _ShopTemplates::Register(platform::Resources::Default());
    _TemplatePopupChooseLevel::Register(platform::Resources::Default());
    // First of the building steps, because the two calls after it find the canvas by kCanvasName.
    BuildCameraAndCanvas(context.scene());
    AddSceneComponents(context);
    // Follows AddSceneComponents so that its object becomes a later child of the canvas than the
    // popup layer, and is therefore drawn over it.
    BuildCheckUpdate(context.scene(), context.scene().Find(kCanvasName));
    BuildSplash(context.scene());
    // Comes after AddSceneComponents, which loads dataPopupRate_; the game installer is given the
    // address of that same record.
    AddInstallers(context);
}

void GameScene::BuildCameraAndCanvas(platform::Scene& scene) {
    platform::GameObject* camera = scene.CreateObject(kMainCameraName);
    camera->set_tag(platform::Camera::kMainCameraTag);
    camera->transform().set_position({0, 0, kCameraDistance});
    camera->AddComponent<platform::Camera>()->set_orthographicSize(kCameraOrthographicSize);

    platform::GameObject* canvas = scene.CreateObject(kCanvasName);
    canvas->AddComponent<platform::Canvas>();
    auto* scaler = canvas->AddComponent<platform::CanvasScaler>();
    scaler->set_referenceResolution(kCanvasReferenceResolution);
    scaler->set_matchWidthOrHeight(kCanvasMatchWidthOrHeight);
}

// The scene components that services and other components receive, each bound as its single
// instance, in this order.
void GameScene::AddSceneComponents(platform::SceneContext& context) {
    platform::Scene& scene = context.scene();
    context.BindSceneComponent(*scene.CreateObject("PlayerState")->AddComponent<_PlayerState>());
    // Created before the popup layer on the same canvas, which keeps the heads-up display beneath
    // the popups. Swapping the two would reverse that.
    platform::GameObject* hud = scene.CreateObject("UiInGamePlay", scene.Find(kCanvasName));
    auto* uiInGamePlay = hud->AddComponent<_UiInGamePlay>();
    // Fills the display with its views before it is bound, so whoever receives it gets a complete
    // one.
    _TemplateUiInGamePlay::Build(scene, *hud, *uiInGamePlay);
    context.BindSceneComponent(*uiInGamePlay);
    context.BindSceneComponent(*BuildPopupLayer(scene));
    context.BindSceneComponent(*AddThemeInGame(scene));
    auto* canvasInGame = scene.Find(kCanvasName)->AddComponent<_CanvasInGame>();
    context.BindSceneComponent(*canvasInGame);
    // Kept in a member because two places use it: the settings component here and the game
    // installer in AddInstallers.
    dataPopupRate_ = _DataPopupRate::Load(_DataPopupRate::AssetPath());
    auto* settingsGamePlay = scene.CreateObject("SettingsGamePlay")->AddComponent<_SettingsGamePlay>();
    // The ball and tube parameters are passed on by address below. Loaded into local variables,
    // they would be gone when this function returns, and the component would be left with dangling
    // pointers.
    settingsParamBall_ = _BallSettingsParam::Load(_BallSettingsParam::AssetPath());
    settingsParamTube_ = _TubeSettingsParam::Load(_TubeSettingsParam::AssetPath());
    settingsGamePlay->SetDesignerAssets(dataPopupRate_, &settingsParamBall_, &settingsParamTube_);
    context.BindSceneComponent(*settingsGamePlay);
    auto* effectTube = scene.CreateObject("EffectTube")->AddComponent<_EffectTube>();
    effectTube->set_myObjectPool(scene.CreateObject("ObjectPool")->AddComponent<_MyObjectPool>());
    // Registered right before its only use here, since the next line loads it by the same path.
    _TemplateEffectTubeFull::Register(platform::Resources::Default());
    effectTube->set_prefabEffectTubeFull(platform::Resources::Default().LoadTemplate(_TemplateEffectTubeFull::kPath));
    context.BindSceneComponent(*effectTube);
}

// Creates the theme component, gives it its catalogues and random weights, and attaches the
// background image it controls. Binding is left to the caller.
_ThemeInGame* GameScene::AddThemeInGame(platform::Scene& scene) {
    auto* themeInGame = scene.CreateObject("ThemeInGame")->AddComponent<_ThemeInGame>();
    // Has to precede the themeBackGround() call below, which reads the list back from the
    // component to choose the first picture.
    themeInGame->SetDesignerData(_ThemeBall::LoadCatalogue(_ThemeBall::AssetPath()),
                                 _ThemeTube::Load(_ThemeTube::AssetPath()),
                                 _ThemeBackGround::Load(_ThemeBackGround::AssetPath()));
    themeInGame->SetDesignerWeights(_DataConfigRandomBall::Load(_DataConfigRandomBall::AssetPath()),
                                    _DataConfigRandomTube::Load(_DataConfigRandomTube::AssetPath()),
                                    _DataConfigRandomBackGround::Load(_DataConfigRandomBackGround::AssetPath()),
                                    _DataConfigRandomGift::Load(_DataConfigRandomGift::AssetPath()));
    // A reference into the component's own data, not a copy, so the catalogue must not be replaced
    // while it is in use.
    const std::vector<platform::Sprite>& backGrounds = themeInGame->themeBackGround().themeBackGround;
    // The first background of the catalogue is the starting picture. Calling front() on an empty
    // vector is undefined, so an empty catalogue gives an empty sprite name instead.
    themeInGame->set_imageBg(BuildBackGround(scene, backGrounds.empty() ? std::string() : backGrounds.front().name()));
    return themeInGame;
}

// Puts four installers on one object and adds two more that are members of GameScene. Each that
// needs designer data is loaded before it is handed to the context, so it is complete whenever the
// context runs it.
void GameScene::AddInstallers(platform::SceneContext& context) {
    platform::GameObject* installers = context.scene().CreateObject(kInstallersName);

    auto* gameInstaller = installers->AddComponent<_GameInstaller>();
    gameInstaller->_dataInitGame = _DataInitGame::Load(_DataInitGame::AssetPath());
    gameInstaller->_dataSoundInGame =
        _DataSoundInGame::Load(_DataSoundInGame::AssetPath(), platform::Resources::Default());
    gameInstaller->_dataUnitResizeCam = _DataUnitResizeCam::Load(_DataUnitResizeCam::AssetPath());
    // A pack list that fails its checks is logged by its reader; the game then has no packs.
    gameInstaller->_fileLevel = _FileLevel::Load(_FileLevel::AssetPath()).value_or(_FileLevel{});
    // Points at the GameScene member, not at a copy, so the installer and the scene share one
    // record.
    gameInstaller->_dataPopupRate = &dataPopupRate_;
    context.AddInstaller(*gameInstaller);

    auto* creatorTubeInstaller = installers->AddComponent<_DICreatorTubeInstaller>();
    // The tube prefab is named by a designer file, so its template must already be registered;
    // BuildScene does that at its start.
    creatorTubeInstaller->LoadPrefabTube(_DICreatorTubeInstaller::AssetPath());
    context.AddInstaller(*creatorTubeInstaller);

    // These two get no designer data here and can be added as soon as they are created.
    context.AddInstaller(*installers->AddComponent<_DIAds>());
    context.AddInstaller(*installers->AddComponent<_DIFirebase>());

    // This installer and the next are not components: they belong to GameScene and are passed by
    // reference, so they must stay alive as long as the context may use them.
    dataPrefabCreateLevel_.LoadPrefab(_DataPrefabCreateLevel::AssetPath());
    context.AddInstaller(dataPrefabCreateLevel_);
    scriptableAdsID_.Load(_ScriptableAdsID::AssetPath());
    context.AddInstaller(scriptableAdsID_);
}
