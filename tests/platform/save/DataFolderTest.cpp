/*
 * Checks the two stages of finding the data folder: Resolve picks a path from an explicit choice
 * and the environment, and Prepare makes the folder and tells in words why it cannot be used. The
 * environment belongs to the whole process, so the first test changes it only through a guard that
 * puts it back.
 */
#include "platform/save/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/save/TempFolder.h"

using namespace platform;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // Copied into a string at once, because the pointer from getenv may stop being valid when
        // setenv runs.
        if (const char* old = std::getenv(name)) old_ = old;
        // A null value removes the variable, while "" sets it to an empty text; the cases below
        // need both.
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedVariable() {
        // A variable that was not set before is removed again, not left empty.
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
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
    // A relative or empty XDG_DATA_HOME counts as not set, so those cases fall through to the
    // folder under HOME.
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

TEST(DataFolderTest, PreparesAFolderTheGameCanWriteInAndSaysWhyNotOtherwise) {
    struct Case {
        const char* name;
        std::filesystem::path folder;
        const char* problem;  // empty: usable
    };
    TempFolder temp;
    TempFolder::WriteText(temp / "file", "a file");
    const Case cases[] = {
        {"missing folders are made", temp / "a" / "b", ""},
        {"an existing folder", temp.path(), ""},
        {"a regular file", temp / "file", "is not a folder"},
        {"below a regular file", temp / "file" / "inside", "cannot be made"},
        // Not writable even with every privilege, unlike a folder without write permission.
        {"a folder of the system", "/proc", "cannot be written"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = DataFolder::Prepare(c.folder);
        // An empty answer means usable, and then the folder must really exist, even where its
        // parent was missing too.
        if (*c.problem == '\0') {
            EXPECT_EQ(problem, "");
            EXPECT_TRUE(std::filesystem::is_directory(c.folder));
        } else {
            EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        }
    }
    // Counts the top level only: "file" and "a", with "b" inside "a".
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(temp.path())) ++entries;
    EXPECT_EQ(entries, 2) << "the file and the made folder: the check leaves nothing behind";
}
