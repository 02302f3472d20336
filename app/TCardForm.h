#pragma once

#include "platform/TForm.h"
#include "window/AddressRow.h"
#include "window/CardWindow.h"
#include "window/OneOfRow.h"

#include <functional>
#include <vector>

class QPrinter;
class TMenuItem;
class TSetupSupporter;
struct CardFacts;

// A card's main window, whatever the card: the menu commands every card's program has, and the
// rows that keep the base-address box and each one-of list in step with their jumpers. The
// card's own window class, written from its description as the program is built, derives from
// it, reads the description into it and gives it the rows' parts (Start).
class TCardForm : public TForm, public CardWindow {
public:
    // What of the description the generic window works with, once it is read.
    struct Parts {
        AddressRow::Parts address;
        std::vector<OneOfRow::Parts> oneOfRows; // in the order of the facts' rows
        TBoardImage* board = nullptr;
        TSetupSupporter* supporter = nullptr;
        TMenuItem* checkThisPorts = nullptr; // File > Check This Machine's Ports
    };

    // Asks where to save the settings sheet, suggesting a file name; an empty answer cancels.
    // Tests answer without a dialog.
    std::function<QString(const QString& suggested)> AskSheetFileName;
    // Asks for another machine's copy of /proc/ioports; an empty answer cancels. Tests answer
    // without a dialog.
    std::function<QString()> AskListingFileName;
    // Lets the person choose the printer and its settings for the sheet; false cancels.
    // Empty, Qt's print dialog asks; tests answer without one.
    std::function<bool(QPrinter& printer)> AskPrinter;

    void FormCreate(TComponent* sender);
    void CopySettings1Click(TComponent* sender);
    void SaveSettingsSheet1Click(TComponent* sender);
    void PrintSettingsSheet1Click(TComponent* sender);
    void CheckOtherPorts1Click(TComponent* sender);
    void CheckThisPorts1Click(TComponent* sender);
    void Exit2Click(TComponent* sender);
    void Howtousethisprogram1Click(TComponent* sender);
    void TechnicalSupport1Click(TComponent* sender);

    TForm& Window() override;
    const CardFacts& Facts() const override;
    QString ShownCardName() const override;
    QString TypedAddress() const override;
    std::vector<TTwoJumper*> AddressJumpers() const override;
    std::vector<TTwoJumper*> OneOfJumpers(std::size_t row) const override;
    TBoardImage& Board() const override;
    void TypeAddress(const QString& address) override;
    void ChooseEntry(std::size_t row, int number) override;
    std::function<bool(QPrinter& printer)> PrinterQuestion() const override;

protected:
    // The rows exist from here on, for the handler table the description is read with.
    TCardForm(TComponent* owner, const CardFacts& facts);
    // Binds the rows' parts once the description is read, and runs FormCreate.
    void Start(Parts parts);

    AddressRow addressRow_;
    std::vector<OneOfRow> oneOfRows_;

private:
    const CardFacts& facts_;
    Parts parts_;
};
