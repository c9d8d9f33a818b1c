// make_archive: writes a sample archive of our own making, the two folders
// the viewer reads beside its bundle:
//   DIR/ZUB_GIFs/panelNNN.gif   one 275 x 275 cartoon per existing panel
//   DIR/ZUB_Captions/NNN.txt    MacRoman captions, one CR-ended line each
//   DIR/ZUB_Captions/052.txt    the 1500-character caption count list
// Panels 52, 420 and 421 do not exist. The same seed gives the same bytes.
//
// Usage: make_archive --out DIR [--seed N] [--size full|stress]
//   full   every existing panel, 50,000 captions or more in all; panel 53
//          has 1 caption, panel 419 has 2, panel 422 has 3
//   stress every existing panel with 999 captions

#include "foundation/Vocabulary.h"
#include "tools/archive_captions.h"
#include "tools/archive_rng.h"
#include "tools/archive_scene.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace zub::archive;

namespace {

constexpr int kPanels = zub::kLastPanel;
constexpr std::uint64_t kDefaultSeed = 0x5A5542ULL;
constexpr int kMinFullCaptions = 52000;

struct Options {
    fs::path out;
    std::uint64_t seed = kDefaultSeed;
    bool stress = false;
};

// Pads to three digits, so 7 gives "007". Caption counts stay at or below 999, so each entry of
// the count list is exactly three characters.
std::string threeDigits(int n)
{
    char buf[8];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}

// Returns exit status 2 for bad arguments. --help prints the same text and exits with 0.
int usage(const char* message)
{
    if (message)
        std::fprintf(stderr, "make_archive: %s\n", message);
    std::fprintf(stderr, "usage: make_archive --out DIR [--seed N] [--size full|stress]\n");
    return 2;
}

bool parseSeed(const std::string& text, std::uint64_t& seed)
{
    // A leading minus is refused because strtoull would wrap it to a huge value.
    if (text.empty() || text[0] == '-')
        return false;
    char* end = nullptr;
    errno = 0;
    // Base 0 takes decimal, 0x hex and leading-zero octal, so "0x10" is 16 and "010" is 8. ERANGE
    // and trailing characters such as "12abc" both fail.
    const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
    if (errno != 0 || !end || *end != '\0')
        return false;
    seed = value;
    return true;
}

using Counts = std::array<int, kPanels + 1>;

Counts captionCounts(const Options& opt)
{
    // Counts are indexed by panel number directly, so index 0 and missing panels stay 0.
    Counts counts{};
    // Stream (seed, 0, 4) is used only here, so counts do not shift when scenes or captions
    // change.
    Rng rng(streamSeed(opt.seed, 0, 4));
    for (int p = 1; p <= kPanels; ++p) {
        if (!zub::panelExists(p))
            continue;
        if (opt.stress) {
            counts[p] = 999;
            continue;
        }
        const double r = rng.unit();
        // 15% of panels get 10–40 captions, 70% get 40–160 and 15% get 160–450. The ranges share
        // their ends, so 40 and 160 are slightly likelier.
        counts[p] = r < 0.15 ? rng.range(10, 40) : r < 0.85 ? rng.range(40, 160) : rng.range(160, 450);
    }
    if (opt.stress)
        return counts;
    // Panels next to the missing ones hold the smallest caption files.
    counts[53] = 1;
    // These are set after the random draws above, which keeps those draws and every later one in
    // the stream unchanged.
    counts[419] = 2;
    counts[422] = 3;
    int total = 0;
    for (int c : counts)
        total += c;
    // The top-up adds one caption at a time to random panels. It skips missing panels (count 0)
    // and the three tiny ones (below 10), and it stops each panel at 998, under the three-digit
    // limit.
    while (total < kMinFullCaptions) {
        const int p = rng.range(1, kPanels);
        if (zub::panelExists(p) && counts[p] >= 10 && counts[p] < 999) {
            ++counts[p];
            ++total;
        }
    }
    return counts;
}

// Every feature is forced onto a few captions so that each archive, whatever
// its seed, shows all of them.
std::vector<std::vector<std::uint64_t>> forcedFeatures(const Options& opt, const Counts& counts)
{
    // Holds one list per panel, indexed like Counts; panels that are never chosen keep an empty
    // list.
    std::vector<std::vector<std::uint64_t>> forced(kPanels + 1);
    Rng rng(streamSeed(opt.seed, 0, 5));
    // Walks each single bit below FeatureEnd and places it three times, only on panels with at
    // least 10 captions, so the smallest panels stay plain.
    for (std::uint64_t f = 1; f < FeatureEnd; f <<= 1) {
        for (int copies = 0; copies < 3;) {
            const int p = rng.range(1, kPanels);
            if (counts[p] < 10)
                continue;
            auto& list = forced[p];
            // Holds one mask per caption. Resizing again to the same size keeps earlier bits. A
            // caption may collect several bits, and the same caption can be drawn twice for one
            // bit.
            list.resize(static_cast<std::size_t>(counts[p]));
            list[rng.pick(list.size())] |= f;
            ++copies;
        }
    }
    return forced;
}

bool isOurGif(const std::string& name)
{
    // Matches exactly the panelNNN.gif form written below, so other files in the folder survive.
    return name.size() == 12 && name.compare(0, 5, "panel") == 0 && name.compare(8, 4, ".gif") == 0
           && std::all_of(name.begin() + 5, name.begin() + 8, [](char c) { return c >= '0' && c <= '9'; });
}

bool isOurText(const std::string& name)
{
    // The NNN.txt form also matches 052.txt, the count list, which is written again at the end.
    return name.size() == 7 && name.compare(3, 4, ".txt") == 0
           && std::all_of(name.begin(), name.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
}

// Removes what an earlier run wrote; anything else in the folder stays.
bool prepareFolder(const fs::path& dir, bool (*ours)(const std::string&))
{
    std::error_code ec;
    // A folder that already exists is not treated as an error here; is_directory decides.
    fs::create_directories(dir, ec);
    if (!fs::is_directory(dir, ec))
        return false;
    // Paths are gathered first and removed afterwards, because removing entries while a
    // directory_iterator walks them gives unspecified results.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_regular_file(ec) && ours(entry.path().filename().string()))
            stale.push_back(entry.path());
    for (const auto& path : stale)
        fs::remove(path, ec);
    return !ec;
}

bool writeFile(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps the CR line ends and MacRoman bytes unchanged on every platform.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // The state is checked after close, so a failed flush counts as a failed write.
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    Options opt;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A flag given last without its value falls through to "unexpected argument". When a flag
        // is repeated, its last value wins.
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue) {
            opt.out = argv[++i];
        } else if (arg == "--seed" && hasValue) {
            if (!parseSeed(argv[++i], opt.seed))
                return usage("--seed needs a whole number");
        } else if (arg == "--size" && hasValue) {
            const std::string size = argv[++i];
            if (size != "full" && size != "stress")
                return usage("--size is full or stress");
            opt.stress = size == "stress";
        } else if (arg == "--help" || arg == "-h") {
            usage(nullptr);
            return 0;
        } else {
            return usage(("unexpected argument " + arg).c_str());
        }
    }
    if (opt.out.empty())
        return usage("--out is required");

