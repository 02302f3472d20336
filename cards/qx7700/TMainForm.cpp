#include "TMainForm.h"

#include "BaseAddressView.h"
#include "CardDescription.h"
#include "CardFacts.h"
#include "ChannelDigitKeys.h"
#include "ControlHint.h"
#include "DescriptionReader.h"
#include "JumperAnswers.h"
#include "JumperHints.h"
#include "JumperLogic.h"
#include "MachinePorts.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "PackedDescription.h"
#include "SettingsSheet.h"
#include "SheetPrinter.h"
#include "ShownSettings.h"
#include "TApplication.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <stdexcept>

namespace {

template <class T>
void BindField(const TComponent& form, T*& field, const char* name)
{
    field = form.Find<T>(QString::fromLatin1(name));
    if (!field)
        throw std::logic_error(std::string("The main window has no ") + name);
}

// The lines of a listing that were ignored, the first few of them, and why none of its ranges
// count, if none do; empty for a listing read whole.
QString ListingNotes(const MachinePortClaims& claims)
{
    constexpr qsizetype kShownLines = 3;
    QStringList notes = claims.warnings.first(std::min(kShownLines, claims.warnings.size()));
    if (claims.warnings.size() > kShownLines)
        notes.append(QStringLiteral("and %1 more lines ignored").arg(claims.warnings.size() - kShownLines));
    if (!claims.notice.isEmpty())
        notes.append(claims.notice);
    return notes.join(u'\n');
}

} // namespace

TMainForm::TMainForm(TComponent* owner)
    : TForm(owner)
{
    SetName("MainForm");
    // Each handler keeps its method's signature, which the event it is bound to must have.
    const auto handler = [this]<class R, class... Args>(R (TMainForm::*method)(Args...)) {
        return [this, method](Args... args) { return (this->*method)(std::forward<Args>(args)...); };
    };
    DescriptionReader reader(*this, {
        {"BaseEditChange", handler(&TMainForm::BaseEditChange)},
        {"BaseJumperClick", handler(&TMainForm::BaseJumperClick)},
        {"CHComboChange", handler(&TMainForm::CHComboChange)},
        {"CHJumperClick", handler(&TMainForm::CHJumperClick)},
        {"ChanPanelEnter", handler(&TMainForm::ChanPanelEnter)},
        {"CopySettings1Click", handler(&TMainForm::CopySettings1Click)},
        {"SaveSettingsSheet1Click", handler(&TMainForm::SaveSettingsSheet1Click)},
        {"PrintSettingsSheet1Click", handler(&TMainForm::PrintSettingsSheet1Click)},
        {"CheckOtherPorts1Click", handler(&TMainForm::CheckOtherPorts1Click)},
        {"CheckThisPorts1Click", handler(&TMainForm::CheckThisPorts1Click)},
        {"Exit2Click", handler(&TMainForm::Exit2Click)},
        {"Howtousethisprogram1Click", handler(&TMainForm::Howtousethisprogram1Click)},
        {"TechnicalSupport1Click", handler(&TMainForm::TechnicalSupport1Click)},
    });
    reader.Read(ReadPackedDescription(kCardDescriptionPath));
    BindFields();

    // Centred on the screen at its design size, for when the user restores it from maximised.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        SetLeftTop(screen->availableGeometry().center() - QPoint(OuterWidth() / 2, OuterHeight() / 2));

    FormCreate(this);

    DescribeJumpers(findChildren<TTwoJumper*>());
    ChooseChannelByDigit(*CHCombo);
    AskSheetFileName = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save Settings Sheet"), suggested, QStringLiteral("PDF files (*.pdf)"));
    };
    AskListingFileName = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Check Another Machine's Ports"), QString(),
                                            QStringLiteral("Copies of /proc/ioports (*.txt *ioports*);;All files (*)"));
    };
    CheckThisPorts1->Action()->setEnabled(false);
}

