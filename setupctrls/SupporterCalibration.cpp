#include "platform/MessageBox.h"
#include "setupctrls/TSetupSupporter.h"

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
