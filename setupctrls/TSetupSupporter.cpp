#include "setupctrls/TSetupSupporter.h"

#include "driver/DriverBinding.h"
#include "platform/ControlParent.h"
#include "platform/Exceptions.h"
#include "platform/MessageBox.h"
#include "platform/TApplication.h"
#include "platform/TMainMenu.h"
#include "setupctrls/SupporterTexts.h"
#include "setupctrls/SupportWindowParts.h"

using namespace SupportWindow;

TSetupSupporter::TSetupSupporter(TComponent* owner)
    : TComponent(owner)
    , window_([this](int timerIdentifier) { WndProc(timerIdentifier); })
{
}

TSetupSupporter::~TSetupSupporter()
{
    calibrating_ = false;
    window_.KillTimer(TimerIdentifier);
}

void TSetupSupporter::SetOnBeginCalib(TNotifyEvent event)
{
    onBeginCalib_ = std::move(event);
    UpdateTimer();
}

// The supporter sits on the main window, which owns everything it builds.
TForm* TSetupSupporter::MainForm() const
{
    return dynamic_cast<TForm*>(Owner());
}

TSupporterWording TSetupSupporter::Wording() const
{
    return {CompanyName, CardName(), CallHow, bSeries, MultiPort, bool(OnGetCardString)};
}

void TSetupSupporter::AppIdle(TComponent*, bool&)
{
    Application()->OnIdle = nullptr;
    CreateSupportWindows();
}

