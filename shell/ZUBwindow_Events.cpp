// The main window's own events: open, resize, key down, close.

#include "shell/ZUBwindow.h"

#include "captions/CaptionState.h"
#include "captions/CaptionView.h"
#include "foundation/DebugLog.h"
#include "foundation/Vocabulary.h"
#include "platform/ImageMemory.h"
#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "prefs/PrefsState.h"
#include "shell/App.h"
#include "sounds/SoundState.h"
#include "widgets/PictureCanvas.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace zub {

namespace {

// One line, the start date and time; a folder we cannot write to is no
// reason to stop the start.
void writeDebugLog(const QString& stamp)
{
    const QFileInfo debugFolder(QDir(applicationFolder()).filePath(QStringLiteral("debug")));
    if (!debugFolder.isDir())
        return;
    writeLogFile(QDir(debugFolder.absoluteFilePath()).filePath(QStringLiteral("ZUB_log.txt")),
                 (stamp + kLineEnd).toUtf8());
}

} // namespace

void ZUBwindow::Event_Open()
{
    const double now = platform().nowSeconds();
    const QString stamp = platform().sqlDateTime();
    sound.SoundsLastTime = now;
    writeDebugLog(stamp);
    GetCaptNumList();
    PrefsLoad();
    if (prefs.prefRemcaption) {
        DoCurrentPanelCaption();
        focusAndSelect(CaptNoEF);
    } else if (shown.position.nothingShown()) {
        auto picture = std::make_shared<QImage>(CaptCanv->width(), CaptCanv->height(), QImage::Format_RGB32);
        mapPagesNow(*picture);
        picture->fill(Qt::white);
        // Without the disclaimer the caption area stays blank and usable.
        if (Picture disclaimer = media::disclaimer()) {
            QPainter painter(picture.get());
            painter.drawImage((CaptCanv->width() - disclaimer->width()) / 2, 2, *disclaimer);
        }
        captionView->setPicture(picture);
    }
    SoundsIntro();
}

void ZUBwindow::Event_Resized()
{
    captionView->areaResized();
}

bool ZUBwindow::Event_KeyDown(const QString& key)
{
    return globalKeyDown(key);
}

bool ZUBwindow::Event_CancelClose(bool appQuitting)
{
    if (!appQuitting)
        requestQuit();
    return false;
}

void ZUBwindow::Event_Close()
{
    PrefsSave();
    SoundsQuit();
}

void ZUBwindow::closeEvent(QCloseEvent* event)
{
    // One pass, whether Quit asked for the close or the window manager's
    // close button did: the closing steps run once, with the window still
    // on screen for the quit wait.
    if (closing_) {
        event->setAccepted(closed_);
        return;
    }
    closing_ = true;
    if (Event_CancelClose(quitRequested())) {
        closing_ = false;
        event->ignore();
        return;
    }
    Event_Close();
    closed_ = true;
    event->accept();
    mainWindowClosed();
}

void ZUBwindow::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(keyText(*event)))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

void ZUBwindow::focusAndSelect(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    field->setSelection(0, 3);
}

} // namespace zub
