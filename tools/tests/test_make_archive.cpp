// The sample archive generator: run it on temporary folders and check that
// what it writes is an archive the viewer can read, and that it shows every
// form of caption line the viewer must cope with.

#include "platform/MacRoman.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

// True for 497 of the numbers 1 to 500; 52 has a file in the caption folder but it holds the count
// list.
bool panelExists(int p) { return p >= 1 && p <= 500 && p != 52 && p != 420 && p != 421; }
// Three digits with leading zeros, for example 7 gives 007.
QString three(int n) { return QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')); }

// Runs the generator binary whose path is built in as ZUB_MAKE_ARCHIVE; a run over 120 seconds or
// a crash gives -1, which no test accepts.
int runGenerator(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral(ZUB_MAKE_ARCHIVE), args);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

// Every file of both archive folders, by folder/name.
using Files = std::map<QString, QByteArray>;

// Keys are folder/name, for example ZUB_GIFs/panel001.gif; only plain files are read, and one that
// cannot be opened is left out.
Files readArchive(const QString& root)
{
    Files files;
    for (const char* folder : {"ZUB_GIFs", "ZUB_Captions"}) {
        const QDir dir(root + QLatin1Char('/') + QLatin1String(folder));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (f.open(QIODevice::ReadOnly))
                files[QLatin1String(folder) + QLatin1Char('/') + name] = f.readAll();
        }
    }
    return files;
}

// One caption line taken apart as the viewer reads it.
struct Line {
    int panel = 0;
    QByteArray raw;
    QString text;       // before the first separator
    QString submitter;  // between the first and a second separator
    int separators = 0;
};

class GeneratedArchive : public ::testing::Test {
protected:
    // The whole suite shares one archive, generated once into folder a with default options.
    static void SetUpTestSuite()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(dir_->isValid());
        // Leftovers of an earlier run, and a file that is not ours.
        const QString gifs = dir_->filePath(QStringLiteral("a/ZUB_GIFs"));
        const QString caps = dir_->filePath(QStringLiteral("a/ZUB_Captions"));
        QDir().mkpath(gifs);
        QDir().mkpath(caps);
        for (const QString& path : {gifs + QStringLiteral("/panel420.gif"), caps + QStringLiteral("/421.txt"),
                                    caps + QStringLiteral("/notes.txt")}) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("stale");
        }
        ASSERT_EQ(runGenerator({QStringLiteral("--out"), dir_->filePath(QStringLiteral("a"))}), 0);
        a_ = readArchive(dir_->filePath(QStringLiteral("a")));
        for (int p = 1; p <= 500; ++p) {
            const auto it = a_.find(QStringLiteral("ZUB_Captions/") + three(p) + QStringLiteral(".txt"));
            // 052.txt is the count list, not caption lines, so it is not parsed.
            if (p == 52 || it == a_.end())
                continue;
            QByteArray body = it->second;
            // Every line ends with CR; dropping the last one stops split from adding an empty
            // final line.
            if (body.endsWith('\r'))
                body.chop(1);
            for (const QByteArray& raw : body.split('\r')) {
                Line line;
                line.panel = p;
                line.raw = raw;
                // Bytes are decoded from MacRoman before the split, so the later character checks
                // see Unicode.
                const QStringList parts = macRomanToUnicode(raw).split(QStringLiteral("<*>"));
                line.text = parts.value(0);
                line.submitter = parts.value(1);
                // One less than the number of parts, so a line without a separator gives 0.
                line.separators = static_cast<int>(parts.size()) - 1;
                lines_.push_back(line);
            }
        }
    }

    // The static members are cleared after the suite so the temporary folder is removed.
    static void TearDownTestSuite()
    {
        lines_.clear();
        a_.clear();
        dir_.reset();
    }

    static QString macRomanToUnicode(const QByteArray& b) { return zub::macRomanToUnicode(b); }
    static QString path(const char* sub) { return dir_->filePath(QLatin1String(sub)); }

    static inline std::unique_ptr<QTemporaryDir> dir_;
    static inline Files a_;
    static inline std::vector<Line> lines_;
};

