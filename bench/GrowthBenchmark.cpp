#include "bench/Alternating.h"
#include "bench/Goals.h"
#include "cards/qx7700/CardDescription.h"
#include "description/DescriptionReader.h"
#include "description/PackedDescription.h"
#include "platform/TForm.h"
#include "setupctrls/SetupCtrls.h"

#include <QCoreApplication>
#include <QMetaEnum>

#include <memory>

namespace {

constexpr int kCounts[] = {4, 40, 400};

// The card's description with its four highlights replaced by a generated set: count
// highlights of 18 by 18 pixels, each in a cell of its own of a 20 by 20 grid over the
// image, so that every highlight costs the same wherever it lies. The first keeps the
// name the image's First refers to.
std::vector<DescriptionEntry> DescriptionWith(int count)
{
    std::vector<DescriptionEntry> entries;
    for (const DescriptionEntry& entry : ReadPackedDescription(kCardDescriptionPath)) {
        if (entry.className == "TBoardHighlight")
            continue;
        entries.push_back(entry);
        if (entry.className != "TBoardImage")
            continue;
        for (int i = 0; i < count; ++i) {
            const QString name = i == 0 ? QStringLiteral("BaseHighlight") : QStringLiteral("Highlight%1").arg(i);
            entries.push_back({name, "TBoardHighlight", entry.name,
                               {{"Bounds", QRect(i % 20 * 20 + 1, i / 20 * 20 + 1, 18, 18)},
                                {"HighlightType", QString::fromLatin1(QMetaEnum::fromType<THighlightType>().valueToKey(i % 3))},
                                {"Title", QStringLiteral("Area %1").arg(i)}},
                               {}, {}});
        }
    }
    return entries;
}

bool AllPrepared(const TForm& form)
{
    const auto* image = form.Find<TBoardImage>(u"BoardImage1");
    for (const QObject* child : image->children())
        if (const auto* highlight = dynamic_cast<const TBoardHighlight*>(child); highlight && !highlight->Prepared())
            return false;
    return true;
}

// The main window read from the description, shown and painted until every highlight has
// built its looks.
std::unique_ptr<TForm> StartUp(const std::vector<DescriptionEntry>& description, const QHash<QString, TEventHandler>& handlers)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetName(QStringLiteral("MainForm"));
    DescriptionReader(*form, handlers).Read(description);
    form->showMaximized();
    while (!AllPrepared(*form))
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return form;
}

// Closing the window, and what Qt leaves to do after it, is not part of start-up: it
// happens after the timing.
void StartUpWithHighlights(benchmark::State& state)
{
    std::unique_ptr<TForm> form;
    std::vector<std::function<void()>> tasks;
    for (const int count : kCounts)
        tasks.push_back([&form, description = DescriptionWith(count)] { form = StartUp(description, IdleHandlers(description)); });
    const std::vector<double> fastest = AlternatingFastest(state, tasks, [&form] {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    });
    for (std::size_t k = 0; k < std::size(kCounts); ++k)
        state.counters["with" + std::to_string(kCounts[k])] = fastest[k];
}
BENCHMARK(StartUpWithHighlights)->Iterations(200)->Unit(benchmark::kMillisecond);

// What one more highlight costs between 40 and 400, against what it costs between 4 and 40.
const bool goal = RegisterGoal({"Start-up cost of a highlight, at 400 against at 40", "us", 2.0,
                                [](const BenchmarkResults& results) -> std::optional<std::pair<double, double>> {
                                    const auto found = results.find("StartUpWithHighlights");
                                    if (found == results.end())
                                        return std::nullopt;
                                    const auto& with = found->second.counters;
                                    return std::pair{(with.at("with400") - with.at("with40")) / 360,
                                                     (with.at("with40") - with.at("with4")) / 36};
                                }});

} // namespace
