#include "TRadioPanel.h"

#include "TTwoJumper.h"

TRadioPanel::TRadioPanel(TComponent* owner)
    : TCustomPanel(owner)
{
    resize(194, 100);
    hide();
}

void TRadioPanel::SetFinalAnchors(TAnchors anchors)
{
    finalAnchors_ = anchors;
    if (inPopup_)
        SetAnchors(this, anchors);
}

void TRadioPanel::SelectJumper(TTwoJumper* jumper)
{
    bool changed = false;
    for (QObject* child : children()) {
        auto* sister = dynamic_cast<TTwoJumper*>(child);
        if (!IsExactly<TTwoJumper>(sister))
            continue;
        const bool shouldClose = sister == jumper;
        if (sister->Closed() != shouldClose)
            changed = true;
        sister->SetClosed(shouldClose);
    }
    if (changed)
        Fire(OnRadioChange, jumper);
}

// A form designer shows the panels where they lie on the main window; the first paint
// there hides the panel so it does not cover the board.
void TRadioPanel::Paint()
{
    TCustomPanel::Paint();
    if (IsDesigning() && !designHidden_) {
        designHidden_ = true;
        hide();
    }
}
