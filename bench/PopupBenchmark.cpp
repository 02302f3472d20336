#include "bench/Alternating.h"
#include "bench/Goals.h"
#include "bench/PlainPopup.h"
#include "bench/SettleWatch.h"
#include "cards/qx7700/CardDescription.h"
#include "cards/qx7700/TMainForm.h"
#include "description/PackedDescription.h"
#include "platform/TApplication.h"
#include "setupctrls/TPopupForm.h"

#include <QCursor>

#include <memory>

namespace {

QStringList BasePanelLines()
{
    for (const DescriptionEntry& entry : ReadPackedDescription(kCardDescriptionPath))
        if (entry.name == "BasePanel")
            for (const DescriptionEntry::Property& property : entry.properties)
                if (property.name == "Lines")
                    return property.value.toStringList();
    return {};
}

// The setup program's main window, shown and settled, with the Base Address highlight's
// popup not yet made.
std::unique_ptr<TMainForm> SettledMainForm(SettleWatch& watch)
{
    auto form = std::make_unique<TMainForm>(nullptr);
    Application()->SetMainForm(form.get());
    watch.Reset();
    form->Show();
    watch.WaitSettled(form.get());
    return form;
}

// The plain reference's main window, which its tool windows stay above.
std::unique_ptr<QWidget> SettledPlainMain(SettleWatch& watch)
{
    auto main = std::make_unique<QWidget>();
    main->resize(812, 635);
    watch.Reset();
    main->show();
    watch.WaitSettled(main.get());
    return main;
}

struct Popups {
    SettleWatch watch;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QWidget> plainMain;
    QWidget* plain = nullptr;
    const QStringList lines = BasePanelLines();

    Popups()
    {
        // Away from every window, so that no enter or leave takes part.
        QCursor::setPos(QPoint(3000, 3000));
        form = SettledMainForm(watch);
        plainMain = SettledPlainMain(watch);
    }

    ~Popups() { Application()->SetMainForm(nullptr); }

    // Hovering the highlight, to its popup settled on the screen.
    bool HoverToPopup()
    {
        watch.Reset();
        form->BaseHighlight->CMMouseEnter(0);
        return watch.WaitSettled(form->BaseHighlight->Popup());
    }

    bool MakeAndShowPlain()
    {
        watch.Reset();
        plain = MakePlainPopup(plainMain.get(), lines);
        plain->show();
        plain->raise();
        plain->activateWindow();
        return watch.WaitSettled(plain);
    }

    bool ShowPlainAgain()
    {
        watch.Reset();
        plain->show();
        plain->raise();
        plain->activateWindow();
        return watch.WaitSettled(plain);
    }

    void CloseBoth()
    {
        if (TPopupForm* popup = form->BaseHighlight->Popup(); popup && popup->isVisible())
            form->BaseHighlight->DoneButtonClick(nullptr);
        if (plain && plain->isVisible())
            plain->hide();
        watch.WaitIdle();
    }
};

// The first hover makes the popup: the highlight's, from its radio panel, against the plain
// tool window made from nothing. Each run starts from a fresh main window.
void PopupFirstShown(benchmark::State& state)
{
    Popups popups;
    bool settled = true;
    const std::vector<double> fastest = AlternatingFastest(
        state, {[&] { settled &= popups.HoverToPopup(); }, [&] { settled &= popups.MakeAndShowPlain(); }},
        [&] {
            if (popups.form->BaseHighlight->Popup()) {
                popups.form.reset();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                popups.form = SettledMainForm(popups.watch);
            }
            if (popups.plain) {
                delete popups.plain;
                popups.plain = nullptr;
                popups.watch.WaitIdle();
            }
        });
    if (!settled)
        state.SkipWithError("a popup did not settle");
    state.counters["ours"] = fastest[0];
    state.counters["reference"] = fastest[1];
}
BENCHMARK(PopupFirstShown)->Iterations(100)->Unit(benchmark::kMillisecond);

// Later hovers show the hidden popup again, as the user left it.
void PopupShownAgain(benchmark::State& state)
{
    Popups popups;
    bool settled = popups.HoverToPopup() && popups.MakeAndShowPlain();
    popups.CloseBoth();
    const std::vector<double> fastest = AlternatingFastest(
        state, {[&] { settled &= popups.HoverToPopup(); }, [&] { settled &= popups.ShowPlainAgain(); }},
        [&] { popups.CloseBoth(); });
    if (!settled)
        state.SkipWithError("a popup did not settle");
    state.counters["ours"] = fastest[0];
    state.counters["reference"] = fastest[1];
}
BENCHMARK(PopupShownAgain)->Iterations(500)->Unit(benchmark::kMillisecond);

const bool firstGoal = RegisterCounterGoal("Hover to popup shown, first time", "PopupFirstShown", "us", 1.3);
const bool againGoal = RegisterCounterGoal("Hover to popup shown again", "PopupShownAgain", "us", 1.3);

} // namespace
