#include "setupctrls/THelpForm.h"

#include "platform/TAnchors.h"
#include "platform/TScreen.h"
#include "setupctrls/SupportWindowParts.h"
#include "setupctrls/TBoardImage.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

using namespace SupportWindow;

namespace {

constexpr int kTextWidth = 305;
constexpr int kTextTop = 24;
constexpr int kTextHeight = 73;
constexpr int kStartButtonWidth = 173;
// Below the Start button, after the window has been fitted to its controls.
constexpr int kBottomMargin = 8;
constexpr TColor kTextBackground = 0xDDDDDD;

} // namespace

THelpForm::THelpForm(TForm* mainForm, const QByteArray& helpDocument)
    : TForm(mainForm)
{
    SetName("HelpForm");
    SetCaption("Instructions for Settings utility");
    SetFormStyle(fsStayOnTop);
    SetPosition(poMainFormCenter);
    AddHelpLabel();
    AddHelpRich(helpDocument);
    AddStartButton();
    FitAndAnchor();
    const QSize scaled = ScaledForScreen(QSize(ClientWidth(), ClientHeight()), QSize(TScreen::Width(), TScreen::Height()));
    SetClientSize(scaled.width(), scaled.height());
}

void THelpForm::AddHelpLabel()
{
    helpLabel_ = new TLabel(this);
    helpLabel_->SetName("HelpLabel");
    helpLabel_->setFont(Font("Verdana", 12, true));
    SetParentControl(helpLabel_, this);
    helpLabel_->SetAlign(alTop);
    helpLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    helpLabel_->SetCaption("How to use this program");
}

void THelpForm::AddHelpRich(const QByteArray& helpDocument)
{
    helpRich_ = Make<TRichEdit>(this, "HelpRich", QRect(0, kTextTop, kTextWidth, kTextHeight));
    helpRich_->SetReadOnly(true);
    helpRich_->SetScrollBars(ssVertical);
    helpRich_->SetColor(kTextBackground);
    helpRich_->LoadFromRtf(helpDocument);
}

// Start is both the default and the cancel button: Enter and Esc both start.
void THelpForm::AddStartButton()
{
    startButton_ = Make<TButton>(this, "StartButton", QRect(0, kButtonTop, kStartButtonWidth, kButtonHeight));
    startButton_->SetCaption("Start");
    startButton_->SetDefault(true);
    startButton_->SetCancel(true);
    startButton_->OnClick = [this](TComponent* sender) { StartButtonClick(sender); };
    // The window opens with the focus on Start.
    startButton_->setFocus();
}

// The text decides the width; on resizing the text grows and Start keeps its distance from
// the bottom and its centre's relative place.
void THelpForm::FitAndAnchor()
{
    SetClientSize(helpRich_->width(), ClientHeight());
    FitToControls();
    SetClientSize(ClientWidth(), ClientHeight() + kBottomMargin);
    SetAnchors(helpRich_, akAll);
    startButton_->move((ClientWidth() - startButton_->width()) / 2, startButton_->y());
    SetAnchors(startButton_, akBottom);
}

// The window's owner is the main window; the first board image among its controls opens
// its first highlight, and that highlight's popup stays open.
void THelpForm::StartButtonClick(TComponent*)
{
    hide();
    auto* mainForm = dynamic_cast<TForm*>(Owner());
    if (!mainForm)
        return;
    for (QObject* child : mainForm->ClientArea()->children()) {
        if (auto* image = dynamic_cast<TBoardImage*>(child)) {
            QEvent open(WM_OPENFIRSTHIGHLIGHT);
            QCoreApplication::sendEvent(image, &open);
            return;
        }
    }
}

QSize ScaledForScreen(QSize client, QSize screen)
{
    const double factor = std::max(1.0, std::min(screen.height() / 450.0, screen.width() / 800.0));
    return QSize(int(std::nearbyint(client.width() * factor)), int(std::nearbyint(client.height() * factor)));
}