void TSetupSupporter::CreateSupportWindows()
{
    if (IsDesigning() || !MainForm())
        return;
    BuildHeader();
    helpForm_ = new THelpForm(MainForm(), HelpDocument(Wording()));
    techForm_ = new TTechForm(MainForm(), SupportText(Wording()), [this](TComponent* sender) { CloseButtonClick(sender); });
    const bool found = OnGetCardString ? BuildPCIForm() : true;
    if (!found)
        pciForm_->PCIMemo()->SetLines({"No Card Found"});
    headerLabel_->SetCaption(HeaderCaption(Wording(), found));
    helpPending_ = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeader()
{
    auto* label = new TLabel(MainForm());
    headerLabel_ = label;
    label->SetName("HeaderLabel");
    // Its font first: measured in the window's font on the way, it would load that face
    // for nothing.
    label->setFont(Font("Tahoma", 18, true));
    SetParentControl(label, MainForm());
    label->SetAlign(alTop);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->SetFontColor(clBlack);
}

// True when the list names at least one card.
bool TSetupSupporter::BuildPCIForm()
{
    AddDisplayPCIItem();

    auto* form = new TPCIForm(MainForm(), CardName(), [this](TComponent* sender) { CloseButtonClick(sender); });
    pciForm_ = form;

    BindDriver();
    const qint32 cards = NumCards();
    bool found = false;
    if (cards > 0) {
        QStringList listed;
        for (qint32 cardIndex = 0; cardIndex < cards; ++cardIndex) {
            const QString line = OnGetCardString(this, cardIndex);
            if (!line.isEmpty())
                listed.append(line);
        }
        form->PCIMemo()->SetLines(listed);
        found = !listed.isEmpty();
    }
    return found;
}

// Above what the description put in the File menu; without such a menu, no item.
void TSetupSupporter::AddDisplayPCIItem()
{
    TMainMenu* menu = MainForm()->Menu();
    if (!menu)
        return;
    TMenuItem* items = menu->Items();
    for (int index = 0; index < items->Count(); ++index) {
        TMenuItem* file = items->Items(index);
        if (file->Caption() != "&File")
            continue;
        auto* item = new TMenuItem(file);
        item->SetName("DisplayPCI");
        item->SetCaption("Display " + CardName() + " Cards Installed");
        item->OnClick = [this](TComponent* sender) { DisplayPCIClick(sender); };
        file->Insert(0, item);
        return;
    }
}

void TSetupSupporter::DisplayPCIClick(TComponent*)
{
    if (pciForm_)
        pciForm_->Show();
}

void TSetupSupporter::CloseButtonClick(TComponent* sender)
{
    if (auto* button = dynamic_cast<QWidget*>(sender))
        button->window()->hide();
}

// A tick that arrives while the last one is still running (its message box or its
// exception report open) is dropped: passes never nest.
void TSetupSupporter::WndProc(int)
{
    if (inTick_)
        return;
    inTick_ = true;
    try {
        TimerTick();
    } catch (...) {
        Application()->HandleException(this);
    }
    inTick_ = false;
}

// The period begins afresh at every call.
void TSetupSupporter::UpdateTimer()
{
    window_.KillTimer(TimerIdentifier);
    if ((helpPending_ || calibrating_) && !window_.SetTimer(TimerIdentifier, TimerPeriod))
        throw EOutOfResources(SNoTimers);
}

void TSetupSupporter::TimerTick()
{
    if (!helpPending_) {
        CalibrationPass();
        return;
    }
    if (helpForm_)
        helpForm_->Show();
    helpPending_ = false;
    UpdateTimer();
}

TEventSlot TSetupSupporter::EventByName(QStringView name)
{
    if (name == u"OnGetCardString")
        return OnGetCardString;
    if (name == u"OnGetCalibString")
        return OnGetCalibString;
    if (name == u"OnStartButtonClick")
        return OnStartButtonClick;
    if (name == u"OnStopButtonClick")
        return OnStopButtonClick;
    if (name == u"OnBeginCalib")
        return TEventSlot::Through<TNotifyEvent>([this](const TNotifyEvent& event) { SetOnBeginCalib(event); });
    return TComponent::EventByName(name);
}

void TSetupSupporter::SetCalibrating(bool calibrating)
{
    if (calibrating == calibrating_)
        return;
    calibrating_ = calibrating;
    UpdateTimer();
}

void TSetupSupporter::ResetButtons()
{
    if (ChangeButtons) {
        for (const TCalibDisplay& display : calibDisplays_) {
            TButton* button = display.RunButton ? display.RunButton() : nullptr;
            if (!button)
                continue;
            button->OnClick = OnStartButtonClick;
            button->SetCaption("Start");
        }
    }
    SetCalibrating(false);
}

// A list too short for the channel grows by empty lines, so that no result is lost.
void TSetupSupporter::ShowChannelResult(quint8 channel, const QString& text)
{
    const QString line = "Channel " + QString::number(channel) + '\t' + text;
    for (const TCalibDisplay& display : calibDisplays_) {
        TListBox* list = display.ResultList ? display.ResultList() : nullptr;
        if (!list)
            continue;
        while (list->count() <= channel)
            list->addItem(QString());
        list->SetItem(channel, line);
    }
}

// The run state is cleared before a message box opens, so no pass starts behind it.
void TSetupSupporter::CalibrationPass()
{
    Fire(onBeginCalib_, this);
    if (!OnGetCalibString) {
        SetCalibrating(false);
        MessageBox("Error: calibration begun, but OnGetCalibString isn't assigned.", "OnGetCalibString Not Assigned",
                   MB_OK | MB_ICONWARNING | MB_SETFOREGROUND | MB_TOPMOST);
        ResetButtons();
        return;
    }
    for (const TCalibDisplay& display : calibDisplays_)
        if (QWidget* hidden = display.HiddenControl ? display.HiddenControl() : nullptr)
            hidden->hide();

    bool itsAllBad = true;
    for (int channel = 0; channel < Channels; ++channel)
        ShowChannelResult(quint8(channel), OnGetCalibString(this, quint8(channel), itsAllBad));
    if (!itsAllBad)
        return;

    SetCalibrating(false);
    const int answer = MessageBox("Total A/D failure. The card may not be installed, or it may be installed at a different base address.",
                                  "Total A/D failure",
                                  MB_RETRYCANCEL | MB_ICONWARNING | MB_DEFBUTTON2 | MB_SETFOREGROUND | MB_TOPMOST);
    if (answer == IDRETRY)
        SetCalibrating(true);
    else
        ResetButtons();
}
