#include "app/TCardForm.h"

#include "jumpers/CardFacts.h"
#include "jumpers/MessageText.h"
#include "platform/MessageBox.h"
#include "platform/TApplication.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TMenuItem.h"
#include "ports/MachinePorts.h"
#include "setupctrls/SetupCtrls.h"
#include "sheet/SettingsSheet.h"
#include "sheet/SheetPrinter.h"
#include "window/EntryDigitKeys.h"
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

TCardForm::TCardForm(TComponent* owner, const CardFacts& facts)
    : TForm(owner)
    , addressRow_(facts)
    , facts_(facts)
{
    SetName("MainForm");
    for (const OneOfFacts& row : facts.oneOfRows)
        oneOfRows_.emplace_back(row);
}

void TCardForm::Start(Parts parts)
{
    parts_ = std::move(parts);
    addressRow_.Bind(parts_.address);
    for (std::size_t k = 0; k < oneOfRows_.size(); ++k)
        oneOfRows_[k].Bind(parts_.oneOfRows[k]);

    // Centred on the screen at its design size, for when the user restores it from maximised.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        SetLeftTop(screen->availableGeometry().center() - QPoint(OuterWidth() / 2, OuterHeight() / 2));

    FormCreate(this);

    DescribeJumpers(findChildren<TTwoJumper*>());
    for (std::size_t k = 0; k < oneOfRows_.size(); ++k)
        ChooseEntryByDigit(*parts_.oneOfRows[k].list, facts_.oneOfRows[k].jumpers.firstNumber);
    AskSheetFileName = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Save Settings Sheet"), suggested, QStringLiteral("PDF files (*.pdf)"));
    };
    AskListingFileName = [this] {
        return QFileDialog::getOpenFileName(this, QStringLiteral("Check Another Machine's Ports"), QString(),
                                            QStringLiteral("Copies of /proc/ioports (*.txt *ioports*);;All files (*)"));
    };
    parts_.checkThisPorts->Action()->setEnabled(false);
}

// Start-up does nothing more for the supporter: it builds its windows when first idle.
// Should the supporter go first, the idle handler it leaves behind does nothing.
void TCardForm::FormCreate(TComponent*)
{
    if (!Application())
        return;
    Application()->OnIdle = [supporter = TComponentRef<TSetupSupporter>(parts_.supporter)](TComponent* sender, bool& done) {
        if (supporter)
            supporter->AppIdle(sender, done);
    };
}

TForm& TCardForm::Window()
{
    return *this;
}

const CardFacts& TCardForm::Facts() const
{
    return facts_;
}

QString TCardForm::ShownCardName() const
{
    return parts_.supporter->CardName();
}

QString TCardForm::TypedAddress() const
{
    return parts_.address.box->Text();
}

std::vector<TTwoJumper*> TCardForm::AddressJumpers() const
{
    return addressRow_.Jumpers();
}

std::vector<TTwoJumper*> TCardForm::OneOfJumpers(std::size_t row) const
{
    return oneOfRows_.at(row).Jumpers();
}

TBoardImage& TCardForm::Board() const
{
    return *parts_.board;
}

void TCardForm::TypeAddress(const QString& address)
{
    parts_.address.box->SetText(address);
}

// Setting the index raises no change event, so the handler is run as the list's would be.
void TCardForm::ChooseEntry(std::size_t row, int number)
{
    parts_.oneOfRows.at(row).list->SetItemIndex(number - facts_.oneOfRows.at(row).jumpers.firstNumber);
    oneOfRows_[row].ListChanged();
}

std::function<bool(QPrinter& printer)> TCardForm::PrinterQuestion() const
{
    return AskPrinter;
}

void TCardForm::CopySettings1Click(TComponent*)
{
    QGuiApplication::clipboard()->setText(SettingsText(ReadShownSettings(*this)));
}

// A box that holds no address is said before a file is asked for: nothing would be written to it.
void TCardForm::SaveSettingsSheet1Click(TComponent*)
{
    if (const QString reason = NoAddressReason(ReadShownSettings(*this)); !reason.isEmpty()) {
        MessageBox(QStringLiteral("The settings sheet is not saved, as %1.").arg(reason), Caption(), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString fileName = AskSheetFileName(QDir(folder).filePath(ShownCardName() + QStringLiteral(" settings.pdf")));
    if (fileName.isEmpty())
        return;
    if (const QString fault = SaveSettingsSheet(*this, fileName); !fault.isEmpty())
        MessageBox(QStringLiteral("The settings sheet could not be saved to %1: %2.").arg(Echoed(fileName), fault), Caption(), MB_OK | MB_ICONERROR);
}

void TCardForm::PrintSettingsSheet1Click(TComponent*)
{
    PrintShownSettingsSheet(*this);
}

// Read as --ioports reads it. A file that cannot be used leaves the ports checked as they were;
// what is wrong with one that can is said before the panel shows what it claims.
void TCardForm::CheckOtherPorts1Click(TComponent*)
{
    const QString fileName = AskListingFileName();
    if (fileName.isEmpty())
        return;
    const MachinePortClaims claims = ReadIoportsFile(facts_, fileName);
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
    parts_.checkThisPorts->Action()->setEnabled(true);
    addressRow_.BoxChanged();
}

void TCardForm::CheckThisPorts1Click(TComponent*)
{
    CheckThisMachinesPorts();
    parts_.checkThisPorts->Action()->setEnabled(false);
    addressRow_.BoxChanged();
}

void TCardForm::Exit2Click(TComponent*)
{
    Close();
}

// Before the supporter has built its windows there is nothing to show.
void TCardForm::Howtousethisprogram1Click(TComponent*)
{
    if (THelpForm* help = parts_.supporter->HelpForm())
        help->Show();
}

void TCardForm::TechnicalSupport1Click(TComponent*)
{
    if (TTechForm* tech = parts_.supporter->TechForm())
        tech->Show();
}
