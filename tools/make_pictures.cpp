// Draws the program's 22 pictures and writes them into a folder under the
// names the program loads them by. PICT files go through our own PICT
// writer, the paper backdrop is written as a GIF.
//
//   make_pictures [--png] [--sheet FILE] [--mock FILE] OUTDIR
//
// --png writes PNGs in place of PICT files, for a quick look; --sheet and
// --mock render a contact sheet and a mock of the main window.

#include "tools/picture_art.h"

#include "platform/PictCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdio>

namespace zub::art {

// Each image is drawn while the list is built, so every picture is rendered even when only --sheet
// or --mock is wanted. List order is both the order files are written and the order contactSheet
// and windowMock receive them. Only crumple.gif and disclaimer.pct carry whiteVanishes false.
std::vector<Picture> allPictures()
{
    std::vector<Picture> all{
        {"zubfront.pct", frontCard(), true},
        {"Copywrongwhite.pict", copywrong(), true},
        {"randone.pct", buttonFace(Face::RandOne), true},
        {"downcap.pct", buttonFace(Face::DownCap), true},
        {"SearchAgain.pct", buttonFace(Face::SearchAgain), true},
        {"prevcart.pct", buttonFace(Face::PrevCart), true},
        {"weblink.pct", buttonFace(Face::WebLink), true},
        {"upcap.pct", buttonFace(Face::UpCap), true},
        {"nextcart.pct", buttonFace(Face::NextCart), true},
        {"firstcap.pct", buttonFace(Face::FirstCap), true},
        {"randcap.pct", buttonFace(Face::RandCap), true},
        {"email.pct", buttonFace(Face::Email), true},
        {"firstcart.pct", buttonFace(Face::FirstCart), true},
        {"lastcart.pct", buttonFace(Face::LastCart), true},
        {"search.pct", buttonFace(Face::Search), true},
        {"lastcap.pct", buttonFace(Face::LastCap), true},
        {"crumple.gif", crumpledPaper(600, 900).toImage(), false},
        {"favoriteAdd.pct", buttonFace(Face::FavoriteAdd), true},
        {"favoriteSub.pct", buttonFace(Face::FavoriteSub), true},
        {"disclaimer.pct", disclaimer(), false},
        {"musicnote1.pct", musicNote(64), true},
        {"musicnotesm.pct", musicNote(16), true},
    };
    return all;
}

} // namespace zub::art

namespace {

// Only reports the problem and never exits, so each caller picks its own return value or carries
// on.
void fail(const QString& message)
{
    std::fprintf(stderr, "make_pictures: %s\n", qPrintable(message));
}

// Truncate makes a rerun over an existing, longer file replace it whole rather than leave its old
// tail behind. It fails on either opening or encoding and reports which one.
bool writePict(const QImage& image, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(QString("cannot create %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (!zub::pict::write(image, file)) {
        fail(QString("cannot write PICT %1").arg(path));
        return false;
    }
    return true;
}

// The catalogue name picks the writer. A .gif name always gets a GIF, even with --png. Otherwise
// --png swaps the extension, so firstcap.pct becomes firstcap.png. Without --png, the PICT writer
// keeps the exact catalogue name.
bool writeOne(const zub::art::Picture& pic, const QDir& out, bool png)
{
    if (pic.file.endsWith(".gif")) {
        // The paper is redrawn as indices so the GIF keeps its exact palette.
        QString error;
        // Only the stored image's size is reused: crumpledPaper is called again at that size, 600
        // x 900 here, to get palette indices.
        const auto paper = zub::art::crumpledPaper(pic.image.width(), pic.image.height());
        if (!zub::art::writeGif(paper, out.filePath(pic.file), &error)) {
            fail(error);
            return false;
        }
        return true;
    }
    if (png) {
        const QString path = out.filePath(QFileInfo(pic.file).completeBaseName() + ".png");
        if (!pic.image.save(path, "PNG")) {
            fail(QString("cannot write %1").arg(path));
            return false;
        }
        return true;
    }
    return writePict(pic.image, out.filePath(pic.file));
}

} // namespace

int main(int argc, char** argv)
{
    // Uses the offscreen platform unless the caller chose one, so drawing works without a display.
    // The QGuiApplication must exist before any picture is drawn, because the text drawing needs
    // it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    bool png = false;
    QString sheet, mock, outDir;
    // mid(1) drops the program name. A value flag with nothing after it, any other flag, or a
    // second plain argument all lead to the usage message and exit code 2; --sheet as the last
    // argument is one example.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--png")
            png = true;
        else if (a == "--sheet" && i + 1 < args.size())
            sheet = args[++i];
        else if (a == "--mock" && i + 1 < args.size())
            mock = args[++i];
        else if (!a.startsWith("--") && outDir.isEmpty())
            outDir = a;
        else {
            fail("usage: make_pictures [--png] [--sheet FILE] [--mock FILE] OUTDIR");
            return 2;
        }
    }
    // At least one output must be named. With only --sheet or --mock, no folder is made.
    if (outDir.isEmpty() && sheet.isEmpty() && mock.isEmpty()) {
        fail("usage: make_pictures [--png] [--sheet FILE] [--mock FILE] OUTDIR");
        return 2;
    }

    const std::vector<zub::art::Picture> pictures = zub::art::allPictures();
    bool ok = true;
    if (!outDir.isEmpty()) {
        QDir out(outDir);
        if (!out.mkpath(".")) {
            fail(QString("cannot make folder %1").arg(outDir));
            return 1;
        }
        // writeOne sits before && so it still runs for every picture after a failure; ok only
        // records that something failed.
        for (const auto& pic : pictures)
            ok = writeOne(pic, out, png) && ok;
    }
    if (!sheet.isEmpty() && !zub::art::contactSheet(pictures).save(sheet)) {
        fail(QString("cannot write %1").arg(sheet));
        ok = false;
    }
    if (!mock.isEmpty() && !zub::art::windowMock(pictures).save(mock)) {
        fail(QString("cannot write %1").arg(mock));
        ok = false;
    }
    // Returns 0 when every write succeeded and 1 when any failed; usage errors already returned 2.
    return ok ? 0 : 1;
}
