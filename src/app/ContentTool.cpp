/*
 * Parses one of three subcommands and passes its options to a single _ContentTool that reports to
 * standard output. The option variables are bound by reference: they hold their defaults until
 * parsing overwrites them, and must live as long as the parser. The tool's return value becomes
 * the exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/engine/AssetRoot.h"
#include "tools/content/_ContentTool.h"

// The content program: generates the shipped level packs, dumps a pack, checks packs.
int main(int argc, char** argv) {
    CLI::App app{"Hue Tubes level content: generate, dump and check level packs"};
    // Exactly one subcommand is required, so once generate and dump are ruled out below, the rest
    // of main can assume check.
    app.require_subcommand(1);
    const std::string assets = platform::AssetRoot::Current().string();

    std::uint64_t seed = _ContentTool::kShippedSeed;
    int packs = _ContentTool::kShippedPackCount;
    std::string assetDir = assets;
    CLI::App* generate = app.add_subcommand("generate", "generate the packs, their proofs and data/FileLevel.json");
    generate->add_option("--seed", seed, "the seed of every level")->capture_default_str();
    // Values outside 1 to 100, such as 0 or 101, are rejected during parsing and never reach
    // Generate.
    generate->add_option("--packs", packs, "number of packs of 100 levels")->check(CLI::Range(1, 100))->capture_default_str();
    generate->add_option("--assets", assetDir, "asset folder to write into")->capture_default_str();

    std::string packFile;
    int indent = 2;
    CLI::App* dump = app.add_subcommand("dump", "write a pack file's levels as JSON");
    dump->add_option("pack", packFile, "pack file")->required()->check(CLI::ExistingFile);
    dump->add_option("--indent", indent, "spaces per level, -1 for one line")->capture_default_str();

    std::vector<std::string> paths;
    std::string listFile;
    std::string resources = assets + "/Resources";
    CLI::App* check = app.add_subcommand("check", "check packs: valid, not already won, winnable, no duplicates");
    check->add_option("paths", paths, "pack files or folders of packs");
    check->add_option("--list", listFile, "check the packs of this pack list instead, as the game reads them");
    check->add_option("--resources", resources, "resource folder the pack list's paths start from")->capture_default_str();

    // Returns from main on a parse error or a help request, so nothing below runs on half-read
    // options.
    CLI11_PARSE(app, argc, argv);

    _ContentTool tool(std::cout);
    if (*generate) return tool.Generate(seed, packs, assetDir);
    if (*dump) return tool.Dump(packFile, indent);
    // Tested before the paths, so when both are given the list is checked and the paths are
    // ignored.
    if (!listFile.empty()) return tool.CheckList(listFile, resources);
    // Both inputs of check are optional to the parser, so giving neither has to be caught here.
    if (paths.empty()) {
        std::cerr << "check: name pack files or folders, or --list\n";
        return 2;
    }
    std::vector<std::filesystem::path> asPaths(paths.begin(), paths.end());
    return tool.CheckPaths(asPaths);
}
