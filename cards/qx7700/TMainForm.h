#pragma once

#include "CardWindow.h"
#include "SetupCtrls.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"

#include <functional>
#include <vector>

class QPrinter;

// The one main window: this card's board description, its menu commands, and the jumper
// logic that keeps the base-address box and the channel list in step with their jumpers.
class TMainForm : public TForm, public CardWindow {
public:
    explicit TMainForm(TComponent* owner);

    // Components of the description, by their names.
    TBoardImage* BoardImage1 = nullptr;
    TBoardHighlight* BaseHighlight = nullptr;
    TBoardHighlight* ChanHighlight = nullptr;
    TBoardHighlight* InHighlight = nullptr;
    TBoardHighlight* OutHighlight = nullptr;
    TRadioPanel* BasePanel = nullptr;
    TRadioPanel* InPanel = nullptr;
    TRadioPanel* OutPanel = nullptr;
    TRadioPanel* ChanPanel = nullptr;
    TTwoJumper* BaseJumper3 = nullptr;
    TTwoJumper* BaseJumper4 = nullptr;
    TTwoJumper* BaseJumper5 = nullptr;
    TTwoJumper* BaseJumper6 = nullptr;
    TTwoJumper* BaseJumper7 = nullptr;
    TTwoJumper* BaseJumper8 = nullptr;
    TTwoJumper* BaseJumper9 = nullptr;
    TLabel* BaseLabelFeedback = nullptr;
    TLabel* BaseLabelOverlap = nullptr;
    TLabel* ChanLabelReserved = nullptr;
    TLabel* BaseLabelPorts = nullptr;
    TEdit* BaseEdit = nullptr;
    TComboBox* CHCombo = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* CopySettings1 = nullptr;
    TMenuItem* SaveSettingsSheet1 = nullptr;
    TMenuItem* PrintSettingsSheet1 = nullptr;
    TMenuItem* CheckOtherPorts1 = nullptr;
    TMenuItem* CheckThisPorts1 = nullptr;
    TMenuItem* Exit2 = nullptr;
    TMenuItem* Howtousethisprogram1 = nullptr;
    TMenuItem* TechnicalSupport1 = nullptr;
    TSetupSupporter* SetSup = nullptr;

    // CHJumpers[k] is CHJumperk; filled by FormCreate.
    std::vector<TTwoJumper*> CHJumpers;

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
    void BaseEditChange(TComponent* sender);
    void BaseJumperClick(TComponent* sender);
    void CHComboChange(TComponent* sender);
    void CHJumperClick(TComponent* sender);
    void ChanPanelEnter(TComponent* sender);
    void CopySettings1Click(TComponent* sender);
    void SaveSettingsSheet1Click(TComponent* sender);
    void PrintSettingsSheet1Click(TComponent* sender);
    void CheckOtherPorts1Click(TComponent* sender);
    void CheckThisPorts1Click(TComponent* sender);
    void Exit2Click(TComponent* sender);
    void Howtousethisprogram1Click(TComponent* sender);
    void TechnicalSupport1Click(TComponent* sender);

    // BaseJumper3 to BaseJumper9, A3 first.
    std::vector<TTwoJumper*> BaseJumpers() const;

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
    void BindFields();
};
