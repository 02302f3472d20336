#include "bench/Goals.h"
#include "bench/MeasuredProcess.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// A settings sheet asked on the command line, a PDF per machine for a wiki page: the setup
// program's --sheet against a bare Qt Gui program that paints the same content and writes
// the same kind of PDF, whole processes started in turn, offscreen, each writing its own file.
// Processor time and peak resident memory, medians.
void Sheet(benchmark::State& state)
{
    const QTemporaryDir folder;
    const std::string ours = QDir(folder.path()).filePath(QStringLiteral("ours.pdf")).toStdString();
    const std::string reference = QDir(folder.path()).filePath(QStringLiteral("reference.pdf")).toStdString();
    MeasurePair(state,
                {{QX_SETUP_PROGRAM, "--sheet", ours, "--address", "2A8"},
                 {QX_SHEET_REFERENCE_PROGRAM, "--sheet", reference, "--address", "2A8"}},
                EnvironmentWith({"QT_QPA_PLATFORM=offscreen"}));
}
BENCHMARK(Sheet)->Iterations(40)->Unit(benchmark::kMillisecond);

const bool sheetGoals = RegisterCounterGoal("A settings sheet on the command line, processor time", "Sheet", "ms", 1.3,
                                            "ours_cpu_ms", "reference_cpu_ms")
                        && RegisterCounterGoal("A settings sheet on the command line, peak memory", "Sheet", "MiB", 1.3,
                                               "ours_MiB", "reference_MiB");

} // namespace
