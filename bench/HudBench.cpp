// One frame's logic (input, updates, tasks, sequences, tweens; no render) of the play screen on the
// largest shipped level, with the heads-up display and a popup open over the board.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "board/_PlayerState.h"
#include "data/_DataInGame.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/Button.h"
#include "popups/_BasePopup.h"
#include "popups/_PopupInGame.h"
#include "popups/templates/_PopupTemplateKit.h"

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr const char* kBenchPopupPath = "Bench/Popup";

// A popup with a panel, a title and two buttons, opened by the registry like the game's.
class BenchPopup : public _BasePopup {};

void PlayScreenFrameWithOpenPopup(benchmark::State& state) {
    BenchGame game;
    game.container().Resolve<_DataInGame>().set_numCurrentLevel(LargestShippedLevel().numLevel);
    platform::Resources::Default().RegisterTemplate(kBenchPopupPath, [](platform::Scene& scene, platform::GameObject* parent) {
        const _PopupTemplateKit::Popup popup = _PopupTemplateKit::BuildPopup(scene, parent, "BenchPopup", {900, 1100});
        _PopupTemplateKit::AddLabel(scene, popup.content, "Title", {0, 460}, {800, 120}, "SETTINGS", 64);
        _PopupTemplateKit::AddTextButton(scene, popup.content, "BtnOk", {0, -300}, "OK");
        _PopupTemplateKit::AddCloseButton(scene, popup.content, {380, 480});
        popup.root->AddComponent<BenchPopup>()->SetDesignerData(_TypePopup::Settings, true, &popup.content->transform());
        return popup.root;
    });
    auto& registry = game.container().Resolve<_PopupInGame>();
    _PrefabsPopup paths;
    paths.prefabPopupSettings = kBenchPopupPath;
    registry.SetSceneData(paths, &registry.gameObject());
    for (int i = 0; i < 120; ++i) game.engine().Step(kFrameSeconds);
    registry.ShowPopupInGame(_TypePopup::Settings);
    for (int i = 0; i < 60; ++i) game.engine().Step(kFrameSeconds);
    if (!registry.FindPopup(_TypePopup::Settings) || !game.container().Resolve<_PlayerState>().isClickUiInGame())
        state.SkipWithError("the popup did not open");
    for (auto _ : state) game.engine().Step(kFrameSeconds);
}
}  // namespace

BENCHMARK(PlayScreenFrameWithOpenPopup)->Unit(benchmark::kMicrosecond);
