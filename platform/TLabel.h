#pragma once

#include "ComponentClasses.h"
#include "TComponent.h"

#include <QLabel>

// A line of static text. Unless transparent it fills its area in its parent's colour,
// which matters only where labels overlap.
class TLabel : public QLabel, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)

public:
    explicit TLabel(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }

    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool transparent) { setAutoFillBackground(!transparent); }
};

QX_REGISTER_COMPONENT_CLASS(TLabel)
