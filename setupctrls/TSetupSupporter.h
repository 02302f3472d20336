#pragma once

#include "platform/ComponentClasses.h"
#include "platform/Events.h"
#include "platform/THiddenWindow.h"
#include "platform/TLabel.h"
#include "setupctrls/TCalibDisplay.h"
#include "setupctrls/THelpForm.h"
#include "setupctrls/TPCIForm.h"
#include "setupctrls/TTechForm.h"

#include <QString>
#include <functional>
#include <vector>

class TForm;
struct TSupporterWording;

// One line of the installed-cards list, for card number CardIndex (from 0).
using TPCIEvent = std::function<QString(TComponent* sender, qint32 cardIndex)>;
// The text to show for one A/D channel; clears itsAllBad when the channel read well.
using TCalibEvent = std::function<QString(TComponent* sender, quint8 channel, bool& itsAllBad)>;

// The non-visual component on the main window that, the first time the application is
// idle, adds the header and builds the help, technical-support and (when asked for) the
// installed-cards windows, and opens the help window one timer period later. Its timer
// also drives calibration runs: while a run is in progress, each tick reads every channel
// through the description's events and shows the results in the calibration displays.
//
// A description that calibrates registers its displays once, say in its creation handler:
//     SetSup->AddCalibDisplay({ControlIn(CalibList), ControlIn(CalibButton), ControlIn(CalibNote)});
// and its Start button's handler puts the run buttons into their running role (caption
// "Stop", its own stop handler) and starts the run with SetSup->SetCalibrating(true).
class TSetupSupporter : public QObject, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString CompanyName MEMBER CompanyName)
    Q_PROPERTY(QString CardNameA MEMBER CardNameA)
    Q_PROPERTY(QString CardNameB MEMBER CardNameB)
    Q_PROPERTY(bool UseCardNameB MEMBER UseCardNameB)
    Q_PROPERTY(QString CallHow MEMBER CallHow)
    Q_PROPERTY(bool MultiPort MEMBER MultiPort)
    Q_PROPERTY(quint8 Channels MEMBER Channels)
    Q_PROPERTY(bool ChangeButtons MEMBER ChangeButtons)
    Q_PROPERTY(bool bSeries MEMBER bSeries)

public:
    static constexpr int TimerIdentifier = 1;
    static constexpr int TimerPeriod = 100; // milliseconds

    explicit TSetupSupporter(TComponent* owner);
    ~TSetupSupporter() override;

    QString CompanyName;
    QString CardNameA;
    QString CardNameB;
    bool UseCardNameB = false;
    QString CallHow;
    bool MultiPort = false;
    quint8 Channels = 8;
    bool ChangeButtons = true;
    bool bSeries = true;

    TPCIEvent OnGetCardString;
    TCalibEvent OnGetCalibString;
    TNotifyEvent OnStartButtonClick;
    TNotifyEvent OnStopButtonClick;
    const TNotifyEvent& OnBeginCalib() const { return onBeginCalib_; }
    void SetOnBeginCalib(TNotifyEvent event);

    QString CardName() const { return UseCardNameB ? CardNameB : CardNameA; }

    // The application's idle handler: unhooks itself, then builds the windows.
    void AppIdle(TComponent* sender, bool& done);
    void CreateSupportWindows();

    TLabel* HeaderLabel() const { return headerLabel_; }
    THelpForm* HelpForm() const { return helpForm_; }
    TTechForm* TechForm() const { return techForm_; }
    TPCIForm* PCIForm() const { return pciForm_; }

    void DisplayPCIClick(TComponent* sender);
    void CloseButtonClick(TComponent* sender);

    // Calibration.
    bool Calibrating() const { return calibrating_; }
    void SetCalibrating(bool calibrating);
    void AddCalibDisplay(TCalibDisplay display) { calibDisplays_.push_back(std::move(display)); }
    void ResetButtons();
    void ShowChannelResult(quint8 channel, const QString& text);

    TEventSlot EventByName(QStringView name) override;

    bool HelpPending() const { return helpPending_; }
    bool TimerRunning() const { return window_.TimerRunning(TimerIdentifier); }
    // One tick of the timer: shows the pending help window, or else is a calibration pass.
    void TimerTick();

private:
    TForm* MainForm() const;
    TSupporterWording Wording() const;
    void BuildHeader();
    bool BuildPCIForm();
    void AddDisplayPCIItem();
    void WndProc(int timerIdentifier);
    void UpdateTimer();
    void CalibrationPass();

    THiddenWindow window_;
    TNotifyEvent onBeginCalib_;
    bool helpPending_ = false;
    bool calibrating_ = false;
    bool inTick_ = false;
    std::vector<TCalibDisplay> calibDisplays_;
    TComponentRef<TLabel> headerLabel_;
    TComponentRef<THelpForm> helpForm_;
    TComponentRef<TTechForm> techForm_;
    TComponentRef<TPCIForm> pciForm_;
};

QX_REGISTER_COMPONENT_CLASS(TSetupSupporter)
