#include "shell/EarlyStart.h"

#include "shell/Media.h"

#include <QDBusConnection>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include <fontconfig/fontconfig.h>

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

EarlyStart::EarlyStart(const QString& executable)
{
    // Qt takes the first thread that uses it for the main one: this one must
    // come before the helpers.
    QThread::currentThread();
    // The bus first, while the process is small: with no bus to reach,
    // connecting starts a bus launcher, and a process that starts one is
    // copied whole.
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
