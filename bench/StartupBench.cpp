// Start-up as a player's machine sees it: the game started as a process, headless for one frame,
// at level 0 and at the largest shipped level, beside an empty SDL2 program (dummy video,
// software renderer, one frame) started the same way. Wall time per start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchGame.h"

extern char** environ;

namespace {

// Runs a program to its end; false when it could not be started or failed.
bool Run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Starts(benchmark::State& state, const std::vector<std::string>& arguments) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!Run(arguments)) state.SkipWithError("the program did not run");  // also warms the file cache
    for (auto _ : state)
        if (!Run(arguments)) state.SkipWithError("the program did not run");
}

std::vector<std::string> GameAt(int numLevel) {
    static const std::string dataFolder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "huetubes-startup-XXXXXX").string();
        return std::string(mkdtemp(pattern.data()));
    }();
    return {HUETUBES_GAME_EXE, "--headless", "--frames", "1", "--level", std::to_string(numLevel), "--data-dir", dataFolder};
}

void StartHeadlessAtLevelZero(benchmark::State& state) { Starts(state, GameAt(0)); }
void StartHeadlessAtLargestLevel(benchmark::State& state) {
    Starts(state, GameAt(LargestShippedLevel().numLevel));
    state.SetLabel("level " + std::to_string(LargestShippedLevel().numLevel));
}
void StartEmptySdl2Program(benchmark::State& state) { Starts(state, {HUETUBES_EMPTY_SDL2_EXE}); }

}  // namespace

BENCHMARK(StartEmptySdl2Program)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartHeadlessAtLevelZero)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(StartHeadlessAtLargestLevel)->Unit(benchmark::kMillisecond)->UseRealTime();