TEST_F(GeneratedArchive, SameSeedGivesIdenticalBytesAndAnotherSeedDiffers)
{
    // Folder b uses --size full with the default seed; its files must equal those of a byte for
    // byte.
    ASSERT_EQ(runGenerator({QStringLiteral("--out"), path("b"), QStringLiteral("--size"), QStringLiteral("full")}), 0);
    ASSERT_EQ(runGenerator({QStringLiteral("--out"), path("c"), QStringLiteral("--seed"), QStringLiteral("7")}), 0);
    const Files b = readArchive(path("b"));
    // The counts match only if the stale 420 and 421 files were removed and notes.txt kept.
    ASSERT_EQ(a_.size(), b.size() + 1); // a also holds the foreign notes.txt
    for (const auto& [name, bytes] : b)
        EXPECT_TRUE(a_.count(name) && a_.at(name) == bytes) << name.toStdString();

    const Files c = readArchive(path("c"));
    // With seed 7 no caption file may be identical, and fewer than 10 pictures may be.
    int sameCaptions = 0, sameGifs = 0;
    for (const auto& [name, bytes] : a_) {
        if (!c.count(name) || c.at(name) != bytes)
            continue;
        (name.startsWith(QLatin1String("ZUB_GIFs")) ? sameGifs : sameCaptions) += 1;
    }
    EXPECT_EQ(sameCaptions, 0);
    EXPECT_LT(sameGifs, 10);
}

TEST_F(GeneratedArchive, HasFilesForExactlyTheExistingPanelsAndKeepsForeignFiles)
{
    int gifs = 0;
    for (int p = 1; p <= 500; ++p) {
        const bool gif = a_.count(QStringLiteral("ZUB_GIFs/panel") + three(p) + QStringLiteral(".gif"));
        const bool txt = a_.count(QStringLiteral("ZUB_Captions/") + three(p) + QStringLiteral(".txt"));
        EXPECT_EQ(gif, panelExists(p)) << p;
        // Caption files exist for every existing panel plus the count list 052.txt.
        EXPECT_EQ(txt, panelExists(p) || p == 52) << p;
        gifs += gif;
    }
    // 500 numbers less the three absent panels.
    EXPECT_EQ(gifs, 497);
    EXPECT_EQ(a_.at(QStringLiteral("ZUB_Captions/notes.txt")), QByteArray("stale"));
}

TEST_F(GeneratedArchive, PanelPicturesAreSmall275By275Gifs)
{
    for (const auto& [name, bytes] : a_) {
        if (!name.startsWith(QLatin1String("ZUB_GIFs/")))
            continue;
        // Read from disk through the file path; the format is detected from the content.
        QImageReader reader(dir_->filePath(QStringLiteral("a/") + name));
        EXPECT_EQ(reader.format(), QByteArray("gif")) << name.toStdString();
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(275, 275)) << name.toStdString();
        EXPECT_LT(bytes.size(), 20000) << name.toStdString();
    }
}

TEST_F(GeneratedArchive, CountListAgreesWithTheCaptionFiles)
{
    // 500 three-digit counts back to back, 1500 bytes; panel p sits at offset 3p-3, so panel 2 is
    // bytes 3 to 5.
    const QByteArray list = a_.at(QStringLiteral("ZUB_Captions/052.txt"));
    ASSERT_EQ(list.size(), 1500);
    int total = 0;
    std::map<int, int> panelsWithCount;
    for (int p = 1; p <= 500; ++p) {
        const QByteArray entry = list.mid(3 * p - 3, 3);
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^\\d{3}$")).match(QString::fromLatin1(entry)).hasMatch());
        const int count = entry.toInt();
        if (!panelExists(p)) {
            EXPECT_EQ(entry, QByteArray("000")) << p;
            continue;
        }
        const QByteArray file = a_.at(QStringLiteral("ZUB_Captions/") + three(p) + QStringLiteral(".txt"));
        // The count must equal the number of CR-terminated lines in that panel's file.
        EXPECT_EQ(file.count('\r'), count) << p;
        EXPECT_GE(count, 1) << p;
        total += count;
        ++panelsWithCount[count];
    }
    EXPECT_GE(total, 50000);
    // Every parsed line is counted, so the parse in SetUpTestSuite and the count list must agree.
    EXPECT_EQ(static_cast<int>(lines_.size()), total);
    // At least one panel with exactly 1, one with exactly 2 and one with exactly 3 captions.
    for (int small : {1, 2, 3})
        EXPECT_GE(panelsWithCount[small], 1) << small;
}

