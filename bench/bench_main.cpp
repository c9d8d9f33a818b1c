// The benchmarks' main: an application object on the offscreen platform
// (unless QT_QPA_PLATFORM says otherwise), then Google Benchmark.

#include "platform/PictFormat.h"
#include "shell/App.h"

#include <benchmark/benchmark.h>

namespace {

QtMessageHandler qtDefault = nullptr;

// The offscreen platform warns at every window shown that it cannot pass
// size hints on; one line per start would bury the figures.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    qtDefault(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qtDefault = qInstallMessageHandler(quietHandler);
    zub::registerPictFormat();
    zub::App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
