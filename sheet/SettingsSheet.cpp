#include "sheet/SettingsSheet.h"

#include "answers/JumperAnswers.h"
#include "jumpers/CardFacts.h"
#include "platform/TForm.h"
#include "setupctrls/TTwoJumper.h"
#include "sheet/SheetPhotograph.h"
#include "sheet/WholeFile.h"
#include "window/CardWindow.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The page is laid out in points (1/72 inch); the two columns fill A4's width, 595, between
// the margins, and fit Letter's, 612. The photograph takes what the page leaves below them.
constexpr int kDotsPerInch = 300;
constexpr qreal kMargin = 48;
constexpr qreal kColumnWidth = 240;
constexpr qreal kColumnGap = 19;
constexpr qreal kRightColumn = kMargin + kColumnWidth + kColumnGap;
constexpr qreal kColumnsRight = kRightColumn + kColumnWidth;
constexpr qreal kRowHeight = 30;
// A jumper picture's pixels become points at this scale: 34 by 18 pixels, 27 by 14 points.
constexpr qreal kJumperScale = 0.8;
// Pictures are enlarged in whole pixels before they go on the page, so the reader keeps them sharp.
constexpr int kPixelRepeat = 8;
constexpr qreal kBoardSide = 360;
// A page turned landscape has the room beside the columns that it lacks below them.
constexpr qreal kBoardBesideWidth = 150;
constexpr qreal kBoardNoteSize = 9;
constexpr qreal kBoardNoteHeight = 4 + 3 * kBoardNoteSize; // two lines
const QString kBoardNote = QStringLiteral("The photograph shows the jumper caps where these settings fit them, not as the "
                                          "card was delivered.");

QImage Render(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice& device, const QFont& font)
        : painter_(&device)
        , unit_(device.logicalDpiX() / 72.0)
        , font_(font)
    {
        // Any spacing between letters turns ligatures off, so "fit" stays three letters that a
        // reader can find and copy; this much is far below what shows.
        font_.setLetterSpacing(QFont::AbsoluteSpacing, 0.05);
    }

    bool IsActive() const { return painter_.isActive(); }

    // Draws text, wrapped to width, with its top at y; returns the height it took.
    qreal Text(const QString& text, qreal x, qreal y, qreal width, qreal pointSize, bool bold = false)
    {
        QFont font = font_;
        font.setPointSizeF(pointSize);
        font.setBold(bold);
        painter_.setFont(font);
        const QRectF area = Scaled(QRectF(x, y, width, 1000));
        const QRectF used = painter_.boundingRect(area, Qt::TextWordWrap, text);
        painter_.drawText(area, Qt::TextWordWrap, text);
        return used.height() / unit_;
    }

    void Picture(const QImage& image, const QRectF& place)
    {
        const QImage enlarged = image.scaled(image.size() * kPixelRepeat, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        painter_.drawImage(Scaled(place), enlarged);
    }

    void Photograph(const QImage& image, const QRectF& place)
    {
        painter_.setRenderHint(QPainter::SmoothPixmapTransform);
        painter_.drawImage(Scaled(place), image);
    }

private:
    QRectF Scaled(const QRectF& points) const
    {
        return {points.x() * unit_, points.y() * unit_, points.width() * unit_, points.height() * unit_};
    }

    QPainter painter_;
    qreal unit_; // device pixels a point
    QFont font_;
};

// One jumper a row: its name, its picture and what to do with it. Returns the rows' height.
qreal JumperRows(SheetPainter& sheet, qreal x, qreal y, const JumperRow& row, const std::vector<bool>& closed,
                 const std::vector<QImage>& pictures)
{
    for (std::size_t i = 0; i < closed.size(); ++i) {
        const qreal top = y + qreal(i) * kRowHeight;
        const QImage& picture = pictures[i];
        const QSizeF size = QSizeF(picture.size()) * kJumperScale;
        const qreal middle = top + kRowHeight / 2;
        sheet.Text(JumperName(row, int(i)), x, middle - 7, 34, 10, true);
        sheet.Picture(picture, QRectF(QPointF(x + 36, middle - size.height() / 2), size));
        sheet.Text(JumperInstruction(closed[i]), x + 72, middle - 7, kColumnWidth - 72, 10);
    }
    return qreal(closed.size()) * kRowHeight;
}

// The photograph as large as area allows, up to kBoardSide, centred across it from its top, and
// its note below it.
void BoardWithNote(SheetPainter& sheet, const QImage& board, const QRectF& area)
{
    const qreal side = std::clamp(std::min(area.width(), area.height() - kBoardNoteHeight), 0.0, kBoardSide);
    const QSizeF size = QSizeF(board.size()).scaled(side, side, Qt::KeepAspectRatio);
    const QRectF place(QPointF(area.center().x() - size.width() / 2, area.top()), size);
    sheet.Photograph(board, place);
    sheet.Text(kBoardNote, place.left(), place.bottom() + 4, place.width(), kBoardNoteSize);
}

void AddFitted(QHash<QString, bool>& fitted, const JumperRow& row, const std::vector<bool>& closed)
{
    for (std::size_t i = 0; i < closed.size(); ++i)
        fitted.insert(JumperName(row, int(i)), closed[i]);
}

} // namespace