TEST_F(GeneratedArchive, EveryCaptionFileIsWellFormedMacRomanLines)
{
    for (int p = 1; p <= 500; ++p) {
        if (!panelExists(p))
            continue;
        const QByteArray file = a_.at(QStringLiteral("ZUB_Captions/") + three(p) + QStringLiteral(".txt"));
        ASSERT_FALSE(file.isEmpty()) << p;
        // Line endings are CR only, and the file ends with one.
        EXPECT_FALSE(file.contains('\n')) << p;
        EXPECT_TRUE(file.endsWith('\r')) << p;
    }
    // Any link must be empty or name example.com, example.org or example.net, in any case.
    const QRegularExpression domain(QStringLiteral("example\\.(com|org|net)"),
                                    QRegularExpression::CaseInsensitiveOption);
    for (const Line& line : lines_) {
        const std::string where = std::to_string(line.panel) + ": " + line.raw.toStdString();
        EXPECT_LE(line.raw.size(), 1500) << where;
        EXPECT_TRUE(line.separators == 1 || line.separators == 2) << where;
        EXPECT_FALSE(line.text.trimmed().isEmpty()) << where;
        // No byte below 32 may appear in a line, tabs included.
        for (const char c : line.raw)
            ASSERT_GE(static_cast<unsigned char>(c), 32) << where;
        // A link runs from after <=" up to the next ">; a mark without its closing "> fails the
        // line.
        const qsizetype mark = line.submitter.indexOf(QStringLiteral("<=\""));
        if (mark >= 0) {
            const qsizetype close = line.submitter.indexOf(QStringLiteral("\">"), mark + 3);
            ASSERT_GE(close, 0) << where;
            const QString link = line.submitter.mid(mark + 3, close - mark - 3);
            EXPECT_TRUE(link.isEmpty() || domain.match(link).hasMatch()) << where;
        }
    }
}

// --- every form of caption line shows up somewhere ---

struct Feature {
    // name is printed when no line shows the feature.
    const char* name;
    std::function<bool(const Line&)> shows;
};

bool textHas(const Line& l, const char* s) { return l.text.contains(QLatin1String(s)); }
bool textHasCi(const Line& l, const QString& s) { return l.text.contains(s, Qt::CaseInsensitive); }
// Lines without a link mark get a value that starts with a control character, so it matches none
// of the link features, not even the empty link; without a closing "> the rest of the submitter is
// taken.
QString linkOf(const Line& l)
{
    const qsizetype mark = l.submitter.indexOf(QStringLiteral("<=\""));
    if (mark < 0)
        return QStringLiteral("\x01none");
    return l.submitter.mid(mark + 3, l.submitter.indexOf(QStringLiteral("\">"), mark + 3) - mark - 3);
}
// The submitter after the first ">, or all of it when there is none.
QString nameOf(const Line& l)
{
    const qsizetype close = l.submitter.indexOf(QStringLiteral("\">"));
    return close < 0 ? l.submitter : l.submitter.mid(close + 2);
}
bool plain(const Line& l) { return !l.submitter.contains(QStringLiteral("<=\"")); }

// Each entry must be matched by at least one caption line.
const Feature kFeatures[] = {
    {"italic", [](const Line& l) { return textHas(l, "<i>") && textHas(l, "</i>"); }},
    {"italic in capitals", [](const Line& l) { return textHas(l, "<I>") && textHas(l, "</I>"); }},
    {"bold", [](const Line& l) { return textHas(l, "<b>") && textHas(l, "</b>"); }},
    {"bold in capitals", [](const Line& l) { return textHas(l, "<B>") && textHas(l, "</B>"); }},
    {"italic left open", [](const Line& l) {
         // Counted case-insensitively; more openings than closings means the tag is left open.
         return l.text.count(QStringLiteral("<i>"), Qt::CaseInsensitive) > l.text.count(QStringLiteral("</i>"), Qt::CaseInsensitive); }},
    {"bold left open", [](const Line& l) {
         return l.text.count(QStringLiteral("<b>"), Qt::CaseInsensitive) > l.text.count(QStringLiteral("</b>"), Qt::CaseInsensitive); }},
    {"note o/~", [](const Line& l) { return textHas(l, "o/~"); }},
    {"note o/`", [](const Line& l) { return textHas(l, "o/`"); }},
    {"note o/\"", [](const Line& l) { return textHas(l, "o/\""); }},
    {"bare note o/", [](const Line& l) { return QRegularExpression(QStringLiteral("o/( |$)")).match(l.text).hasMatch(); }},
    {"note O/~", [](const Line& l) { return textHas(l, "O/~"); }},
    {"TWO/THREE", [](const Line& l) { return textHas(l, "TWO/THREE"); }},
    {"plain submitter", [](const Line& l) { return plain(l) && l.submitter.startsWith(QLatin1String("--")) && l.submitter.size() > 2; }},
    {"three hyphens", [](const Line& l) { return plain(l) && l.submitter.startsWith(QLatin1String("---")); }},
    {"blank before hyphens", [](const Line& l) { return plain(l) && l.submitter.startsWith(QLatin1String(" --")); }},
    {"plain name without hyphens", [](const Line& l) { return plain(l) && !l.submitter.isEmpty() && !l.submitter.startsWith(QLatin1Char('-')) && !l.submitter.startsWith(QLatin1Char(' ')); }},
    {"web link", [](const Line& l) { return linkOf(l).startsWith(QLatin1String("http://")); }},
    {"web link with backslashes, no scheme", [](const Line& l) { return linkOf(l).contains(QLatin1Char('\\')) && !linkOf(l).startsWith(QLatin1String("http"), Qt::CaseInsensitive); }},
    {"web link without scheme", [](const Line& l) { return linkOf(l).startsWith(QLatin1String("www.")) && !linkOf(l).contains(QLatin1Char('\\')); }},
    {"web link HTTP://", [](const Line& l) { return linkOf(l).startsWith(QLatin1String("HTTP://")); }},
    {"e-mail link", [](const Line& l) { return linkOf(l).startsWith(QLatin1String("mailto:")); }},
    {"e-mail link MAILTO:", [](const Line& l) { return linkOf(l).startsWith(QLatin1String("MAILTO:")); }},
    {"empty link", [](const Line& l) { return linkOf(l).isEmpty(); }},
    {"text before the link mark", [](const Line& l) {
         // A mark at position 0 does not count, nor text that is exactly two hyphens.
         const qsizetype m = l.submitter.indexOf(QStringLiteral("<=\""));
         return m > 0 && l.submitter.left(m) != QLatin1String("--"); }},
    {"hyphens after the link mark", [](const Line& l) { return !plain(l) && nameOf(l).startsWith(QLatin1String("--")); }},
    {"two separators", [](const Line& l) { return l.separators == 2; }},
    {"mark-up in the submitter", [](const Line& l) { return l.submitter.contains(QStringLiteral("<b>")) || l.submitter.contains(QStringLiteral("<i>")); }},
    {"long submitter name", [](const Line& l) { return nameOf(l).size() > 70; }},
    {"caption of 400 characters or more", [](const Line& l) { return l.text.size() >= 400; }},
    {"two blanks in a row", [](const Line& l) { return textHas(l, "  "); }},
};

