#include "platform/QtPlatform.h"

#include "platform/QtPrinting.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QEventLoop>
#include <QDir>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <cstdlib>

namespace zub {

QtPlatform::QtPlatform()
    : soundModule_(std::make_shared<SoundModule>(soundModuleFile(QCoreApplication::applicationFilePath())))
    , soundOutput_([module = soundModule_](const QString& path) { return module->open(path); })
    , generator_(std::random_device {}())
{
    tickClock_.start();
    qApp->installEventFilter(this);
}

QtPlatform::~QtPlatform()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

QWidget* QtPlatform::alertParent() const
{
    if (QWidget* w = QApplication::activeWindow())
        return w;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* w : tops)
        if (w->isVisible() && w->isWindow())
            return w;
    return nullptr;
}

namespace {

int runBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& message)
{
    QMessageBox box(icon, title, message, QMessageBox::Ok, parent);
    box.setDefaultButton(QMessageBox::Ok);
    return box.exec();
}

} // namespace

void QtPlatform::cautionAlert(const QString& title, const QString& message)
{
    runBox(alertParent(), QMessageBox::Warning, title, message);
}

void QtPlatform::questionAlert(const QString& title, const QString& message)
{
    runBox(alertParent(), QMessageBox::Question, title, message);
}

YesNo QtPlatform::yesNoAlert(const QString& title, const QString& message, YesNo defaultButton)
{
    QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::Yes | QMessageBox::No, alertParent());
    box.setDefaultButton(defaultButton == YesNo::Yes ? QMessageBox::Yes : QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes ? YesNo::Yes : YesNo::No;
}

void QtPlatform::plainAlert(const QString& title, const QString& message)
{
    runBox(alertParent(), QMessageBox::NoIcon, title, message);
}

int QtPlatform::messageDialog(const QString& message, const QString& explanation,
                              const QString& firstButton, const QString& secondButton)
{
    QMessageBox box(alertParent());
    box.setIcon(QMessageBox::Warning);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* first = box.addButton(firstButton, QMessageBox::RejectRole);
    QPushButton* second = box.addButton(secondButton, QMessageBox::AcceptRole);
    box.setDefaultButton(first);
    box.setEscapeButton(first);
    box.exec();
    return box.clickedButton() == second ? 2 : 1;
}

void QtPlatform::beep()
{
    QApplication::beep();
}

double QtPlatform::nowSeconds()
{
    return static_cast<double>(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
}

QString QtPlatform::sqlDateTime()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

qint64 QtPlatform::ticks()
{
    return tickClock_.elapsed() * 60 / 1000;
}

double QtPlatform::random()
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator_);
}

void QtPlatform::shuffle(QList<int>& list)
{
    std::shuffle(list.begin(), list.end(), generator_);
}

void QtPlatform::setClipboardText(const QString& text)
{
    QApplication::clipboard()->setText(text);
}

QString QtPlatform::clipboardText()
{
    return QApplication::clipboard()->text();
}

