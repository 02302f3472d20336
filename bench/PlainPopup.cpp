#include "bench/PlainPopup.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

namespace {

// A jumper cap over two pins, fitted or open, drawn straight onto the widget.
class PlainJumper : public QWidget {
public:
    PlainJumper(QWidget* parent, bool fitted)
        : QWidget(parent)
        , fitted_(fitted)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setPen(Qt::black);
        painter.setBrush(fitted_ ? QColor(Qt::black) : QColor(Qt::gray));
        if (fitted_)
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        else
            painter.drawRoundedRect(rect().adjusted(1, 1, -2, -2), height() / 4.0, height() / 4.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(Qt::yellow));
        const int r = 3;
        painter.drawEllipse(QPoint(11, height() / 2), r, r);
        painter.drawEllipse(QPoint(width() - 11, height() / 2), r, r);
    }

private:
    bool fitted_;
};

} // namespace

QWidget* MakePlainPopup(QWidget* parent, const QStringList& lines)
{
    auto* window = new QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint);
    window->setWindowTitle(QStringLiteral("Base Address"));
    window->resize(190, 262);
    window->setMinimumSize(190, 262);

    auto* panel = new QWidget(window);
    panel->setGeometry(0, 0, 185, 153);
    panel->setAutoFillBackground(true);
    for (int i = 0; i < 7; ++i) {
        (new PlainJumper(panel, i < 5))->setGeometry(120, 8 + 20 * i, 34, 18);
        auto* label = new QLabel(QStringLiteral("A%1").arg(3 + i), panel);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setGeometry(48, 9 + 20 * i, 65, 17);
    }
    (new QLabel(panel))->setGeometry(16, 80, 65, 17);
    auto* address = new QLineEdit(QStringLiteral("300"), panel);
    address->setGeometry(20, 55, 57, 21);
    address->setFocus();

    auto* text = new QPlainTextEdit(window);
    text->setGeometry(6, 154, 178, 58);
    text->setReadOnly(true);
    text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text->setPlainText(lines.join(u'\n'));

    const char* captions[] = {"Previous", "Next", "Done"};
    for (int i = 0; i < 3; ++i)
        (new QPushButton(QString::fromLatin1(captions[i]), window))->setGeometry(6 + 60 * i, 218, 58, 25);
    (new QStatusBar(window))->setGeometry(0, 243, 190, 19);
    return window;
}