TEST_F(GeneratedArchive, ShowsEveryFormOfCaptionLine)
{
    for (const Feature& feature : kFeatures)
        EXPECT_TRUE(std::any_of(lines_.begin(), lines_.end(), feature.shows)) << feature.name;
}

TEST_F(GeneratedArchive, ShowsAccentedAndTypographicCharacters)
{
    QString all;
    for (const Line& l : lines_)
        all += l.text + l.submitter;
    // Each character must appear, after MacRoman decoding, somewhere in a text or a submitter.
    for (const QString& ch : {QStringLiteral("é"), QStringLiteral("ñ"), QStringLiteral("ü"), QStringLiteral("“"),
                              QStringLiteral("”"), QStringLiteral("‘"), QStringLiteral("’"), QStringLiteral("—"),
                              QStringLiteral("…"), QStringLiteral("™")})
        EXPECT_TRUE(all.contains(ch)) << ch.toStdString();
}

// Words in captions, names and panels that the caption sounds listen for.
TEST_F(GeneratedArchive, ShowsTheSoundTriggers)
{
    auto any = [&](const std::function<bool(const Line&)>& f) { return std::any_of(lines_.begin(), lines_.end(), f); };
    for (const char* word : {"brown acid", "soylent", "clown", "booze", "kittycat", "pull my finger", "scanners",
                             "hurts", "eww", "ew!", "euu", "gross", " oh", "pillow", "midgets", " sin ",
                             "morrack", "star trek", "aaa", "hhh", "rrr", "horny", "gwar", "pouvre"})
        EXPECT_TRUE(any([&](const Line& l) { return textHasCi(l, QLatin1String(word)); })) << word;
    // Both words of a pair must appear in the text of the same line, in any case.
    const std::pair<const char*, const char*> pairs[] = {
        {"family", "kids"}, {"blasphem", "gammerton"}, {"jerk off", "pocket pool"},
        {"acid", "rain"}, {"acid", "boric"}};
    for (const auto& [first, second] : pairs) {
        const QLatin1String a(first), b(second);
        EXPECT_TRUE(any([&](const Line& l) { return textHasCi(l, a) && textHasCi(l, b); })) << first;
    }
    // This word counts only in a caption of panel 405.
    EXPECT_TRUE(any([](const Line& l) { return l.panel == 405 && textHasCi(l, QStringLiteral("chicks")); }));
    // Names are searched in the submitter in any case; Gribs42 below must start it with exact
    // case.
    for (const char* name : {"Sid Gorm", "yakboy", "mossdip", "Mr. Tod"})
        EXPECT_TRUE(any([&](const Line& l) { return l.submitter.contains(QLatin1String(name), Qt::CaseInsensitive); })) << name;
    EXPECT_TRUE(any([](const Line& l) { return l.submitter.startsWith(QLatin1String("Gribs42")); }));
}

