#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TAnchors.h"
#include "platform/TCustomPanel.h"

#include <QStringList>

class TTwoJumper;

// Holds the controls for one area of the board together with the lines that explain it.
// It lies hidden on the main window until a highlight's popup takes it in. When radio-
// enabled, its jumpers form a one-of-many group.
class TRadioPanel : public TCustomPanel {
    Q_OBJECT
    Q_PROPERTY(bool RadioEnabled READ RadioEnabled WRITE SetRadioEnabled)
    Q_PROPERTY(QStringList Lines READ Lines WRITE SetLines)
    Q_PROPERTY(int MemoHeight READ MemoHeight WRITE SetMemoHeight)
    Q_PROPERTY(TAnchors FinalAnchors READ FinalAnchors WRITE SetFinalAnchors)

public:
    explicit TRadioPanel(TComponent* owner);

    bool RadioEnabled() const { return radioEnabled_; }
    void SetRadioEnabled(bool enabled) { radioEnabled_ = enabled; }

    const QStringList& Lines() const { return lines_; }
    void SetLines(const QStringList& lines) { lines_ = lines; }

    int MemoHeight() const { return memoHeight_; }
    void SetMemoHeight(int height) { memoHeight_ = height; }

    // The anchors the panel takes once it sits in a popup.
    TAnchors FinalAnchors() const { return finalAnchors_; }
    void SetFinalAnchors(TAnchors anchors);

    bool InPopup() const { return inPopup_; }
    // The popup has taken the panel in: from now on its controls are reached by the keyboard
    // there, its jumpers after the box or list they belong to.
    void SetInPopup();

    TNotifyEvent OnRadioChange;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;

    // Closes Jumper and opens every other jumper of the panel.
    void SelectJumper(TTwoJumper* jumper);

protected:
    void Paint() override;
    void childEvent(QChildEvent* event) override;

private:
    void JumperClicked(TTwoJumper* jumper);

    bool radioEnabled_ = false;
    QStringList lines_;
    int memoHeight_ = 58;
    TAnchors finalAnchors_ = akLeft | akTop;
    bool inPopup_ = false;
    bool designHidden_ = false;
};

QX_REGISTER_COMPONENT_CLASS(TRadioPanel)
