#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TForm.h"
#include "platform/TGraphicControl.h"
#include "platform/TMainMenu.h"
#include "setupctrls/THighlightType.h"
#include "setupctrls/TPopupForm.h"
#include "setupctrls/TRadioPanel.h"

#include <QImage>
#include <QPointer>
#include <vector>

// An elliptical ring over one area of the card's photograph, in the colour of its kind.
// Entering it opens its popup with its radio panel; clicking it, or moving into the popup,
// pins the popup open. Its twins (the highlights of the same board image with the same
// title and kind) light together, share one popup and one item in the kind menu.
//
// The ring only lights, relays to its twins and tells the group's popup what the pointer did;
// the popup decides when it shows, pins and closes (TPopupForm) and says so.
class TBoardHighlight : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(bool CreatePopup READ CreatePopup WRITE SetCreatePopup)
    Q_PROPERTY(THighlightType HighlightType READ HighlightType WRITE SetHighlightType)
    Q_PROPERTY(TRadioPanel* RadioPanel READ RadioPanel WRITE SetRadioPanel)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)

public:
    explicit TBoardHighlight(TComponent* owner);
    ~TBoardHighlight() override;

    bool CreatePopup() const { return createPopup_; }
    void SetCreatePopup(bool createPopup) { createPopup_ = createPopup; }
    THighlightType HighlightType() const { return highlightType_; }
    void SetHighlightType(THighlightType type);
    TRadioPanel* RadioPanel() const { return radioPanel_.data(); }
    // A panel already linked to a highlight outside this one's group is refused.
    void SetRadioPanel(TRadioPanel* panel);
    void AssignRadioPanel(TRadioPanel* panel);
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);

    // The title without ampersands: the popup's caption.
    const QString& PopupCaption() const { return popupCaption_; }
    // The title reduced to an identifier: the stem of the menu item's name.
    const QString& MenuName() const { return menuName_; }

    TColor RingColor() const { return style_.ringColor; }
    bool Entered() const { return entered_; }
    // The group's popup is open and pinned, on arrival or for good.
    bool Pinned() const;
    bool PopupActive() const { return popupActive_; }
    TMainMenu* Menu() const { return menu_; }
    // The popup this highlight made; a twin's group may have it from another twin.
    TPopupForm* Popup() const { return popup_; }

    // The looks are built just before the first paint; until then there is nothing to show.
    bool Prepared() const { return prepared_; }
    const QImage& Look() const;

    void CMMouseEnter(int wParam) override;
    void CMMouseLeave(int wParam) override;
    void Click() override;

    // Pins the group's popup for good and gives it the focus.
    void PinPopup();
    // Lights the group and opens its popup pinned: a click, the menu item, Start, a screen
    // reader's press.
    void OpenPinned();
    // The pointer left the ring for its popup and is still on its way there.
    bool FollowingToPopup() const;
    void SetPopupActive(bool active) { ApplyPopupActive(active, true); }
    void ApplyPopupActive(bool active, bool includeTwins);

    void ShowPopup();
    void PopupClosed();
    void EndHover();
    void PreviousButtonClick(TComponent* sender);
    void NextButtonClick(TComponent* sender);
    void DoneButtonClick(TComponent* sender);
    // Opens and pins the popup, or closes it when Sender is the item and bears a check mark.
    void MenuItemClick(TComponent* sender);

    void AddMenuItems();
    void CheckMenuItem(bool checked);

    // The highlights of the same board image with an equal title and kind, this one included,
    // in child order; none at all under any other parent.
    std::vector<TBoardHighlight*> Twins() const;

protected:
    void BeforeFirstPaint() override;
    void Paint() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Prepare();
    void BuildLooks();
    void BuildActiveLooks() const;
    bool IsTwinOf(const QObject* other) const;
    bool OnBoardImage() const;
    TMenuItem* OwnMenuItem() const;
    void StepThroughKindMenu(int step);
    TPopupForm* GroupPopup() const;
    TPopupForm* MakePopup();
    QPoint PopupPlace() const;
    QPoint CentreOfRingLeft() const;
    bool GroupRingUnder(QPoint cursor) const;

    QImage idle_;
    // The lit and bright looks are made after the first frame, or when first shown if that
    // comes sooner, from what lay under the highlight when the idle look was made.
    mutable QImage under_;
    mutable QImage bright_;
    mutable QImage lit_;
    THighlightStyle style_ = kHighlightStyles[htSettings];
    THighlightType highlightType_ = htSettings;
    bool entered_ = false;
    TComponentRef<TPopupForm> popup_;
    QString title_;
    QString popupCaption_;
    QString menuName_;
    TComponentRef<TMainMenu> menu_;
    bool prepared_ = false;
    bool createPopup_ = true;
    QPointer<TRadioPanel> radioPanel_;
    bool popupActive_ = false;
};

QX_REGISTER_COMPONENT_CLASS(TBoardHighlight)
