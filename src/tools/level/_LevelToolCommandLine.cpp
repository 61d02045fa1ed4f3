/*
 * Parses the arguments with CLI11, resolves the asset folder and runs one operation of _LevelTool
 * on the design folder. Each option is bound to a local variable, so parsing fills the locals and
 * the chain at the end hands them to the operation of the chosen subcommand. The order is parse,
 * resolve, construct the tool: a bad argument or an unresolved asset folder returns before a tool
 * exists. The operation's bool becomes the exit status.
 */
#include "tools/level/_LevelToolCommandLine.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>

#include "platform/engine/AssetRoot.h"
#include "tools/level/_DesignSettings.h"
#include "tools/level/_LevelTool.h"

int _LevelToolCommandLine::Run(const std::vector<std::string>& args) {
    CLI::App app{"Hue Tubes level tool: design levels in a scene file, check them and pack them"};
    // Exactly one subcommand: none or two is a parse error, so one branch of the chain below
    // applies.
    app.require_subcommand(1);
    // Global options may also follow the subcommand.
    app.fallthrough();
    // The default has to be in place before add_option, because capture_default_str copies the
    // current value into the help text.
    std::string designDir = _DesignFolder::DefaultRoot().string();
    std::optional<std::string> assets;
    // Shared by accept, pack and store-text; only one of them can run, so the flag cannot leak
    // from one to another.
    bool force = false;
    app.add_option("--design", designDir, "design folder: scene.json, Levels/, LevelEdit/")->capture_default_str();
    app.add_option("--assets", assets, "asset folder the packs and the pack list are in, as the game's --assets (default: the game's)");

    // Options that are not given keep the defaults of RandomSettings. A value outside a range is
    // refused while parsing, before the scene is touched.
    _LevelTool::RandomSettings settings;
    CLI::App* random = app.add_subcommand("random", "hide the scene's levels and generate a random one, Level_Testing");
    random->add_option("--colors", settings.numColorBall, "number of colours, each filling one tube")
        ->check(CLI::Range(_DesignSettings::kMinColorBall, _DesignSettings::kMaxColorBall));
    random->add_option("--empty", settings.numTubeNull, "number of empty tubes")->check(CLI::NonNegativeNumber);
    random->add_option("--balls", settings.numMaxBallInATube, "balls per tube, also the capacity")
        ->check(CLI::Range(_DesignSettings::kMinBallInATube, _DesignSettings::kMaxBallInATube));

    // Stays empty when --number is absent, so that the tool can tell "not given" from a given 0.
    std::optional<int> acceptNumber;
    CLI::App* accept = app.add_subcommand("accept", "check the scene's level, name it Level_N and store it in Levels/");
    accept->add_option("--number", acceptNumber, "the level number (default: the next free one)");
    accept->add_flag("--force", force, "replace an existing template");

    int loadNumber = 0;
    CLI::App* load = app.add_subcommand("load", "put a copy of LevelEdit/Level_N into the scene");
    load->add_option("number", loadNumber, "level number")->required();

    CLI::App* next = app.add_subcommand("next", "replace the scene's level by the template of the next number");
    CLI::App* reload = app.add_subcommand("reload", "re-lay the balls of each tube, checking the balls per tube");
    CLI::App* resetLayout = app.add_subcommand("reset-layout", "re-lay the balls of each tube, without the check");

    std::optional<int> first, last;
    CLI::App* collect = app.add_subcommand("collect", "place the accepted templates under the converter");
    collect->add_option("--first", first, "first level number (default 0)");
    collect->add_option("--last", last, "last level number (default the last accepted)");

    // The parser only demands that a name is present; its characters are not checked here.
    std::string packName;
    CLI::App* pack = app.add_subcommand("pack", "write the collected levels as a pack and list it for the game");
    pack->add_option("name", packName, "pack name: letters, digits, _ and -")->required();
    pack->add_flag("--force", force, "replace an existing pack and its list entry; pack levels that check refuses as won, unwinnable or repeated");

    // Entries count from 0, so the default 12 is the thirteenth level of the pack.
    std::string rebuildPack = "Levels/level0_99.bytes";
    int rebuildEntry = 12;
    CLI::App* rebuild = app.add_subcommand("rebuild", "build one level of a pack into the scene, as Level");
    rebuild->add_option("--pack", rebuildPack, "pack, by resource path")->capture_default_str();
    rebuild->add_option("--entry", rebuildEntry, "entry of the pack, from 0")->capture_default_str();

    std::string text;
    std::optional<std::string> textFile;
    CLI::App* storeText = app.add_subcommand("store-text", "store a text under the pack key in a pack-style file");
    storeText->add_option("text", text, "the text")->required();
    storeText->add_option("--out", textFile, "file to write (default: Resources/test.bytes)");
    storeText->add_flag("--force", force, "replace an existing file");

    CLI::App* dump = app.add_subcommand("dump", "print the collected levels as the pack's JSON text");
    CLI::App* check = app.add_subcommand("check", "check the collected levels: valid, not won, winnable, no two alike");

    std::string png;
    CLI::App* render = app.add_subcommand("render", "draw the scene's levels off-screen");
    render->add_option("--png", png, "PNG file to write")->required();

    // CLI11 takes a vector of arguments in reverse order and consumes it from the back. The
    // program's name, first in args, is then last and is dropped: {tool, load, 4} becomes {4,
    // load}. pop_back needs the test, since args may be empty.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    if (!reversed.empty()) reversed.pop_back();
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // A request for help arrives here as well: exit prints the help and returns 0, while for a
        // real error it prints the message and returns CLI11's own non-zero code.
        return app.exit(error);
    }

    // The same asset folder as the game's: designer data and art are read from it too.
    if (!platform::AssetRoot::Resolve(assets.value_or(std::string()))) return 1;
    _LevelTool tool(_DesignFolder(designDir), _LevelTool::GamePaths());
    bool ok = false;
    // A subcommand converts to true when it was named on the command line.
    if (*random) ok = tool.Random(settings);
    else if (*accept) ok = tool.Accept(acceptNumber, force);
    else if (*load) ok = tool.Load(loadNumber);
    else if (*next) ok = tool.Next();
    else if (*reload) ok = tool.Reload();
    else if (*resetLayout) ok = tool.ResetLayout();
    else if (*collect) ok = tool.Collect(first, last);
    else if (*pack) ok = tool.Pack(packName, force);
    else if (*rebuild) ok = tool.Rebuild(rebuildPack, rebuildEntry);
    else if (*storeText) ok = tool.StoreText(text, textFile ? std::optional<std::filesystem::path>(*textFile) : std::nullopt, force);
    else if (*dump) ok = tool.Dump(std::cout);
    else if (*check) ok = tool.Check(std::cout);
    else if (*render) ok = tool.Render(png);
    return ok ? 0 : 1;
}
