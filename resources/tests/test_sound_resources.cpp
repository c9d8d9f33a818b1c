// The committed clips in resources/: each decodes, sits in the container its
// name promises, and each quit clip fits the length the quit wait allows.

#include "platform/SoundFile.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using namespace zub;

namespace {

// The header a clip must start with; the test checks the first twelve bytes against it.
enum class Container { Aiff, Wav };

// One committed clip: its file name under resources/, the container it must be in, and its upper
// bound on length.
struct Clip {
    const char* file;
    Container container;
    double maxSeconds; // the quit wait's fixed length; 0 for other clips
};

// One-letter aliases keep the table below to a few entries per line.
constexpr Container A = Container::Aiff;
constexpr Container W = Container::Wav;

// Every committed clip, each run as its own test case; the count test below pins the table at 54
// entries, so adding a clip here means changing that number too.
const Clip kClips[] = {
    {"intro_bizarre.aif", A, 0}, {"Intro_VuskInternet.aif", A, 0},
    {"intro_VuskRealFun.aif", A, 0}, {"intro_VuskRoadToHell.aif", A, 0},
    {"intro_familytree", A, 0}, {"intro_homesweethell.wav", W, 0},
    {"intro_madepossible.aif", A, 0}, {"intro_PythonANFSCD.aif", A, 0},
    {"intro_PythonFilth.aif", A, 0}, {"intro_gwarHorny.AIFF", A, 0},
    {"about_bastards.aif", A, 0}, {"about_VuskSick.aif", A, 0},
    {"about_deephurting.aif", A, 0}, {"about_repugnant.aif", A, 0},
    {"about_sicksick.wav", W, 0}, {"about_wereevil.aif", A, 0},
    {"About_who_gives.aif", A, 0},
    {"quit_gameover.wav", W, 2}, {"quit_motel_6.aif", A, 2},
    {"quit_semper_fi.aif", A, 2}, {"quit_shutup.aif", A, 4},
    {"quit_turnitoff.aif", A, 3}, {"quit_turnitofflong", A, 7},
    {"quit_work.wav", W, 5},
    {"err_VuskWrong.aif", A, 0}, {"err_dumbass.wav", W, 0}, {"err_poopie.aif", A, 0},
    {"capt_brownacid.aif", A, 0}, {"capt_Soylent", A, 0}, {"sub_bathe", A, 0},
    {"capt_clownstyle.aif", A, 0}, {"capt_badclown.aif", A, 0},
    {"capt_boozecouncil.aif", A, 0}, {"capt_meow.wav", W, 0},
    {"capt_finger.aif", A, 0}, {"capt_chicks.aif", A, 0}, {"capt_scan.aif", A, 0},
    {"capt_hurtme.aif", A, 0}, {"capt_gwarEuuuu.aif", A, 0}, {"capt_ahh.aif", A, 0},
    {"capt_ohMy.AIFF", A, 0}, {"capt_smudge.aif", A, 0},
    {"sub_embarrassment.aif", A, 0}, {"sub_dick.aif", A, 0},
    {"capt_midgets.aif", A, 0}, {"capt_pendrigg_sinned.aif", A, 0},
    {"capt_Masterbate.aif", A, 0}, {"capt_MorrackGetALife.aif", A, 0},
    {"capt_TriskYell.aif", A, 0}, {"sub_bacon1.aif", A, 0}, {"sub_bacon2.aif", A, 0},
    {"sub_obvious.aif", A, 0}, {"capt_nogood_chipmunk.aif", A, 0},
    {"search_found.aif", A, 0},
};

// Lets gtest name a failing parameter by its file name rather than printing the struct's bytes.
void PrintTo(const Clip& c, std::ostream* os) { *os << c.file; }

// ZUB_SOURCE_DIR is pasted in as a string literal, so clips are read from the source tree and not
// from a build copy.
QString resourcePath(const char* file)
{
    return QStringLiteral(ZUB_SOURCE_DIR "/resources/") + QString::fromLatin1(file);
}

class ResourceClip : public ::testing::TestWithParam<Clip> {};

} // namespace

TEST(ResourceClips, CatalogueHas54)
{
    EXPECT_EQ(std::size(kClips), 54u);
}

TEST_P(ResourceClip, DecodesInItsContainerAndIsShort)
{
    const Clip c = GetParam();
    QFile f(resourcePath(c.file));
    // A missing file ends this clip's case at once; the other clips still run.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "missing " << c.file;
    // Both headers hold the form type at offset 8, after a four-byte tag and a four-byte size, so
    // twelve bytes decide the container; a FORM file may be AIFF or AIFC.
    const QByteArray head = f.read(12);
    if (c.container == Container::Wav) {
        EXPECT_TRUE(head.startsWith("RIFF") && head.mid(8, 4) == "WAVE") << c.file;
    } else {
        EXPECT_TRUE(head.startsWith("FORM") && (head.mid(8, 4) == "AIFF" || head.mid(8, 4) == "AIFC"))
            << c.file;
    }

    const DecodedSound pcm = decodeSoundFile(f.fileName());
    ASSERT_TRUE(pcm.isValid()) << c.file;
    // Every clip must last more than 0.2 s. A quit clip may last at most its own limit
    // (quit_shutup.aif: 4 s), and any other clip at most 6 s.
    EXPECT_GT(pcm.duration, 0.2) << c.file;
    if (c.maxSeconds > 0) {
        EXPECT_LE(pcm.duration, c.maxSeconds) << c.file;
    } else {
        EXPECT_LE(pcm.duration, 6.0) << c.file;
    }
}

// Test names may hold only letters, digits and underscores, so every other character becomes '_':
// quit_motel_6.aif runs as quit_motel_6_aif.
INSTANTIATE_TEST_SUITE_P(All, ResourceClip, ::testing::ValuesIn(kClips),
    [](const auto& info) {
        std::string name = info.param.file;
        // The cast keeps std::isalnum defined for bytes above 127.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });
