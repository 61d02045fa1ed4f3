/*
 * Command-line front end of the art generator. It settles the output folder, runs the generator
 * once and exits with 1 if writing failed, or prints the folder and exits with 0.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "platform/engine/AssetRoot.h"
#include "tools/art/_ArtGenerator.h"

// Regenerates the game's art and sounds (deterministically) into the resource folder.
int main(int argc, char** argv) {
    CLI::App app{"Hue Tubes art: paints the ball, tube and background themes, effects and sounds"};
    std::string out = platform::AssetRoot::ResourcesFolder().string();
    // The option writes straight into out, so the value set above stays in force when --out is
    // absent and is the default shown in the help.
    app.add_option("--out", out, "resource folder to write into")->capture_default_str();
    CLI11_PARSE(app, argc, argv);
    if (!_ArtGenerator::WriteAll(out)) return 1;
    std::cout << "art written under " << out << "\n";
    return 0;
}
