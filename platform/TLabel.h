#pragma once

#include "platform/ComponentClasses.h"
#include "platform/TColor.h"
#include "platform/TComponent.h"

#include <QLabel>

// alTop: the control lies along the top edge of its parent, across its whole width.
enum TAlign { alNone, alTop };

// A line of plain text. Unless transparent it fills its area in its parent's colour, which
// matters only where labels overlap; a style sheet's background does not replace that colour,
// and is not drawn over a neighbour by a transparent label either. The text is in its font
// colour, taken darker or lighter as far as it must be to read on the parent's colour.
class TLabel : public QLabel, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QRect Bounds READ geometry WRITE setGeometry)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Qt::Alignment Alignment READ alignment WRITE setAlignment)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ wordWrap WRITE setWordWrap)

public:
    explicit TLabel(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

    bool Transparent() const { return transparent_; }
    void SetTransparent(bool transparent);

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

    // An aligned label is as high as its text and keeps to its edge when the parent is
    // resized. Set it once the label is on its parent.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TColor Background() const;
    void Realign();

    TAlign align_ = alNone;
    bool transparent_ = false;
    TColor fontColor_ = clWindowText;
};

QX_REGISTER_COMPONENT_CLASS(TLabel)