void TMainForm::BindFields()
{
    BindField(*this, BoardImage1, "BoardImage1");
    BindField(*this, BaseHighlight, "BaseHighlight");
    BindField(*this, ChanHighlight, "ChanHighlight");
    BindField(*this, InHighlight, "InHighlight");
    BindField(*this, OutHighlight, "OutHighlight");
    BindField(*this, BasePanel, "BasePanel");
    BindField(*this, InPanel, "InPanel");
    BindField(*this, OutPanel, "OutPanel");
    BindField(*this, ChanPanel, "ChanPanel");
    BindField(*this, BaseJumper3, "BaseJumper3");
    BindField(*this, BaseJumper4, "BaseJumper4");
    BindField(*this, BaseJumper5, "BaseJumper5");
    BindField(*this, BaseJumper6, "BaseJumper6");
    BindField(*this, BaseJumper7, "BaseJumper7");
    BindField(*this, BaseJumper8, "BaseJumper8");
    BindField(*this, BaseJumper9, "BaseJumper9");
    BindField(*this, BaseLabelFeedback, "BaseLabelFeedback");
    BindField(*this, BaseLabelOverlap, "BaseLabelOverlap");
    BindField(*this, ChanLabelReserved, "ChanLabelReserved");
    BindField(*this, BaseLabelPorts, "BaseLabelPorts");
    BindField(*this, BaseEdit, "BaseEdit");
    BindField(*this, CHCombo, "CHCombo");
    BindField(*this, MainMenu1, "MainMenu1");
    BindField(*this, CopySettings1, "CopySettings1");
    BindField(*this, SaveSettingsSheet1, "SaveSettingsSheet1");
    BindField(*this, PrintSettingsSheet1, "PrintSettingsSheet1");
    BindField(*this, CheckOtherPorts1, "CheckOtherPorts1");
    BindField(*this, CheckThisPorts1, "CheckThisPorts1");
    BindField(*this, Exit2, "Exit2");
    BindField(*this, Howtousethisprogram1, "Howtousethisprogram1");
    BindField(*this, TechnicalSupport1, "TechnicalSupport1");
    BindField(*this, SetSup, "SetSup");
}

// Start-up does nothing more for the supporter: it builds its windows when first idle.
// Should the supporter go first, the idle handler it leaves behind does nothing.
void TMainForm::FormCreate(TComponent*)
{
    CHJumpers.assign(std::size_t(TheCard().channelJumpers.count), nullptr);
    for (int k = 0; k < int(CHJumpers.size()); ++k)
        BindField(*this, CHJumpers[std::size_t(k)], ("CHJumper" + std::to_string(k)).c_str());
    if (!Application())
        return;
    Application()->OnIdle = [supporter = TComponentRef<TSetupSupporter>(SetSup)](TComponent* sender, bool& done) {
        if (supporter)
            supporter->AppIdle(sender, done);
    };
}

std::vector<TTwoJumper*> TMainForm::BaseJumpers() const
{
    return {BaseJumper3, BaseJumper4, BaseJumper5, BaseJumper6, BaseJumper7, BaseJumper8, BaseJumper9};
}

TForm& TMainForm::Window()
{
    return *this;
}

QString TMainForm::ShownCardName() const
{
    return SetSup->CardName();
}

QString TMainForm::TypedAddress() const
{
    return BaseEdit->Text();
}

std::vector<TTwoJumper*> TMainForm::AddressJumpers() const
{
    return BaseJumpers();
}

std::vector<TTwoJumper*> TMainForm::ChannelJumpers() const
{
    return CHJumpers;
}

TBoardImage& TMainForm::Board() const
{
    return *BoardImage1;
}

void TMainForm::TypeAddress(const QString& address)
{
    BaseEdit->SetText(address);
}

// Setting the index raises no change event, so the handler is run as the list's would be.
void TMainForm::ChooseChannel(int channel)
{
    CHCombo->SetItemIndex(channel);
    CHComboChange(CHCombo);
}

std::function<bool(QPrinter& printer)> TMainForm::PrinterQuestion() const
{
    return AskPrinter;
}

// The box's text is decoded once, into the view, which holds all the panel shows of it. A text
// that is no address is shown by the box's colour, its tool tip and the overlap line's words:
// the note and the jumpers keep showing the last address that could be decoded.
void TMainForm::BaseEditChange(TComponent*)
{
    const BaseAddressView view = ViewBaseAddress(BaseEdit->Text(), CheckedPortClaims());
    SetHint(*BaseEdit, view.boxTip);
    BaseLabelOverlap->SetCaption(view.overlap.caption);
    SetHint(*BaseLabelOverlap, view.overlap.tip);
    if (!view.decoded) {
        BaseEdit->SetParentColor(true);
        return;
    }
    BaseLabelFeedback->SetCaption(view.actual.caption);
    SetHint(*BaseLabelFeedback, view.actual.tip);
    // The file name keeps to one line, shortened in its middle; the free addresses wrap.
    const QString listing = BaseLabelPorts->fontMetrics().elidedText(view.listingLine, Qt::ElideMiddle, BaseLabelPorts->width());
    BaseLabelPorts->SetCaption(QStringList{listing, view.freeLine}.join(u'\n').trimmed());
    SetHint(*BaseLabelPorts, view.portsTip);
    const auto jumpers = BaseJumpers();
    for (std::size_t n = 0; n < jumpers.size(); ++n)
        jumpers[n]->SetClosed(view.decoded->closed[n]);
    BaseEdit->SetColor(clWindow);
}

