#include "TSetupSupporter.h"

#include "ControlParent.h"
#include "DriverBinding.h"
#include "Exceptions.h"
#include "InstalledFace.h"
#include "SupporterTexts.h"
#include "TAnchors.h"
#include "TApplication.h"
#include "TMainMenu.h"
#include "TScreen.h"

#include <QFont>

namespace {

constexpr int kCloseButtonWidth = 73;
constexpr int kButtonHeight = 25;

QFont Font(const char* family, int points, bool bold = false)
{
    QFont font;
    SetFamily(font, QString::fromLatin1(family));
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

template <class Control>
Control* Make(TForm* form, const char* name, QRect bounds)
{
    auto* control = new Control(form);
    control->SetName(QString::fromLatin1(name));
    control->setGeometry(bounds);
    SetParentControl(control, form);
    return control;
}

// A window's Close button is the control that has the focus when the window opens.
TButton* MakeCloseButton(TForm* form, int left, TNotifyEvent onClick)
{
    auto* button = Make<TButton>(form, "CloseButton", QRect(left, 105, kCloseButtonWidth, kButtonHeight));
    button->SetCancel(true);
    button->SetCaption("Close");
    button->OnClick = std::move(onClick);
    button->setFocus();
    return button;
}

// A box that shows a text the user reads but does not change.
void MakeReadOnly(TMemo* memo)
{
    memo->setReadOnly(true);
    memo->SetScrollBars(ssVertical);
}

} // namespace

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
    BuildHelpForm();
    BuildTechForm();
    const bool found = OnGetCardString ? BuildPCIForm() : true;
    if (!found)
        pciForm_->PCIMemo->setPlainText("No Card Found");
    headerLabel_->SetCaption(HeaderCaption(Wording(), found));
    helpPending_ = true;
    UpdateTimer();
}

void TSetupSupporter::BuildHeader()
{
    auto* label = new TLabel(MainForm());
    headerLabel_ = label;
    label->SetName("HeaderLabel");
    SetParentControl(label, MainForm());
    label->SetAlign(alTop);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    label->setFont(Font("Tahoma", 18, true));
    label->SetFontColor(clBlack);
}

void TSetupSupporter::BuildHelpForm()
{
    auto* form = new THelpForm(MainForm());
    helpForm_ = form;
    form->SetName("HelpForm");
    form->SetCaption("Instructions for Settings utility");
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poMainFormCenter);

    form->HelpLabel = new TLabel(form);
    form->HelpLabel->SetName("HelpLabel");
    SetParentControl(form->HelpLabel, form);
    form->HelpLabel->SetAlign(alTop);
    form->HelpLabel->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    form->HelpLabel->SetCaption("How to use this program");
    form->HelpLabel->setFont(Font("Verdana", 12, true));

    form->HelpRich = Make<TRichEdit>(form, "HelpRich", QRect(0, 24, 305, 73));
    form->HelpRich->SetReadOnly(true);
    form->HelpRich->SetScrollBars(ssVertical);
    form->HelpRich->SetColor(0xDDDDDD);
    form->HelpRich->LoadFromRtf(HelpDocument(Wording()));

    form->StartButton = Make<TButton>(form, "StartButton", QRect(0, 105, 173, kButtonHeight));
    form->StartButton->SetCaption("Start");
    form->StartButton->SetDefault(true);
    form->StartButton->SetCancel(true);
    form->StartButton->OnClick = [form](TComponent* sender) { form->StartButtonClick(sender); };
    // The window opens with the focus on Start.
    form->StartButton->setFocus();

    form->SetClientSize(form->HelpRich->width(), form->ClientHeight());
    form->FitToControls();
    form->SetClientSize(form->ClientWidth(), form->ClientHeight() + 8);

    SetAnchors(form->HelpRich, akAll);
    form->StartButton->move((form->ClientWidth() - form->StartButton->width()) / 2, form->StartButton->y());
    SetAnchors(form->StartButton, akBottom);

    const QSize scaled = ScaledForScreen(QSize(form->ClientWidth(), form->ClientHeight()), QSize(TScreen::Width(), TScreen::Height()));
    form->SetClientSize(scaled.width(), scaled.height());
}

void TSetupSupporter::BuildTechForm()
{
    auto* form = new TTechForm(MainForm());
    techForm_ = form;
    form->SetName("TechForm");
    form->SetCaption("Technical Support");
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);

    form->TechMemo = Make<TMemo>(form, "TechMemo", QRect(8, 8, 305, 89));
    MakeReadOnly(form->TechMemo);
    form->TechMemo->SetLines(SupportText(Wording()).split("\r\n"));

    form->CloseButton = MakeCloseButton(form, 165, [this](TComponent* sender) { CloseButtonClick(sender); });

    form->FitToControls();
    SetAnchors(form->TechMemo, akAll);
    form->CloseButton->move((form->ClientWidth() - kCloseButtonWidth) / 2, form->CloseButton->y());
    SetAnchors(form->CloseButton, akBottom);
}

// True when the list names at least one card.
bool TSetupSupporter::BuildPCIForm()
{
    AddDisplayPCIItem();

    auto* form = new TPCIForm(MainForm());
    pciForm_ = form;
    form->SetName("PCIForm");
    form->SetCaption(CardName() + " Cards installed");
    form->SetFormStyle(fsStayOnTop);
    form->SetPosition(poDefaultPosOnly);
    form->Show();

    form->PCIMemo = Make<TMemo>(form, "PCIMemo", QRect(8, 8, 305, 89));
    form->PCIMemo->setFont(Font("Tahoma", 10, true));
    MakeReadOnly(form->PCIMemo);

    // Centred on the new window's outer width, which no window manager has changed yet.
    form->CloseButton = MakeCloseButton(form, (TForm::InitialWidth - kCloseButtonWidth) / 2,
                                        [this](TComponent* sender) { CloseButtonClick(sender); });

    form->FitToControls();
    SetAnchors(form->PCIMemo, akAll);
    SetAnchors(form->CloseButton, akBottom);

    BindDriver();
    const qint32 cards = NumCards();
    bool found = false;
    if (cards > 0) {
        form->PCIMemo->clear();
        for (qint32 cardIndex = 0; cardIndex < cards; ++cardIndex) {
            const QString line = OnGetCardString(this, cardIndex);
            if (line.isEmpty())
                continue;
            form->PCIMemo->appendPlainText(line);
            found = true;
        }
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
