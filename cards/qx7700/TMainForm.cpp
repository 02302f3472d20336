#include "cards/qx7700/TMainForm.h"

#include "cards/qx7700/CardDescription.h"
#include "description/DescriptionReader.h"
#include "description/PackedDescription.h"
#include "jumpers/MessageText.h"
#include "platform/MessageBox.h"
#include "platform/TApplication.h"
#include "ports/MachinePorts.h"
#include "sheet/SettingsSheet.h"
#include "sheet/SheetPrinter.h"
#include "window/ChannelDigitKeys.h"
#include "window/JumperHints.h"
#include "window/ShownSettings.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

namespace {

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
    DescriptionReader reader(*this, DescribedHandlers());
    reader.Read(ReadPackedDescription(kCardDescriptionPath));
    BindFields(*this);
    BindRows();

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

// Start-up does nothing more for the supporter: it builds its windows when first idle.
// Should the supporter go first, the idle handler it leaves behind does nothing.
void TMainForm::FormCreate(TComponent*)
{
    if (!Application())
        return;
    Application()->OnIdle = [supporter = TComponentRef<TSetupSupporter>(SetSup)](TComponent* sender, bool& done) {
        if (supporter)
            supporter->AppIdle(sender, done);
    };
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
    return addressRow_.Jumpers();
}

std::vector<TTwoJumper*> TMainForm::ChannelJumpers() const
{
    return channelRow_.Jumpers();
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
    channelRow_.ListChanged();
}

std::function<bool(QPrinter& printer)> TMainForm::PrinterQuestion() const
{
    return AskPrinter;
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
    const MachinePortClaims claims = ReadIoportsFile(TheCard(), fileName);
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
    addressRow_.BoxChanged();
}

void TMainForm::CheckThisPorts1Click(TComponent*)
{
    CheckThisMachinesPorts();
    CheckThisPorts1->Action()->setEnabled(false);
    addressRow_.BoxChanged();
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
