#pragma once
// The one seam between the program and the desktop: every alert, sound
// output, clipboard, URL hand-off, clock, random source and folder lookup
// goes through the installed Platform, so tests can script all of them.

#include <QList>
#include <QString>
#include <QStringList>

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
    // nothing can start while a wait or a long walk is under way; mouse and
    // Escape presses made meanwhile are remembered for mouseButtonDown()
    // and userCancelled().
    // One beat of a waiting loop: sleeps in the event loop for about a tick.
    virtual void waitBeat() = 0;
    // A pause inside long work: handles what is pending, without sleeping.
    virtual void keepResponsive() = 0;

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

    // --- process ---
    // Ends the process at once: no handler runs afterwards and nothing is saved.
    [[noreturn]] virtual void fatalEnd() = 0;
};

// The installed platform. The application installs the Qt one at start;
// tests install a scripted one.
Platform& platform();
void setPlatform(Platform* p);

} // namespace zub