// The box's change event then runs BaseEditChange, which brings feedback and colour along.
void TMainForm::BaseJumperClick(TComponent*)
{
    BaseJumperStates closed;
    for (const TTwoJumper* jumper : BaseJumpers())
        closed.push_back(jumper->Closed());
    BaseEdit->SetText(EncodeBaseAddress(closed));
}

void TMainForm::CHComboChange(TComponent*)
{
    const ChannelJumperArray closed = ChannelJumperStates(CHCombo->ItemIndex());
    for (std::size_t k = 0; k < CHJumpers.size(); ++k)
        CHJumpers[k]->SetClosed(closed[k]);
    QString reservation = ChannelReservation(CHCombo->ItemIndex());
    if (!reservation.isEmpty())
        reservation = reservation.front().toUpper() + reservation.sliced(1) + u'.';
    ChanLabelReserved->SetCaption(reservation);
}

// Setting the index raises no change event, so the jumpers are set here. The clicked jumper
// ends closed even when the click had just opened it.
void TMainForm::CHJumperClick(TComponent* sender)
{
    CHCombo->SetItemIndex(int(sender->Tag()));
    CHComboChange(sender);
}

// The list takes the channel that the jumpers show, so the two never disagree; with no
// single closed jumper there is nothing to show and the list stays as it is.
void TMainForm::ChanPanelEnter(TComponent*)
{
    int closedChannel = -1;
    for (std::size_t k = 0; k < CHJumpers.size(); ++k) {
        if (!CHJumpers[k]->Closed())
            continue;
        if (closedChannel != -1)
            return;
        closedChannel = int(k);
    }
    if (closedChannel != -1)
        CHCombo->SetItemIndex(closedChannel);
}

void TMainForm::CopySettings1Click(TComponent*)
{
    QGuiApplication::clipboard()->setText(SettingsText(ReadShownSettings(*this)));
}

// A box that holds no address is said before a file is asked for: nothing would be written to it.
void TMainForm::SaveSettingsSheet1Click(TComponent*)
{
    if (const QString reason = NoAddressReason(ReadShownSettings(*this)); !reason.isEmpty()) {
        MessageBox(QStringLiteral("The settings sheet is not saved, as %1.").arg(reason), Caption(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fileName = AskSheetFileName(QDir(folder).filePath(SetSup->CardName() + QStringLiteral(" settings.pdf")));
    if (fileName.isEmpty())
        return;
    if (const QString fault = SaveSettingsSheet(*this, fileName); !fault.isEmpty())
        MessageBox(QStringLiteral("The settings sheet could not be saved to %1: %2.").arg(Echoed(fileName), fault), Caption(), MB_OK | MB_ICONERROR);
}

void TMainForm::PrintSettingsSheet1Click(TComponent*)
{
    PrintShownSettingsSheet(*this);
}

// Read as --ioports reads it. A file that cannot be used leaves the ports checked as they were;
// what is wrong with one that can is said before the panel shows what it claims.
void TMainForm::CheckOtherPorts1Click(TComponent*)
{
    const QString fileName = AskListingFileName();
    if (fileName.isEmpty())
        return;
    const MachinePortClaims claims = ReadIoportsFile(fileName);
    if (const QString fault = claims.unreadable.isEmpty() ? claims.refusal : claims.unused; !fault.isEmpty()) {
        MessageBox(QStringLiteral("Another machine's ports are not checked, as %1. Give a copy of /proc/ioports of "
                                  "the card's machine, made as root.")
                       .arg(fault),
                   Caption(), MB_OK | MB_ICONERROR);
        return;
    }
    if (const QString notes = ListingNotes(claims); !notes.isEmpty())
        MessageBox(notes, Caption(), MB_OK | MB_ICONINFORMATION);
    CheckPortClaims(claims);
    CheckThisPorts1->Action()->setEnabled(true);
    BaseEditChange(this);
}

void TMainForm::CheckThisPorts1Click(TComponent*)
{
    CheckThisMachinesPorts();
    CheckThisPorts1->Action()->setEnabled(false);
    BaseEditChange(this);
}

void TMainForm::Exit2Click(TComponent*)
{
    Close();
}

// Before the supporter has built its windows there is nothing to show.
void TMainForm::Howtousethisprogram1Click(TComponent*)
{
    if (THelpForm* help = SetSup->HelpForm())
        help->Show();
}

void TMainForm::TechnicalSupport1Click(TComponent*)
{
    if (TTechForm* tech = SetSup->TechForm())
        tech->Show();
}

std::unique_ptr<CardWindow> CreateCardWindow()
{
    return std::make_unique<TMainForm>(nullptr);
}
