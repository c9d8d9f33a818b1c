#pragma once
// The desktop's own services behind the platform seam.

#include "platform/Platform.h"
#include "platform/SoundOutput.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <random>

class QWidget;

namespace zub {

class QtPlatform : public QObject, public Platform {
    Q_OBJECT
public:
    QtPlatform();
    ~QtPlatform() override;

    void cautionAlert(const QString& title, const QString& message) override;
    void questionAlert(const QString& title, const QString& message) override;
    YesNo yesNoAlert(const QString& title, const QString& message, YesNo defaultButton) override;
    void plainAlert(const QString& title, const QString& message) override;
    int messageDialog(const QString& message, const QString& explanation,
                      const QString& firstButton, const QString& secondButton) override;
    void beep() override;

    double nowSeconds() override;
    QString sqlDateTime() override;
    qint64 ticks() override;

    double random() override;
    void shuffle(QList<int>& list) override;

    void setClipboardText(const QString& text) override;
    QString clipboardText() override;
    void openUrl(const QString& address) override;
    QStringList installedFonts() override;
    std::optional<int> systemVersion() override;
    bool mouseButtonDown() override;
    bool userCancelled() override;
    void waitBeat() override;
    void keepResponsive() override;
    void longWorkDone() override;
    int showSheet(QDialog& sheet) override;

    QString executablePath() override;
    QString preferencesFolder() override;
    QString desktopFolder() override;

    std::shared_ptr<Sound> openSound(const QString& path) override;
    // A start holds the sound output until its window has been drawn; the
    // release (once, later calls do nothing) loads the sound module off the
    // user-interface thread first.
    void holdSoundOutput();
    void releaseSoundOutput();

    std::unique_ptr<PageSetup> newPageSetup() override;
    bool pageSetupDialog(PageSetup& setup) override;
    std::unique_ptr<PrintSurface> printDialog(PageSetup& setup) override;

    [[noreturn]] void fatalEnd() override;

protected:
    // Watches mouse presses and the Escape key for the quit wait, and keeps
    // the input that arrives during long work.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* alertParent() const;

    std::shared_ptr<SoundModule> soundModule_;
    SoundOutput soundOutput_;
    QElapsedTimer tickClock_;
    std::mt19937_64 generator_;
    // Hands one kept event to its receiver, as it would have reached it.
    void deliverKept(QObject* receiver, QEvent& event);

    bool cancelSeen_ = false;
    bool mouseSeen_ = false;
    bool holdingInput_ = false;
    bool keepingInput_ = false;
    struct KeptEvent {
        QPointer<QObject> receiver;
        std::shared_ptr<QEvent> event;
    };
    QList<KeptEvent> kept_;
};

} // namespace zub
