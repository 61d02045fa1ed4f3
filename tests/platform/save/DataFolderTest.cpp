/*
 * Checks the order in which the data folder is chosen, by setting XDG_DATA_HOME and HOME for one
 * case at a time and putting the old values back afterwards.
 */
#include "platform/save/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace platform;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer be valid after
        // setenv. When the variable was unset, old_ stays empty and the destructor unsets it
        // again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace

TEST(DataFolderTest, ResolvesExplicitThenXdgThenHome) {
    struct Case {
        const char* explicitFolder;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // The explicit folder is used as it is, while the others get a subfolder. An unset, empty or
    // relative XDG path falls through to HOME.
    const Case cases[] = {
        {"/data/explicit", "/xdg", "/home/p", "/data/explicit"},
        {"", "/xdg", "/home/p", "/xdg/huetubes"},
        {"", nullptr, "/home/p", "/home/p/.local/share/huetubes"},
        {"", "relative/xdg", "/home/p", "/home/p/.local/share/huetubes"},
        {"", "", "/home/p", "/home/p/.local/share/huetubes"},
    };
    for (const Case& c : cases) {
        ScopedVariable xdg("XDG_DATA_HOME", c.xdg);
        ScopedVariable home("HOME", c.home);
        EXPECT_EQ(DataFolder::Resolve(c.explicitFolder), c.expected) << c.expected;
    }
}