// Runs in its own temporary folder, apart from the shared archive.
TEST(MakeArchive, StressSizeGives999CaptionsToEveryPanel)
{
    QTemporaryDir dir;
    ASSERT_EQ(runGenerator({QStringLiteral("--out"), dir.path(), QStringLiteral("--size"), QStringLiteral("stress")}), 0);
    QFile list(dir.filePath(QStringLiteral("ZUB_Captions/052.txt")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    const QByteArray counts = list.readAll();
    ASSERT_EQ(counts.size(), 1500);
    for (int p = 1; p <= 500; ++p) {
        // 999 for every existing panel, 000 for the absent ones.
        EXPECT_EQ(counts.mid(3 * p - 3, 3), panelExists(p) ? QByteArray("999") : QByteArray("000")) << p;
        if (!panelExists(p))
            continue;
        QFile f(dir.filePath(QStringLiteral("ZUB_Captions/") + three(p) + QStringLiteral(".txt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p;
        EXPECT_EQ(f.readAll().count('\r'), 999) << p;
    }
}

// Every file of the archive is created as the umask allows, pictures
// included: another user of the machine must be able to read them.
class MakeArchivePermissions : public ::testing::TestWithParam<mode_t> {
protected:
    void TearDown() override { ::umask(saved_); }
    // Set when the fixture is built, so the earlier umask is saved before any test changes it;
    // TearDown puts it back.
    mode_t saved_ = ::umask(022);
};

TEST_P(MakeArchivePermissions, FollowTheUmask)
{
    ::umask(GetParam());
    QTemporaryDir dir;
    ASSERT_EQ(runGenerator({QStringLiteral("--out"), dir.path()}), 0);
    // For example umask 077 gives 0600 and 002 gives 0664.
    const mode_t expected = 0666 & ~GetParam();
    int files = 0;
    for (const char* folder : {"ZUB_GIFs", "ZUB_Captions"}) {
        const QDir d(dir.filePath(QLatin1String(folder)));
        for (const QString& name : d.entryList(QDir::Files)) {
            struct stat st {};
            ASSERT_EQ(::stat(QFile::encodeName(d.filePath(name)).constData(), &st), 0);
            // Only permission bits are compared, not the file type.
            EXPECT_EQ(st.st_mode & 0777, expected) << folder << '/' << name.toStdString();
            ++files;
        }
    }
    // 497 pictures and 498 caption files, the count list included.
    EXPECT_EQ(files, 497 + 498);
}

// Test names become umask022, umask002 and umask077, the parameter in three octal digits.
INSTANTIATE_TEST_SUITE_P(Umask, MakeArchivePermissions, ::testing::Values(mode_t(022), mode_t(002), mode_t(077)),
    [](const ::testing::TestParamInfo<mode_t>& info) { return "umask" + QStringLiteral("%1").arg(info.param, 3, 8, QLatin1Char('0')).toStdString(); });

struct BadArgs { const char* why; QStringList args; };

// Makes gtest print the reason instead of the raw bytes of the parameter.
void PrintTo(const BadArgs& bad, std::ostream* os) { *os << bad.why; }

class MakeArchiveRefuses : public ::testing::TestWithParam<BadArgs> {};

TEST_P(MakeArchiveRefuses, WithUsageExitCode)
{
    // Each bad argument list must end with exit code 2; a crash or timeout gives -1 and fails.
    EXPECT_EQ(runGenerator(GetParam().args), 2) << GetParam().why;
}

INSTANTIATE_TEST_SUITE_P(Arguments, MakeArchiveRefuses, ::testing::Values(
    BadArgs{"no --out", {}},
    BadArgs{"--out without a folder", {QStringLiteral("--out")}},
    BadArgs{"unknown size", {QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("--size"), QStringLiteral("huge")}},
    BadArgs{"seed not a number", {QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("--seed"), QStringLiteral("abc")}},
    BadArgs{"negative seed", {QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("--seed"), QStringLiteral("-3")}},
    BadArgs{"unknown option", {QStringLiteral("--out"), QStringLiteral("x"), QStringLiteral("--colour")}}),
    [](const ::testing::TestParamInfo<BadArgs>& info) {
        // Every character that is not a letter or digit becomes an underscore, so no --out gives
        // no___out.
        std::string name = info.param.why;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
