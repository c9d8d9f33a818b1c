// The folders build on one another in one order, and an include may only
// point down it (or stay within its folder):
//   platform, foundation, resources, widgets, the window header
//   (shell/ZUBwindow.h), the subsystems as peers, then the rest of shell.
// The widget-free library never reaches a widget.

#include "SourceTree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

namespace fs = std::filesystem;
using namespace layering;

namespace {

const fs::path kRoot = ZUB_SOURCE_DIR;
const fs::path kQtWidgets = ZUB_QT_WIDGETS_DIR;

const std::vector<std::string> kSubsystems = { "captions", "navigation", "search", "prefs",
                                               "sounds", "printing", "about" };
const std::vector<std::string> kFolders = { "platform", "foundation", "resources", "widgets", "captions",
                                            "navigation", "search", "prefs", "sounds", "printing",
                                            "about", "shell", "tools" };
const std::string kWindowHeader = "shell/ZUBwindow.h";

std::string folderOf(const std::string& path)
{
    return path.substr(0, path.find('/'));
}

bool isSubsystem(const std::string& folder)
{
    return std::find(kSubsystems.begin(), kSubsystems.end(), folder) != kSubsystems.end();
}

// The level of a file, or -1 for a file outside the ordered folders.
int levelOf(const std::string& path)
{
    if (path == kWindowHeader)
        return 4;
    const std::string folder = folderOf(path);
    if (folder == "platform")
        return 0;
    if (folder == "foundation")
        return 1;
    if (folder == "resources")
        return 2;
    if (folder == "widgets")
        return 3;
    if (isSubsystem(folder))
        return 5;
    if (folder == "shell" || folder == "tools")
        return 6;
    return -1;
}

std::string where(const Include& inc)
{
    return inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
}

bool isWidgetFree(const std::string& library)
{
    return library == "zub_rules" || library == "zub_sound" || library == "zub_pict_plugin";
}

} // namespace

TEST(Layering, TheCheckSeesTheTree)
{
    const auto includes = readIncludes(kRoot, kFolders);
    const auto library = libraryOfFiles(kRoot, kFolders);
    EXPECT_GT(includes.size(), 300u);
    EXPECT_EQ(library.at("foundation/Vocabulary.h"), "zub_rules");
    EXPECT_EQ(library.at("shell/ZUBwindow.cpp"), "zub_app");
    EXPECT_TRUE(fs::exists(kQtWidgets / "QWidget")) << kQtWidgets;
    // A folder's tests/ is read as no part of the program.
    for (const Include& inc : includes)
        EXPECT_EQ(inc.file.find("/tests/"), std::string::npos) << inc.file;
}

TEST(Layering, IncludesPointDownTheFolders)
{
    for (const Include& inc : readIncludes(kRoot, kFolders)) {
        if (!inc.quoted || levelOf(inc.target) < 0 || folderOf(inc.file) == folderOf(inc.target))
            continue;
        EXPECT_LE(levelOf(inc.target), levelOf(inc.file)) << where(inc) << ", a folder higher up";
    }
}

// The window header sits below the subsystems: it names their states only
// as declarations, so changing a state rebuilds only the files that use it.
TEST(Layering, TheWindowHeaderIncludesNoSubsystem)
{
    bool seen = false;
    for (const Include& inc : readIncludes(kRoot, kFolders)) {
        if (inc.file != kWindowHeader)
            continue;
        seen = true;
        if (inc.quoted) {
            EXPECT_FALSE(isSubsystem(folderOf(inc.target))) << where(inc);
        }
    }
    EXPECT_TRUE(seen);
}

// The window's methods are all defined in the shell, whatever folder does
// the work they forward to.
TEST(Layering, TheWindowsMethodsAreDefinedInTheShell)
{
    // A definition starts at the line's beginning, with its return type.
    static const std::regex definition(R"(^[A-Za-z].*\bZUBwindow::~?\w+\s*\()");
    int definitions = 0;
    for (const Line& line : readLines(kRoot, kFolders)) {
        if (!std::regex_search(line.text, definition))
            continue;
        ++definitions;
        EXPECT_EQ(folderOf(line.file), "shell") << line.file << ":" << line.number << " defines a window method";
    }
    EXPECT_GT(definitions, 20);
    for (const std::string& folder : kFolders) {
        for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
            const std::string path = fs::relative(entry.path(), kRoot).generic_string();
            if (entry.path().filename().string().starts_with("ZUBwindow")) {
                EXPECT_EQ(folderOf(path), "shell") << path;
            }
        }
    }
}

TEST(Layering, OnlyTheShellIncludesTheRestOfTheShell)
{
    for (const Include& inc : readIncludes(kRoot, kFolders)) {
        if (inc.quoted && folderOf(inc.target) == "shell" && inc.target != kWindowHeader) {
            EXPECT_EQ(folderOf(inc.file), "shell") << where(inc);
        }
    }
}

TEST(Layering, TheWidgetFreeLibraryReachesNoWidget)
{
    const auto library = libraryOfFiles(kRoot, kFolders);
    for (const Include& inc : readIncludes(kRoot, kFolders)) {
        const auto own = library.find(inc.file);
        if (own == library.end() || !isWidgetFree(own->second))
            continue;
        if (inc.quoted) {
            const auto other = library.find(inc.target);
            if (other != library.end()) {
                EXPECT_TRUE(isWidgetFree(other->second)) << where(inc) << ", built into " << other->second;
            }
        } else {
            const bool widgetHeader = inc.target.starts_with("QtWidgets/") || fs::exists(kQtWidgets / inc.target);
            EXPECT_FALSE(widgetHeader) << where(inc) << ", a Qt Widgets header";
        }
    }
}
