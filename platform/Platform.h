#pragma once
// The one seam between the program and the desktop: every alert, sound
// output, clipboard, URL hand-off, clock, random source and folder lookup
// goes through the installed Platform, so tests can script all of them.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

class QImage;

#include <memory>
#include <optional>

class QDialog;

namespace zub {

// A decoded sound that can be played without waiting.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Length of the clip in seconds, as decoded.
    virtual double duration() const = 0;
};

enum class YesNo { Yes, No };

// The pages of one print job, in device pixels from the top left corner of
// the printable area. Text sizes are device pixels too (a real), so one
// scale factor serves pictures and text alike. The job is complete when the
// surface is destroyed.
class PrintSurface {
public:
    virtual ~PrintSurface() = default;
    // One page's printable area.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Dots per inch across the page.
    virtual int horizontalResolution() const = 0;
    // Font, size and weight for the measuring and drawing that follow.
    virtual void setTextFont(const QString& family, double size, bool bold) = 0;
    // Advance width of the widest line of the text.
    virtual double stringWidth(const QString& text) = 0;
    virtual int textAscent() = 0;
    // Height of the text wrapped at `wrapWidth`.
    virtual int textHeight(const QString& text, int wrapWidth) = 0;
    // Each line end starts a new line; no wrapping.
    virtual void drawString(const QString& text, int x, int baseline) = 0;
    // The whole picture scaled into `target`.
    virtual void drawPicture(const QImage& picture, const QRect& target) = 0;
    virtual void nextPage() = 0;
    // Whole copies of the job that the layout must draw one after another:
    // the collated copies the print system does not make itself. Each copy
    // after the first begins with startCopy(), which numbers its pages from
    // 1 again. The page range and the other copies are the surface's affair.
    virtual int copiesToLayOut() const { return 1; }
    virtual void startCopy() {}
};

// The printer, paper, orientation and margins a job will use.
class PageSetup {
public:
    virtual ~PageSetup() = default;
    // Asks for at most this many dots per inch in both directions.
    virtual void setMaximumResolution(int dotsPerInch) = 0;
    // A text that restores the choices; an unreadable text changes nothing.
    virtual QString settingsText() const = 0;
    virtual void setSettingsText(const QString& text) = 0;
    // Printable width in device pixels at the resolution asked for.
    virtual int pageWidth() const = 0;
};

class Platform {
public:
    virtual ~Platform() = default;

    // --- alerts (all modal; they return when dismissed) ---
    // Caution icon, one OK button.
    virtual void cautionAlert(const QString& title, const QString& message) = 0;
    // Question icon, one OK button.
    virtual void questionAlert(const QString& title, const QString& message) = 0;
    // Caution icon, Yes and No; a cancel of the alert counts as No.
    virtual YesNo yesNoAlert(const QString& title, const QString& message, YesNo defaultButton) = 0;
    // No icon, one OK button.
    virtual void plainAlert(const QString& title, const QString& message) = 0;
    // Two-button message dialog; returns 1 for the first (default) button, 2 for the second.
    virtual int messageDialog(const QString& message, const QString& explanation,
                              const QString& firstButton, const QString& secondButton) = 0;
    virtual void beep() = 0;

    // --- clock ---
    // The date and time as seconds (only differences and whole values are used).
    virtual double nowSeconds() = 0;
    // Local date and time as "YYYY-MM-DD hh:mm:ss".
    virtual QString sqlDateTime() = 0;
    // 60 ticks a second since some fixed moment.
    virtual qint64 ticks() = 0;

    // --- randomness ---
    // Uniform in [0, 1).
    virtual double random() = 0;
    virtual void shuffle(QList<int>& list) = 0;

    // --- desktop services ---
    virtual void setClipboardText(const QString& text) = 0;
    virtual QString clipboardText() = 0;
    // Hands a web or "mailto:" address to the desktop's handler.
    virtual void openUrl(const QString& address) = 0;
    virtual QStringList installedFonts() = 0;
    // The system version query; unanswered on this platform.
    virtual std::optional<int> systemVersion() = 0;
    virtual bool mouseButtonDown() = 0;
    // True when the user has pressed the cancel key (Escape).
    virtual bool userCancelled() = 0;
    // The one wait. Both let windows repaint and timers run (a progress
    // wheel turns) while no user input reaches the program's handlers, so
    // nothing can start while a wait or a long walk is under way.
    // One beat of a waiting loop: sleeps in the event loop for about a tick.
    // Input made meanwhile is dropped; mouse and Escape presses are
    // remembered for mouseButtonDown() and userCancelled().
    virtual void waitBeat() = 0;
    // A pause inside long work: handles what is pending, without sleeping.
    // Input made meanwhile (keys, clicks, a close) is kept, in order, and
    // acts once the work is done.
    virtual void keepResponsive() = 0;
    // The long work is done: the input kept during its pauses acts now,
    // in the order it was made, once the running handler has returned.
    virtual void longWorkDone() = 0;

    // --- sheets ---
    // Shows a dialog as a sheet, window-modal over the main window; returns
    // when it has closed, with its result (QDialog::Accepted or Rejected).
    virtual int showSheet(QDialog& sheet) = 0;

    // --- files ---
    // Absolute path of the running executable (inside the bundle's bin/).
    virtual QString executablePath() = 0;
    virtual QString preferencesFolder() = 0;
    virtual QString desktopFolder() = 0;

    // --- sound ---
    // Opens an AIFF or WAV file (told by content); nullptr when it cannot be decoded.
    virtual std::shared_ptr<Sound> openSound(const QString& path) = 0;

    // --- printing (window-modal over the main window) ---
    virtual std::unique_ptr<PageSetup> newPageSetup() = 0;
    // True when confirmed; the choices are then in `setup`.
    virtual bool pageSetupDialog(PageSetup& setup) = 0;
    // The job's pages when confirmed, nothing on cancel. `setup` then holds
    // the job's choices and must outlive the surface.
    virtual std::unique_ptr<PrintSurface> printDialog(PageSetup& setup) = 0;

    // --- process ---
    // Ends the process at once: no handler runs afterwards and nothing is saved.
    [[noreturn]] virtual void fatalEnd() = 0;
};

// The installed platform. The application installs the Qt one at start;
// tests install a scripted one.
Platform& platform();
void setPlatform(Platform* p);

} // namespace zub
