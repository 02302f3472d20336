#include "bench/Goals.h"
#include "platform/TApplication.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// The offscreen platform says at every raise() of a window that it cannot; said at every
// run of the popup benchmarks, it would drown the results.
void QuietAboutPlatformLimits(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(u"This plugin does not support"))
        defaultHandler(type, context, message);
}

} // namespace

// Every benchmark runs in one process, offscreen, under the program's own application object
// (popups stay above its main window); the goals are judged at the end of the run.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(QuietAboutPlatformLimits);
    TApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
