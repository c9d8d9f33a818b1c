// Reading the archive: panel pictures, caption files through their cache,
// the caption count list; and the caption text and picture made from them.

#include "captions/ArchiveFiles.h"

#include "captions/ArchiveRules.h"
#include "captions/ArchiveState.h"
#include "captions/CaptionLayout.h"
#include "captions/CaptionState.h"
#include "captions/CaptionText.h"
#include "platform/Platform.h"
#include "prefs/PrefsState.h"
#include "resources/Media.h"
#include "shell/ZUBwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>

namespace zub {

namespace {

// Where the program lies does not change during a run, so its folder is
// found once; whether the archive folder is there is asked every time.
QString archiveFolder(ArchiveState& archive, const char* name)
{
    if (archive.applicationFolder.isEmpty())
        archive.applicationFolder = applicationFolder();
    const QFileInfo folder(QDir(archive.applicationFolder).filePath(QString::fromLatin1(name)));
    return folder.isDir() ? folder.absoluteFilePath() : QString();
}

} // namespace

QString captionFolder(ZUBwindow& w)
{
    return archiveFolder(w.archive, "ZUB_Captions");
}

namespace {

// Caption n of the panel's caption file, taken through the cache's line
// starts, so it costs nothing in the caption's length: a view into `file`,
// the panel's text as getCaptFile gave it, which keeps it alive while the
// view is read.
QStringView captionLineViewFor(ZUBwindow& w, const QString& file, int panel, int caption)
{
    // The cache's line starts serve when it holds this very text.
    if (!file.isEmpty() && w.archive.cached(panel).constData() == file.constData())
        return w.archive.captionLineView(panel, caption);
    return captionLineViewOf(file, caption);
}

[[noreturn]] void fatalArchiveAlert(const QString& message)
{
    platform().cautionAlert(fatalAlertTitle(), message);
    platform().fatalEnd();
    std::abort(); // the platform's end never returns
}

} // namespace

Picture getPanelPict(ZUBwindow& w, int panel)
{
    const QString folder = archiveFolder(w.archive, "ZUB_GIFs");
    if (folder.isEmpty()) {
        w.soundsError();
        fatalArchiveAlert(fatalAlertText(FatalAlert::GifFolderMissing));
    }
    const QString path = QDir(folder).filePath(QStringLiteral("panel") + threeDigits(panel) + QStringLiteral(".gif"));
    if (!QFileInfo(path).isFile()) {
        w.soundsError();
        fatalArchiveAlert(fatalAlertText(FatalAlert::GifFileMissing, panel));
    }
    QImage picture = openPicture(path);
    if (picture.isNull()) {
        w.soundsError();
        fatalArchiveAlert(fatalAlertText(FatalAlert::GifFileUnreadable, panel));
    }
    makeWhiteTransparent(picture);
    return std::make_shared<QImage>(std::move(picture));
}

QString getCaptFile(ZUBwindow& w, int panel)
{
    if (panel >= 1 && panel <= kLastPanel && !w.archive.CaptionFile[panel].isEmpty())
        return w.archive.CaptionFile[panel];
    const QString folder = archiveFolder(w.archive, "ZUB_Captions");
    if (folder.isEmpty())
        fatalArchiveAlert(fatalAlertText(FatalAlert::CaptionFolderMissing));
    // A panel outside the archive has no caption file to find.
    const QString path = QDir(folder).filePath(captionFileName(panel));
    if (panel < 1 || panel > kLastPanel || !QFileInfo(path).isFile())
        fatalArchiveAlert(fatalAlertText(FatalAlert::CaptionFileMissing, panel));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fatalArchiveAlert(fatalAlertText(FatalAlert::CaptionFileUnreadable, panel));
    const QString text = captionFileText(file.readAll());
    if (text.isEmpty())
        fatalArchiveAlert(fatalAlertText(FatalAlert::CaptionFileUnreadable, panel));

    storeCaptionFile(w.archive, panel, text, w.archive.RAMusage);
    return text;
}

void GetCaptNumList(ZUBwindow& w)
{
    const QString folder = archiveFolder(w.archive, "ZUB_Captions");
    if (folder.isEmpty())
        fatalArchiveAlert(fatalAlertText(FatalAlert::CaptionFolderMissing));
    const QString path = QDir(folder).filePath(QStringLiteral("052.txt"));
    if (!QFileInfo(path).isFile())
        fatalArchiveAlert(fatalAlertText(FatalAlert::CountListMissing));
    QFile file(path);
    // A list that exists but cannot be read is as good as an invalid one.
    if (!file.open(QIODevice::ReadOnly))
        fatalArchiveAlert(fatalAlertText(FatalAlert::CountListInvalid));
    // Read no further than one character past the length the list must have.
    w.archive.NumList = countListText(file.read(kCountListLength + 1));
    if (!countListValid(w.archive.NumList))
        fatalArchiveAlert(fatalAlertText(FatalAlert::CountListInvalid));
}

int numberOfCaptions(ZUBwindow& w, int panel)
{
    if (panel < 1 || panel > kLastPanel)
        return 0;
    if (w.archive.NumberOfCaptionsArray[panel] == 0)
        w.archive.NumberOfCaptionsArray[panel] = captionCountAt(w.archive.NumList, panel);
    return w.archive.NumberOfCaptionsArray[panel];
}

QString getCaptionText(ZUBwindow& w, int panel, int caption, CaptionTextMode mode)
{
    const QString file = getCaptFile(w, panel);
    return captionText(captionLineViewFor(w, file, panel, caption), mode, w.prefs.PrefReplaceMusicNote);
}

QString getCaptionTextHead(ZUBwindow& w, int panel, int caption, CaptionTextMode mode, int maxChars)
{
    const QString file = getCaptFile(w, panel);
    return captionTextHead(captionLineViewFor(w, file, panel, caption), mode, w.prefs.PrefReplaceMusicNote,
                           maxChars);
}

Picture DoCaptionGfx(ZUBwindow& w, int panel, int caption, int width, bool numbered)
{
    const QString file = getCaptFile(w, panel);
    const QStringView line = captionLineViewFor(w, file, panel, caption);
    const Picture note = media::musicnote1();
    CaptionDrawing drawing = zub::DoCaptionGfx(line, caption, width, numbered, w.prefs.CurrentFont, w.prefs.CurrentSize,
                                               w.prefs.prefShowURL, w.prefs.PrefReplaceMusicNote, note ? *note : QImage());
    w.shown.currentCaption = std::move(drawing.currentCaption);
    w.shown.currentCaptPlain = std::move(drawing.currentCaptPlain);
    w.shown.captionAuthor = std::move(drawing.captionAuthor);
    w.shown.CurrentCaptSubmitter = std::move(drawing.CurrentCaptSubmitter);
    w.shown.CaptionURL = std::move(drawing.CaptionURL);
    w.shown.wordPosX = std::move(drawing.wordPosX);
    w.shown.WordPosY = std::move(drawing.WordPosY);
    w.shown.wordPosW = std::move(drawing.wordPosW);
    return std::make_shared<QImage>(std::move(drawing.picture));
}

} // namespace zub
