#include "setupctrls/TRadioPanel.h"

#include "setupctrls/JumperRow.h"
#include "setupctrls/TTwoJumper.h"

#include <QChildEvent>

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

void TRadioPanel::SetInPopup()
{
    inPopup_ = true;
    OrderJumpersForKeys(this);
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

// The panel listens to the jumpers that sit on it, and only while they do. A jumper that is
// being destroyed is no jumper any more, and its connection goes with it.
void TRadioPanel::childEvent(QChildEvent* event)
{
    TCustomPanel::childEvent(event);
    auto* jumper = dynamic_cast<TTwoJumper*>(event->child());
    if (!jumper)
        return;
    if (event->added())
        connect(jumper, &TTwoJumper::Clicked, this, &TRadioPanel::JumperClicked, Qt::UniqueConnection);
    else if (event->removed())
        disconnect(jumper, &TTwoJumper::Clicked, this, &TRadioPanel::JumperClicked);
}

// A panel of a class derived from this one hears the click too, but keeps no one-of-many rule.
void TRadioPanel::JumperClicked(TTwoJumper* jumper)
{
    if (IsExactly<TRadioPanel>(this) && radioEnabled_)
        SelectJumper(jumper);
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