SheetPictures RenderSheetPictures(CardWindow& window, const ShownSettings& settings)
{
    QHash<QString, bool> fitted;
    AddFitted(fitted, settings.card->baseJumpers, settings.baseJumpers);
    for (std::size_t row = 0; row < settings.oneOfJumpers.size(); ++row)
        AddFitted(fitted, settings.card->oneOfRows[row].jumpers, settings.oneOfJumpers[row]);
    SheetPictures pictures;
    pictures.board = DrawSheetPhotograph(window.Board(), fitted);
    for (TTwoJumper* jumper : window.AddressJumpers())
        pictures.baseJumpers.push_back(Render(*jumper));
    for (std::size_t row = 0; row < settings.oneOfJumpers.size(); ++row) {
        std::vector<QImage>& rowPictures = pictures.oneOfJumpers.emplace_back();
        for (TTwoJumper* jumper : window.OneOfJumpers(row))
            rowPictures.push_back(Render(*jumper));
    }
    return pictures;
}

bool DrawSettingsSheet(QPagedPaintDevice& device, const ShownSettings& settings, const SheetPictures& pictures, const QFont& font,
                       QDate date)
{
    const QSizeF page = device.pageLayout().fullRectPoints().size();
    SheetPainter sheet(device, font);
    if (!sheet.IsActive())
        return false;

    qreal lineWidth = page.width() - 2 * kMargin;
    qreal y = kMargin;
    y += sheet.Text(SettingsTitle(settings), kMargin, y, lineWidth, 18, true);
    y += sheet.Text(date.toString(Qt::ISODate), kMargin, y, lineWidth, 10) + 18;

    const qreal besideLeft = kColumnsRight + kColumnGap;
    const bool boardBeside = page.width() - kMargin - besideLeft >= kBoardBesideWidth;
    if (boardBeside && !pictures.board.isNull()) {
        BoardWithNote(sheet, pictures.board, QRectF(besideLeft, y, page.width() - kMargin - besideLeft, page.height() - kMargin - y));
        lineWidth = kColumnsRight - kMargin;
    }

    // The address in the left column, the one-of rows one below the other in the right.
    qreal left = y + sheet.Text(QStringLiteral("Base address"), kMargin, y, kColumnWidth, 12, true);
    left += sheet.Text(BaseAddressText(settings), kMargin, left, kColumnWidth, 11) + 6;
    left += JumperRows(sheet, kMargin, left, settings.card->baseJumpers, settings.baseJumpers, pictures.baseJumpers);
    qreal right = y;
    for (std::size_t row = 0; row < settings.oneOfJumpers.size(); ++row) {
        const OneOfFacts& facts = settings.card->oneOfRows[row];
        if (row > 0)
            right += 12;
        right += sheet.Text(facts.title, kRightColumn, right, kColumnWidth, 12, true);
        right += sheet.Text(EntryText(settings, row), kRightColumn, right, kColumnWidth, 11) + 6;
        right += JumperRows(sheet, kRightColumn, right, facts.jumpers, settings.oneOfJumpers[row], pictures.oneOfJumpers[row]);
    }
    y = std::max(left, right) + 12;

    QStringList warnings{settings.addressView.overlapSentence};
    for (std::size_t row = 0; row < settings.oneOfJumpers.size(); ++row)
        warnings.append(ShownReservation(settings, row));
    for (const QString& warning : warnings) {
        if (!warning.isEmpty())
            y += sheet.Text(QStringLiteral("Warning: ") + warning, kMargin, y, lineWidth, 11, true) + 12;
    }
    y += sheet.Text(settings.addressView.checkedSentence + u'.', kMargin, y, lineWidth, 10) + 12;

    if (!boardBeside && !pictures.board.isNull())
        BoardWithNote(sheet, pictures.board, QRectF(kMargin, y, lineWidth, page.height() - kMargin - y));
    return true;
}

bool WriteSettingsSheet(QIODevice& device, const ShownSettings& settings, const SheetPictures& pictures, const QFont& font,
                        QDate date)
{
    QPdfWriter writer(&device);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF());
    writer.setResolution(kDotsPerInch);
    writer.setTitle(SettingsTitle(settings));
    writer.setCreator(settings.card->program);
    return DrawSettingsSheet(writer, settings, pictures, font, date);
}

bool WriteShownSettingsSheet(CardWindow& window, QIODevice& device)
{
    const ShownSettings settings = ReadShownSettings(window);
    return WriteSettingsSheet(device, settings, RenderSheetPictures(window, settings), window.Window().font(), QDate::currentDate());
}

// The whole sheet is drawn before the file is touched, so a sheet that cannot be drawn costs no file.
QString SaveSettingsSheet(CardWindow& window, const QString& fileName)
{
    if (const QString reason = NoAddressReason(ReadShownSettings(window)); !reason.isEmpty())
        return reason;
    QBuffer sheet;
    sheet.open(QIODevice::WriteOnly);
    if (!WriteShownSettingsSheet(window, sheet))
        return QStringLiteral("the sheet could not be drawn");
    return WriteWholeFile(fileName, sheet.data());
}