void QtPlatform::openUrl(const QString& address)
{
    // Only web addresses with a host and mail addresses without a query
    // are handed on; anything else could make the desktop open a local
    // file, run a handler of another scheme or attach files to a mail.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid())
        return;
    const QString scheme = url.scheme().toLower();
    const bool web = (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
    const bool mail = scheme == QLatin1String("mailto") && !url.hasQuery() && !url.hasFragment();
    if (web || mail)
        QDesktopServices::openUrl(url);
}

QStringList QtPlatform::installedFonts()
{
    QStringList fonts = QFontDatabase::families();
    // The default caption font is a name fontconfig always resolves to a
    // metric-compatible face, though no family carries that name here.
    if (!fonts.contains(QStringLiteral("Helvetica"), Qt::CaseInsensitive))
        fonts.append(QStringLiteral("Helvetica"));
    return fonts;
}

std::optional<int> QtPlatform::systemVersion()
{
    return std::nullopt;
}

bool QtPlatform::mouseButtonDown()
{
    return mouseSeen_ || QGuiApplication::mouseButtons() != Qt::NoButton;
}

bool QtPlatform::userCancelled()
{
    return cancelSeen_;
}

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// Input is held off for the life of one beat or pause.
class InputHold {
public:
    explicit InputHold(bool& flag)
        : flag_(flag)
        , was_(flag)
    {
        flag_ = true;
    }
    ~InputHold() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

} // namespace

void QtPlatform::waitBeat()
{
    // Only presses made while a wait lets events through count: the click
    // that chose Quit from the menu must not end the wait it started.
    mouseSeen_ = false;
    cancelSeen_ = false;
    const InputHold hold(holdingInput_);
    // Sleeps in the event loop until the next tick. The timer goes with the
    // beat, so no beat leaves one behind.
    QEventLoop beat;
    QTimer tick;
    tick.setSingleShot(true);
    connect(&tick, &QTimer::timeout, &beat, &QEventLoop::quit);
    tick.start(1000 / 60);
    // Once the run is ending a new event loop returns at once; the beat
    // then waits out its tick handling events all the same, so a waiting
    // loop never spins and still sees the user's presses.
    if (beat.exec() != 0)
        while (tick.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtPlatform::keepResponsive()
{
    // The window system's input waits in its own queue, in order; input
    // that reaches the program's objects all the same is kept here.
    const InputHold keep(keepingInput_);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
}

void QtPlatform::longWorkDone()
{
    // Each kept event is handed on from the event loop, after the handler
    // that did the work has returned, in the order it came.
    for (const KeptEvent& k : std::as_const(kept_))
        QMetaObject::invokeMethod(
            this,
            [this, k] {
                if (k.receiver)
                    deliverKept(k.receiver, *k.event);
            },
            Qt::QueuedConnection);
    kept_.clear();
    // The input the window system kept back waits for the event loop's
    // next pass, which nothing else may start soon.
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}

void QtPlatform::deliverKept(QObject* receiver, QEvent& event)
{
    if (event.type() == QEvent::Close) {
        // Made again, so that the window closes as it would have.
        QWidget* widget = qobject_cast<QWidget*>(receiver);
        if (auto* window = qobject_cast<QWindow*>(receiver)) {
            const auto tops = QApplication::topLevelWidgets();
            for (QWidget* top : tops)
                if (top->windowHandle() == window)
                    widget = top;
            if (!widget) {
                window->close();
                return;
            }
        }
        if (widget)
            widget->close();
        return;
    }
    if (event.type() == QEvent::Shortcut) {
        // A key press is offered to the focus object first (where the menus
        // are brought up to date): only one it leaves alone acts as a
        // shortcut, as when the key was pressed.
        const auto& shortcut = static_cast<const QShortcutEvent&>(event);
        QObject* focus = QGuiApplication::focusObject();
        if (focus && !shortcut.key().isEmpty()) {
            const QKeyCombination keys = shortcut.key()[0];
            QKeyEvent offer(QEvent::ShortcutOverride, keys.key(), keys.keyboardModifiers());
            QCoreApplication::sendEvent(focus, &offer);
            if (offer.isAccepted())
                return;
        }
    }
    QCoreApplication::sendEvent(receiver, &event);
}

int QtPlatform::showSheet(QDialog& sheet)
{
    if (!sheet.parentWidget())
        sheet.setParent(alertParent(), sheet.windowFlags() | Qt::Sheet);
    sheet.setWindowModality(Qt::WindowModal);
    return sheet.exec();
}

bool QtPlatform::eventFilter(QObject* watched, QEvent* event)
{
    // The shortcut override lets the shortcut machinery see the key; the
    // shortcut it finds is kept, and offered again when it acts.
    if (keepingInput_ && isUserInput(event->type()) && event->type() != QEvent::ShortcutOverride) {
        if (event->type() == QEvent::Close)
            event->ignore(); // the window stays open until the close is made again
        kept_.append({ watched, std::shared_ptr<QEvent>(event->clone()) });
        return true;
    }
    if (holdingInput_ && isUserInput(event->type())) {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::NonClientAreaMouseButtonPress)
            mouseSeen_ = true;
        else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            cancelSeen_ = true;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

std::unique_ptr<PageSetup> QtPlatform::newPageSetup()
{
    return std::make_unique<QtPageSetup>();
}

bool QtPlatform::pageSetupDialog(PageSetup& setup)
{
    auto& qtSetup = static_cast<QtPageSetup&>(setup);
    QPageSetupDialog dialog(qtSetup.printer().get(), alertParent());
    dialog.setWindowModality(Qt::WindowModal);
    return dialog.exec() == QDialog::Accepted;
}

std::unique_ptr<PrintSurface> QtPlatform::printDialog(PageSetup& setup)
{
    auto& qtSetup = static_cast<QtPageSetup&>(setup);
    QPrintDialog dialog(qtSetup.printer().get(), alertParent());
    dialog.setWindowModality(Qt::WindowModal);
    // Neither a PDF file nor the print system gets the page order from Qt,
    // so the dialog does not offer to reverse it.
    if (auto* reverse = dialog.findChild<QCheckBox*>(QStringLiteral("reverse")))
        reverse->hide();
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<QtPrintSurface>(qtSetup.printer());
}

QString QtPlatform::executablePath()
{
    return QCoreApplication::applicationFilePath();
}

QString QtPlatform::preferencesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString QtPlatform::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

void QtPlatform::holdSoundOutput()
{
    soundOutput_.hold();
}

void QtPlatform::releaseSoundOutput()
{
    soundModule_->loadInBackground(this, [this] { soundOutput_.release(); });
}

std::shared_ptr<Sound> QtPlatform::openSound(const QString& path)
{
    return soundOutput_.open(path);
}

void QtPlatform::fatalEnd()
{
    std::_Exit(EXIT_FAILURE);
}

} // namespace zub
