#pragma once
// A platform for tests: alerts, clock, random numbers, clipboard, URLs,
// fonts and sounds are scripted and recorded.

#include "RecordingPrinter.h"
#include "platform/Platform.h"

#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace zub::test {

struct AlertRecord {
    AlertRecord() = default;
    AlertRecord(QString kind, QString title, QString message, QString defaultButton = {},
                QString explanation = {}, QString otherButton = {})
        : kind(std::move(kind)), title(std::move(title)), message(std::move(message))
        , defaultButton(std::move(defaultButton)), explanation(std::move(explanation))
        , otherButton(std::move(otherButton))
    {
    }
    QString kind; // "caution", "question", "yesno", "plain", "message"
    QString title;
    QString message;
    QString defaultButton; // "Yes"/"No" for yesno, the first button's text for message
    QString explanation;   // message dialog only
    QString otherButton;   // message dialog only
};

class ScriptedPlatform;

// A sound that "plays" for a number of ticks of the scripted clock.
class ScriptedSound : public Sound {
public:
    ScriptedSound(ScriptedPlatform& owner, QString path, qint64 lengthTicks);
    void play() override;
    void stop() override;
    bool isPlaying() const override;
    double duration() const override { return lengthTicks_ / 60.0; }

    QString path;
    int plays = 0;
    int stops = 0;

private:
    ScriptedPlatform& owner_;
    qint64 lengthTicks_;
    qint64 startedAt_ = 0;
    bool playing_ = false;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();
    ~ScriptedPlatform() override;

    // --- scripts and records ---
    QList<AlertRecord> alerts;
    std::deque<YesNo> yesNoAnswers;     // default: the alert's default button
    std::deque<int> messageAnswers;     // default: 1
    int beeps = 0;
    double now = 1000.0;
    QString dateTime = QStringLiteral("2026-12-14 09:30:05");
    qint64 tickNow = 0;
    qint64 ticksPerCall = 1;            // each ticks() call moves the clock on
    std::deque<double> randoms;         // consumed first; then a fixed sequence
    std::function<void(QList<int>&)> shuffler; // default: a seeded shuffle
    QString clipboard;
    QStringList openedUrls;
    QStringList fonts { QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans"),
                        QStringLiteral("DejaVu Sans Mono") };
    std::optional<int> version;
    std::function<bool()> mouseDown = [] { return false; };
    std::function<bool()> cancelled = [] { return false; };
    std::function<void()> onYield;
    int yields = 0;                     // beats of waits
    std::function<void()> onKeepResponsive;
    int keepResponsiveCalls = 0;
    int longWorksDone = 0;
    // Drives a sheet as a user would and gives its result; by default the
    // sheet is cancelled. Every sheet shown is recorded by its object name.
    std::function<int(QDialog&)> onSheet;
    QStringList sheetsShown;
    QString exePath;
    QString prefsFolder;
    QString desktop;
    qint64 soundLengthTicks = 120;      // every opened sound lasts this long
    QList<std::shared_ptr<ScriptedSound>> openedSounds;
    // Printing: the printer's finest resolution and a new setup's printable
    // page in points (7.5 by 10 inches). The page setup dialog takes its
    // answers in turn (a page size confirms with that page, nullopt cancels;
    // none left: confirm unchanged); so does the print dialog (none left:
    // confirm). Every confirmed print leaves its record in printJobs.
    int printerDpi = 72;
    QSizeF printablePage { 540, 720 };
    std::deque<std::optional<QSizeF>> pageSetupAnswers;
    std::deque<bool> printAnswers;
    int pageSetupDialogs = 0;
    int printDialogs = 0;
    QList<std::shared_ptr<PrintRecord>> printJobs;

    // --- Platform ---
    void cautionAlert(const QString& title, const QString& message) override;
    void questionAlert(const QString& title, const QString& message) override;
    YesNo yesNoAlert(const QString& title, const QString& message, YesNo defaultButton) override;
    void plainAlert(const QString& title, const QString& message) override;
    int messageDialog(const QString& message, const QString& explanation,
                      const QString& firstButton, const QString& secondButton) override;
    void beep() override { ++beeps; }
    double nowSeconds() override { return now; }
    QString sqlDateTime() override { return dateTime; }
    qint64 ticks() override;
    double random() override;
    void shuffle(QList<int>& list) override;
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }
    void openUrl(const QString& address) override { openedUrls.append(address); }
    QStringList installedFonts() override { return fonts; }
    std::optional<int> systemVersion() override { return version; }
    bool mouseButtonDown() override { return mouseDown(); }
    bool userCancelled() override { return cancelled(); }
    void waitBeat() override;
    void keepResponsive() override;
    void longWorkDone() override { ++longWorksDone; }
    int showSheet(QDialog& sheet) override;
    QString executablePath() override { return exePath; }
    QString preferencesFolder() override { return prefsFolder; }
    QString desktopFolder() override { return desktop; }
    std::shared_ptr<Sound> openSound(const QString& path) override;
    std::unique_ptr<PageSetup> newPageSetup() override;
    bool pageSetupDialog(PageSetup& setup) override;
    std::unique_ptr<PrintSurface> printDialog(PageSetup& setup) override;
    // Prints "FATAL END" with the last alert to stderr and ends the process.
    [[noreturn]] void fatalEnd() override;

    qint64 peekTicks() const { return tickNow; }

private:
    quint64 seed_ = 0x9E3779B97F4A7C15ull;
    double nextFixed();
};

} // namespace zub::test