    const fs::path gifDir = opt.out / "ZUB_GIFs";
    const fs::path captionDir = opt.out / "ZUB_Captions";
    // Both folders are cleared of earlier output before any panel is written.
    if (!prepareFolder(gifDir, isOurGif) || !prepareFolder(captionDir, isOurText)) {
        std::fprintf(stderr, "make_archive: cannot prepare %s\n", opt.out.string().c_str());
        return 1;
    }

    const Counts counts = captionCounts(opt);
    const auto forced = forcedFeatures(opt, counts);
    const CaptionWriter writer(opt.seed);

    // Workers claim panel numbers from this shared counter, each number once. Every panel uses
    // only its own seed streams, so the bytes are the same whatever the thread count or finishing
    // order.
    std::atomic<int> nextPanel{1};
    std::atomic<long long> bytes{0};
    std::mutex errorLock;
    std::string error;
    auto work = [&] {
        for (int p = nextPanel++; p <= kPanels; p = nextPanel++) {
            if (!zub::panelExists(p))
                continue;
            const Scene scene = makeScene(opt.seed, p);
            const fs::path gif = gifDir / ("panel" + threeDigits(p) + ".gif");
            const fs::path text = captionDir / (threeDigits(p) + ".txt");
            const std::string captions = writer.panelFile(p, counts[p], scene, forced[p]);
            const bool ok = writePanelGif(gif.string(), scene, streamSeed(opt.seed, p, 6))
                            && writeFile(text, captions);
            std::error_code ec;
            // The GIF size is read back from disk. Passing ec means the call does not throw when
            // the file is missing.
            bytes += static_cast<long long>(captions.size() + fs::file_size(gif, ec));
            if (!ok) {
                // Only the last failure message is kept, and any failure makes the run exit with
                // 1.
                const std::lock_guard<std::mutex> hold(errorLock);
                error = "cannot write panel " + std::to_string(p);
            }
        }
    };
    // hardware_concurrency may report 0, hence the lower bound of 1. At most 8 workers run.
    const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back(work);
    for (auto& t : threads)
        t.join();

    std::string list;
    long long total = 0;
    // Covers every panel number from 1, with missing panels written as 000, so an entry's position
    // gives its panel.
    for (int p = 1; p <= kPanels; ++p) {
        list += threeDigits(counts[p]);
        total += counts[p];
    }
    // The count list is written only when every panel succeeded.
    if (error.empty() && !writeFile(captionDir / "052.txt", list))
        error = "cannot write the caption count list";
    if (!error.empty()) {
        std::fprintf(stderr, "make_archive: %s\n", error.c_str());
        return 1;
    }
    // Adds 1500 for the count list file, which the bytes counter did not include.
    std::printf("make_archive: %lld captions, %lld bytes in %s\n", total, bytes.load() + 1500,
                opt.out.string().c_str());
    return 0;
}
