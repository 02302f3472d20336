#pragma once

#include "SetupCtrls.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TForm.h"
#include "TLabel.h"
#include "TMainMenu.h"

#include <array>

// The one main window: this card's board description, its menu commands, and the jumper
// logic that keeps the base-address box and the channel list in step with their jumpers.
class TMainForm : public TForm {
public:
    explicit TMainForm(TComponent* owner);

    // Components of the description, by their names.
    TBoardImage* BoardImage1;
    TBoardHighlight* BaseHighlight;
    TBoardHighlight* ChanHighlight;
    TBoardHighlight* InHighlight;
    TBoardHighlight* OutHighlight;
    TRadioPanel* BasePanel;
    TRadioPanel* InPanel;
    TRadioPanel* OutPanel;
    TRadioPanel* ChanPanel;
    TTwoJumper* BaseJumper3;
    TTwoJumper* BaseJumper4;
    TTwoJumper* BaseJumper5;
    TTwoJumper* BaseJumper6;
    TTwoJumper* BaseJumper7;
    TTwoJumper* BaseJumper8;
    TTwoJumper* BaseJumper9;
    TLabel* BaseLabelFeedback;
    TEdit* BaseEdit;
    TComboBox* CHCombo;
    TMainMenu* MainMenu1;
    TMenuItem* Exit2;
    TMenuItem* Howtousethisprogram1;
    TMenuItem* TechnicalSupport1;

    // CHJumpers[k] is CHJumperk; filled by FormCreate.
    std::array<TTwoJumper*, 8> CHJumpers{};

    void FormCreate(TComponent* sender);
    void BaseEditChange(TComponent* sender);
    void BaseJumperClick(TComponent* sender);
    void CHComboChange(TComponent* sender);
    void CHJumperClick(TComponent* sender);
    void ChanPanelEnter(TComponent* sender);
    void Exit2Click(TComponent* sender);

private:
    std::array<TTwoJumper*, 7> BaseJumpers() const;
    void BindFields();
};
