#pragma once

#include "platform/ComponentClasses.h"
#include "platform/Events.h"
#include "platform/FontChangeWhenShown.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"

#include <QLineEdit>

// A one-line text box. OnChange follows every change of the text, typed or set by a
// handler; setting the text it already has is no change.
class TEdit : public FontChangeWhenShown<QLineEdit>, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(QString Text READ Text WRITE SetText)

public:
    explicit TEdit(TComponent* owner);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

    TNotifyEvent OnChange;
    TEventSlot EventByName(QStringView name) override;

    // With ParentColor on, the box shows its parent's colour; setting a colour ends that.
    TColor Color() const;
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool parentColor);

private:
    void ApplyColor();

    TColor color_ = clWindow;
    bool parentColor_ = false;
};

QX_REGISTER_COMPONENT_CLASS(TEdit)
