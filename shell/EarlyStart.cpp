#include "shell/EarlyStart.h"

#include "resources/Media.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <fontconfig/fontconfig.h>

#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <utility>
#include <vector>

namespace zub {

namespace {

struct Job {
    QString path;
    bool transparent;
    std::promise<QImage> result;
};

} // namespace

bool sessionBusAtHand()
{
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty())
        return !address.startsWith("autolaunch:");
    // Where a user session keeps its bus when it names none.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return false;
    struct stat socket {};
    return ::stat((runtime + "/bus").constData(), &socket) == 0 && S_ISSOCK(socket.st_mode)
        && socket.st_uid == ::getuid();
}

void keepBusLauncherAway()
{
    if (!sessionBusAtHand() && qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArrayLiteral("disabled:"));
}

EarlyStart::EarlyStart(const QString& executable)
{
    // Qt takes the first thread that uses it for the main one: this one must
    // come before the helpers.
    QThread::currentThread();
    // The bus first, so the menu bar finds it connected; only a bus that is
    // there: the bus library would start a launcher for a missing one.
    keepBusLauncherAway();
    if (sessionBusAtHand())
        bus_ = std::thread([] { QDBusConnection::sessionBus(); });
    const QString folder = resourceFolderOf(executable);
    std::vector<Job> jobs;
    if (!folder.isEmpty()) {
        for (PictureItem* item : media::firstFrameItems()) {
            if (item->pic || item->early.valid())
                continue;
            Job job{ QDir(folder).filePath(QString::fromLatin1(item->file)), item->transparent, {} };
            item->early = job.result.get_future().share();
            jobs.push_back(std::move(job));
        }
    }
    worker_ = std::thread([jobs = std::move(jobs)]() mutable {
        // Loading the font configuration is thread-safe and done once per
        // process; the font database finds it ready when it first looks.
        FcInit();
        for (Job& job : jobs)
            job.result.set_value(decodeEarly(job.path, job.transparent));
    });
}

EarlyStart::~EarlyStart()
{
    for (std::thread* thread : { &bus_, &worker_ })
        if (thread->joinable())
            thread->join();
}

QString runningExecutable()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

} // namespace zub
