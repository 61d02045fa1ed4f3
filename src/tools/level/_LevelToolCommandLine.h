#pragma once
#include <string>
#include <vector>

// The level tool's command line: global options (--design, --assets) before or after the one
// subcommand, which runs on the design folder's scene file. The exit status is 0 when the
// command did what it was asked, 1 when it did not (and then changed no file).
class _LevelToolCommandLine {
public:
    // args[0] is the program's name.
    static int Run(const std::vector<std::string>& args);
};
