#pragma once
// The program's sources as the layering check reads them: every line and
// every include of every file, and which library each file is built into.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace layering {

struct Include {
    std::string file;   // relative to the source root, "captions/CaptionText.h"
    int line = 0;
    std::string target; // as written between the quotes or the angle brackets
    bool quoted = false;
};

struct Line {
    std::string file; // relative to the source root
    int number = 0;
    std::string text;
};

// Every line of the .h and .cpp files under `folders` of `root`, leaving
// out each folder's tests/.
std::vector<Line> readLines(const std::filesystem::path& root, const std::vector<std::string>& folders);

// Every #include of the .h and .cpp files under `folders` of `root`, leaving
// out each folder's tests/.
std::vector<Include> readIncludes(const std::filesystem::path& root, const std::vector<std::string>& folders);

// File (relative to the root) to the library its folder's CMakeLists.txt
// builds it into: target_sources(<lib> ...) and add_library(<lib> ...).
std::map<std::string, std::string> libraryOfFiles(const std::filesystem::path& root,
                                                  const std::vector<std::string>& folders);

} // namespace layering
