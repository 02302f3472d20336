#pragma once

#include "cards/qx7700/TMainFormFields.h"
#include "platform/TComboBox.h"
#include "platform/TEdit.h"
#include "platform/TForm.h"
#include "platform/TLabel.h"
#include "platform/TMainMenu.h"
#include "setupctrls/SetupCtrls.h"
#include "window/AddressRow.h"
#include "window/CardWindow.h"
#include "window/OneOfRow.h"

#include <functional>
#include <vector>

class QPrinter;

#include <QHash>

// The one main window: this card's board description, its menu commands, and the rows that
// keep the base-address box and the channel list in step with their jumpers. The description
// gives its fields, its rows' parts and its handler table (TMainFormFields.h).
class TMainForm : public TForm, public CardWindow, public TMainFormFields {
public:
    explicit TMainForm(TComponent* owner);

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
    QString ShownCardName() const override;
    QString TypedAddress() const override;
    std::vector<TTwoJumper*> AddressJumpers() const override;
    std::vector<TTwoJumper*> ChannelJumpers() const override;
    TBoardImage& Board() const override;
    void TypeAddress(const QString& address) override;
    void ChooseChannel(int channel) override;
    std::function<bool(QPrinter& printer)> PrinterQuestion() const override;

private:
    QHash<QString, TEventHandler> DescribedHandlers();
    void BindRows();

    AddressRow addressRow_;
    OneOfRow channelRow_;
};
