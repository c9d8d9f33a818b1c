/*
 * Reads the program's sources for the layering tests: each line of every .h and .cpp file under
 * the named folders, skipping any folder called tests, then the #include lines among them. It also
 * maps files to libraries from the target_sources and add_library calls in each folder's
 * CMakeLists.txt. readIncludes builds on readLines, while libraryOfFiles reads only the CMake
 * files.
 */
#include "SourceTree.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layering {

std::vector<Line> readLines(const fs::path& root, const std::vector<std::string>& folders)
{
    std::vector<Line> found;
    for (const std::string& folder : folders) {
        // A folder that does not exist gives no lines rather than an error.
        if (!fs::is_directory(root / folder))
            continue;
        for (auto it = fs::recursive_directory_iterator(root / folder); it != fs::recursive_directory_iterator(); ++it) {
            const auto& entry = *it;
            const fs::path& path = entry.path();
            // A folder's tests are no part of the program.
            if (entry.is_directory() && path.filename() == "tests") {
                // Skips the tests folder's whole subtree, which the iterator would otherwise enter
                // next.
                it.disable_recursion_pending();
                continue;
            }
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            std::ifstream in(path);
            std::string text;
            int number = 0;
            while (std::getline(in, text)) {
                ++number;
                // Paths are relative to the root with forward slashes, and lines count from 1, as
                // in "a/b.cpp", 3.
                found.push_back({ fs::relative(path, root).generic_string(), number, text });
            }
        }
    }
    return found;
}

std::vector<Include> readIncludes(const fs::path& root, const std::vector<std::string>& folders)
{
    // Group 1 is the opening < or ", group 2 the path; `#include "a/b.h"` gives "a/b.h", marked as
    // quoted.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<Include> found;
    for (const Line& line : readLines(root, folders)) {
        std::smatch m;
        if (std::regex_search(line.text, m, include))
            found.push_back({ line.file, line.number, m[2], m[1] == "\"" });
    }
    return found;
}

std::map<std::string, std::string> libraryOfFiles(const fs::path& root, const std::vector<std::string>& folders)
{
    // target_sources(lib PRIVATE a b c) and add_library(lib [STATIC|MODULE] a b c)
    static const std::regex call(R"((target_sources|add_library)\s*\(\s*([A-Za-z0-9_]+)([^)]*)\))");
    static const std::regex word(R"([^\s]+)");
    std::map<std::string, std::string> library;
    for (const std::string& folder : folders) {
        // A folder without a CMakeLists.txt reads as empty text and adds nothing.
        std::ifstream in(root / folder / "CMakeLists.txt");
        std::stringstream buffer;
        buffer << in.rdbuf();
        std::string text = buffer.str();
        // Comments go first, so a call written in a comment is not counted.
        text = std::regex_replace(text, std::regex("#[^\n]*"), "");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            const std::string lib = (*it)[2];
            const std::string args = (*it)[3];
            // Keeps only words ending in .h or .cpp, so PRIVATE, STATIC and the like fall away; a
            // file named twice keeps the last library.
            for (auto w = std::sregex_iterator(args.begin(), args.end(), word); w != std::sregex_iterator(); ++w) {
                const std::string name = w->str();
                if (name.ends_with(".h") || name.ends_with(".cpp"))
                    library[folder + "/" + name] = lib;
            }
        }
    }
    return library;
}

} // namespace layering
