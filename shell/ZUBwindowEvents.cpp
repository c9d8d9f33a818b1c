// The main window's own events: open, resize, key down, close.

#include "shell/ZUBwindow.h"

#include "platform/KeyCodes.h"
#include "platform/Platform.h"
#include "shell/App.h"
#include "shell/PictureCanvas.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

namespace zub {

namespace {

// One line, the start date and time; a folder we cannot write to is no
// reason to stop the start.
bool writeDebugLog(const QString& stamp)
{
    // Looks for a folder named debug beside the application; without one, no log is written and
    // the function returns false.
    const QFileInfo debugFolder(QDir(applicationFolder()).filePath(QStringLiteral("debug")));
    if (!debugFolder.isDir())
        return false;
    QFile log(QDir(debugFolder.absoluteFilePath()).filePath(QStringLiteral("ZUB_log.txt")));
    // Truncate makes each start replace the previous log, so the file holds only the latest start
    // line.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    const QByteArray line = (stamp + lineEnd()).toUtf8();
    // True only when every byte of the line was written; a short write counts as failure.
    return log.write(line) == line.size();
}

} // namespace

void ZUBwindow::Event_Open()
{
    const double now = platform().nowSeconds();
    const QString stamp = platform().sqlDateTime();
    SoundsLastTime = now;
    // Debug output is switched on only when the log line was actually written.
    if (writeDebugLog(stamp))
        debugOn = true;
    GetCaptNumList();
    PrefsLoad();
    // prefRemcaption is read after PrefsLoad, so the loaded preferences decide between reshowing
    // the remembered caption and the blank start picture.
    if (prefRemcaption) {
        DoCurrentPanelCaption();
        focusCaptionField();
    } else if (CurrentPanelNum < 1) {
        // With no panel chosen, builds a white picture the size of the caption canvas and centres
        // the disclaimer 2 pixels from the top: a 600-wide canvas and a 560-wide disclaimer give x
        // = 20.
        auto picture = std::make_shared<QImage>(CaptCanv->width(), CaptCanv->height(), QImage::Format_RGB32);
        picture->fill(Qt::white);
        // Without the disclaimer the caption area stays blank and usable.
        if (Picture disclaimer = media::disclaimer()) {
            QPainter painter(picture.get());
            painter.drawImage((CaptCanv->width() - disclaimer->width()) / 2, 2, *disclaimer);
        }
        captpict = picture;
    }
    SoundsIntro();
}

void ZUBwindow::Event_Resized()
{
    if (!captpict)
        return;
    // How far the caption picture runs past the canvas: a 500-high picture in a 300-high canvas
    // gives 200, a scroll range of 0 to 200; 0 or less hides the bar and scrolls back to the top.
    const int over = captpict->height() - CaptCanv->height();
    if (over < 1) {
        ScrollBar1->hide();
        ScrollBar1->setValue(0);
    } else {
        ScrollBar1->setMaximum(over);
        ScrollBar1->setMinimum(0);
        ScrollBar1->show();
    }
}

bool ZUBwindow::Event_KeyDown(const QString& key)
{
    return globalKeyDown(key);
}

bool ZUBwindow::Event_CancelClose(bool appQuitting)
{
    // Returns false on both paths, so the close is never cancelled here; a close that was not
    // caused by quitting first asks the application to quit.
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
    // After the first accepted close, later close events are accepted at once, so PrefsSave and
    // SoundsQuit run only once.
    if (closed_) {
        event->accept();
        return;
    }
    if (Event_CancelClose(quitRequested())) {
        event->ignore();
        return;
    }
    closed_ = true;
    Event_Close();
    event->accept();
}

void ZUBwindow::keyPressEvent(QKeyEvent* event)
{
    if (Event_KeyDown(keyText(*event)))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

bool ZUBwindow::eventFilter(QObject* watched, QEvent* event)
{
    // Key presses in the two number fields go to their own handlers; returning true keeps a
    // handled key from reaching the field.
    if (event->type() == QEvent::KeyPress && (watched == PanelNoEF || watched == CaptNoEF)) {
        const QString key = keyText(*static_cast<QKeyEvent*>(event));
        const bool taken = watched == PanelNoEF ? PanelNoEF_KeyDown(key) : CaptNoEF_KeyDown(key);
        return taken;
    }
    return QMainWindow::eventFilter(watched, event);
}

void ZUBwindow::focusAndSelect(QLineEdit* field)
{
    field->setFocus(Qt::OtherFocusReason);
    // Selects the field's first three characters, its three digits.
    field->setSelection(0, 3);
}

void ZUBwindow::focusCaptionField()
{
    focusAndSelect(CaptNoEF);
}

} // namespace zub
