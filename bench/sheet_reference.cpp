// The bare Qt Gui program a settings sheet on the command line is measured against: it takes
// --sheet FILE and --address 2A8, and writes a one-page A4 PDF of the same content, drawn the
// plainest way with QPainter: the title and date, both jumper rows with a picture of each
// jumper, the address and channel, the note, and the card's double-size photograph with caps
// and rings drawn over it. Written whole, through QSaveFile.
#include <QBuffer>
#include <QCommandLineParser>
#include <QDate>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace {

constexpr int kDotsPerInch = 300;
constexpr qreal kMargin = 48;

// A two-pin jumper as the sheet shows it: pins, and a cap over them when fitted.
QImage JumperPicture(bool fitted, bool upright)
{
    QImage picture(upright ? QSize(144, 272) : QSize(272, 144), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF pin(48, 48);
    for (int k = 0; k < 2; ++k) {
        const QPointF at = upright ? QPointF(48, 32 + 160 * k) : QPointF(32 + 160 * k, 48);
        painter.fillRect(QRectF(at, pin), QColor(0xB0, 0x90, 0x30));
    }
    if (fitted) {
        painter.setBrush(QColor(0x20, 0x20, 0x20));
        painter.drawRoundedRect(upright ? QRectF(24, 16, 96, 240) : QRectF(16, 24, 240, 96), 12, 12);
    }
    return picture;
}

QImage Photograph()
{
    QImage photo(QStringLiteral(":/sheet/board@2x.jpg"));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < 15; ++k)
        painter.fillRect(QRectF(100 + 60 * k, 400, 40, 80), QColor(0x20, 0x20, 0x20));
    painter.setPen(QPen(QColor(0, 160, 0, 190), 8));
    for (int k = 0; k < 7; ++k)
        painter.drawEllipse(QRectF(80 + 140 * k, 300 + 80 * k, 240, 160));
    return photo;
}

qreal Text(QPainter& painter, const QString& text, qreal x, qreal y, qreal width, int points, bool bold = false)
{
    // The painter counts in points, on a device of kDotsPerInch; a font's points are the device's.
    QFont font = painter.font();
    font.setPointSizeF(points * 72.0 / kDotsPerInch);
    font.setBold(bold);
    painter.setFont(font);
    const QRectF bounds = painter.boundingRect(QRectF(x, y, width, 1e4), Qt::TextWordWrap, text);
    painter.drawText(bounds, Qt::TextWordWrap, text);
    return bounds.height();
}

QByteArray Sheet(quint32 address)
{
    QBuffer sheet;
    sheet.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sheet);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(kDotsPerInch);
    writer.setTitle(QStringLiteral("QX-7700 jumper settings"));
    QPainter painter(&writer);
    painter.scale(kDotsPerInch / 72.0, kDotsPerInch / 72.0);
    qreal y = kMargin;
    y += Text(painter, QStringLiteral("QX-7700 jumper settings"), kMargin, y, 500, 18, true);
    y += Text(painter, QDate::currentDate().toString(Qt::ISODate), kMargin, y, 500, 10) + 18;
    y += Text(painter, QStringLiteral("Base address"), kMargin, y, 120, 12, true);
    Text(painter, QStringLiteral("A/D channel"), 180, y, 120, 12, true);
    y += Text(painter, QString::number(address, 16).toUpper(), kMargin, y, 120, 11) + 6;
    Text(painter, QStringLiteral("0"), 180, y, 120, 11);
    for (int k = 0; k < 8; ++k) {
        const qreal row = y + 24 * k;
        if (k < 7) {
            const bool fitted = !(address & (1u << (k + 3)));
            painter.drawImage(QRectF(kMargin, row, 34, 18), JumperPicture(fitted, false));
            Text(painter, QStringLiteral("A%1").arg(k + 3), kMargin + 40, row, 30, 10, true);
            Text(painter, fitted ? QStringLiteral("fit a jumper cap") : QStringLiteral("leave open"), kMargin + 70, row, 80, 10);
        }
        painter.drawImage(QRectF(180, row, 18, 34), JumperPicture(k == 0, true));
        Text(painter, QStringLiteral("CH%1").arg(k), 204, row, 30, 10, true);
        Text(painter, k == 0 ? QStringLiteral("fit a jumper cap") : QStringLiteral("leave open"), 234, row, 80, 10);
    }
    y += 8 * 24 + 12;
    y += Text(painter, QStringLiteral("Checked against the ports commonly in use and those claimed in this machine's /proc/ioports."),
              kMargin, y, 500, 10) + 12;
    const QImage photo = Photograph();
    painter.drawImage(QRectF(kMargin, y, 300, 325), photo);
    Text(painter, QStringLiteral("The photograph shows the jumper caps where these settings fit them, not as the card was delivered."),
         kMargin, y + 330, 300, 9);
    painter.end();
    return sheet.data();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption sheet(QStringLiteral("sheet"), QStringLiteral("The PDF to write."), QStringLiteral("file"));
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("The card's base address."), QStringLiteral("hex"));
    parser.addOption(sheet);
    parser.addOption(address);
    parser.process(application);
    bool isNumber = false;
    const quint32 base = parser.value(address).toUInt(&isNumber, 16);
    if (!isNumber)
        return 2;
    QSaveFile file(parser.value(sheet));
    if (!file.open(QIODevice::WriteOnly) || file.write(Sheet(base)) < 0 || !file.commit())
        return 1;
    return 0;
}
