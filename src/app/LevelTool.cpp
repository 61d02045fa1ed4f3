#include <string>
#include <vector>

#include "tools/level/_LevelToolCommandLine.h"

// The level tool: makes levels in a design scene kept as a JSON file, and turns them into a
// level pack the game plays.
int main(int argc, char** argv) { return _LevelToolCommandLine::Run(std::vector<std::string>(argv, argv + argc)); }
