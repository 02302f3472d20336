#pragma once

#include "TGraphicControl.h"
#include "THighlightType.h"
#include "TRadioPanel.h"

#include <QImage>
#include <QPointer>
#include <vector>

class TMainMenu;

// An elliptical ring over one area of the card's photograph, in the colour of its kind.
// It lights once the mouse enters it, together with its twins: the highlights of the same
// board image with the same title and kind.
class TBoardHighlight : public TGraphicControl {
public:
    explicit TBoardHighlight(TComponent* owner);

    bool CreatePopup() const { return createPopup_; }
    void SetCreatePopup(bool createPopup) { createPopup_ = createPopup; }
    THighlightType HighlightType() const { return highlightType_; }
    void SetHighlightType(THighlightType type);
    TRadioPanel* RadioPanel() const { return radioPanel_.data(); }
    void SetRadioPanel(TRadioPanel* panel) { radioPanel_ = panel; }
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    TColor RingColor() const { return style_.ringColor; }
    bool Entered() const { return entered_; }
    bool PopupActive() const { return popupActive_; }
    TMainMenu* Menu() const { return menu_; }

    // The looks are built at the first paint; until then there is nothing to show.
    bool Prepared() const { return prepared_; }
    const QImage& Look() const;

    void CMMouseEnter(int wParam) override;

    void SetPopupActive(bool active) { ApplyPopupActive(active, true); }
    void ApplyPopupActive(bool active, bool includeTwins);

    // The highlights of the same board image with an equal title and kind, this one included,
    // in child order; none at all under any other parent.
    std::vector<TBoardHighlight*> Twins() const;

protected:
    void Paint() override;

private:
    void Prepare();
    void BuildLooks();
    bool IsTwinOf(const QObject* other) const;

    QImage idle_;
    QImage bright_;
    QImage lit_;
    THighlightStyle style_ = kHighlightStyles[htSettings];
    THighlightType highlightType_ = htSettings;
    bool entered_ = false;
    QString title_;
    TMainMenu* menu_ = nullptr;
    bool prepared_ = false;
    bool createPopup_ = true;
    QPointer<TRadioPanel> radioPanel_;
    bool popupActive_ = false;
};
