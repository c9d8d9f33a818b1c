// The committed pictures in resources/: each under its exact file name,
// readable, of the size its control or use expects, and drawn so that the
// program's white-to-transparent step leaves a clean shape.

#include <QDir>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

struct PictureFile {
    const char* name;
    int width;
    int height;
    bool whiteVanishes;  // the program makes its pure white transparent
};

std::ostream& operator<<(std::ostream& os, const PictureFile& p)
{
    return os << p.name;
}

const PictureFile kPictures[] = {
    {"zubfront.pct", 275, 275, true},       {"Copywrongwhite.pict", 119, 46, true},
    {"randone.pct", 27, 27, true},          {"downcap.pct", 27, 27, true},
    {"SearchAgain.pct", 27, 15, true},      {"prevcart.pct", 27, 27, true},
    {"weblink.pct", 35, 25, true},          {"upcap.pct", 27, 27, true},
    {"nextcart.pct", 27, 27, true},         {"firstcap.pct", 27, 27, true},
    {"randcap.pct", 27, 27, true},          {"email.pct", 35, 25, true},
    {"firstcart.pct", 27, 27, true},        {"lastcart.pct", 27, 27, true},
    {"search.pct", 27, 27, true},           {"lastcap.pct", 27, 27, true},
    {"crumple.gif", 600, 900, false},       {"favoriteAdd.pct", 27, 27, true},
    {"favoriteSub.pct", 27, 27, true},      {"disclaimer.pct", 560, 130, false},
    {"musicnote1.pct", 64, 64, true},       {"musicnotesm.pct", 16, 16, true},
};

QString resourcePath(const char* name)
{
    return QStringLiteral(ZUB_SOURCE_DIR "/resources/") + QString::fromLatin1(name);
}

QImage load(const char* name)
{
    QImageReader reader(resourcePath(name));
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

bool pureWhite(QRgb c)
{
    return (c & 0xFFFFFFu) == 0xFFFFFFu;
}

std::vector<PictureFile> vanishingWhite()
{
    std::vector<PictureFile> out;
    std::copy_if(std::begin(kPictures), std::end(kPictures), std::back_inserter(out),
                 [](const PictureFile& p) { return p.whiteVanishes; });
    return out;
}

std::string testName(const ::testing::TestParamInfo<PictureFile>& info)
{
    std::string n = info.param.name;
    std::replace(n.begin(), n.end(), '.', '_');
    return n;
}

class PictureFileTest : public ::testing::TestWithParam<PictureFile> {};
class VanishingWhiteTest : public ::testing::TestWithParam<PictureFile> {};

TEST_P(PictureFileTest, ExistsUnderItsExactNameWithItsSize)
{
    const PictureFile& p = GetParam();
    // The exact spelling, letter case included: the program asks for it so.
    const QStringList present = QDir(QStringLiteral(ZUB_SOURCE_DIR "/resources")).entryList(QDir::Files);
    ASSERT_TRUE(present.contains(QString::fromLatin1(p.name), Qt::CaseSensitive)) << p.name;

    const QImage image = load(p.name);
    ASSERT_FALSE(image.isNull()) << p.name << " does not decode";
    EXPECT_EQ(image.width(), p.width) << p.name;
    EXPECT_EQ(image.height(), p.height) << p.name;
}

TEST_P(VanishingWhiteTest, WhiteSurroundVanishesAndLeavesAShape)
{
    const PictureFile& p = GetParam();
    const QImage image = load(p.name);
    ASSERT_FALSE(image.isNull());
    // Drawn on pure white: the corners disappear once white is made transparent...
    const int r = image.width() - 1, b = image.height() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(r, 0), QPoint(0, b), QPoint(r, b)})
        EXPECT_TRUE(pureWhite(image.pixel(corner))) << p.name << " corner " << corner.x() << "," << corner.y();
    // ...and a real shape is left behind.
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += pureWhite(image.pixel(x, y)) ? 0 : 1;
    EXPECT_GT(ink, qint64(image.width()) * image.height() / 10) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Resources, PictureFileTest, ::testing::ValuesIn(kPictures), testName);
INSTANTIATE_TEST_SUITE_P(Resources, VanishingWhiteTest, ::testing::ValuesIn(vanishingWhite()), testName);

TEST(MediaPictures, DisclaimerFitsTheCaptionAreaOnWhite)
{
    const QImage d = load("disclaimer.pct");
    ASSERT_FALSE(d.isNull());
    // Drawn at the top of the 572 x 138 caption area, 2 pixels down.
    EXPECT_LE(d.width(), 572);
    EXPECT_LE(2 + d.height(), 138);
    // Its white is kept, so it must sit on white to blend with the caption picture.
    EXPECT_TRUE(pureWhite(d.pixel(0, 0)));
    EXPECT_TRUE(pureWhite(d.pixel(d.width() - 1, d.height() - 1)));
}

TEST(MediaPictures, PaperBackdropIsLightEnoughForBlackText)
{
    const QImage paper = load("crumple.gif");
    ASSERT_FALSE(paper.isNull());
    int darkest = 255;
    for (int y = 0; y < paper.height(); ++y)
        for (int x = 0; x < paper.width(); ++x)
            darkest = std::min(darkest, qGray(paper.pixel(x, y)));
    EXPECT_GE(darkest, 215);
}

} // namespace
