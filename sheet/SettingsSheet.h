#pragma once

#include "jumpers/JumperLogic.h"
#include "window/ShownSettings.h"

#include <QDate>
#include <QFont>
#include <QImage>

class QIODevice;
class QPagedPaintDevice;
class CardWindow;

// The program's own pictures of what the sheet shows.
struct SheetPictures {
    QImage board; // the photograph with the caps of the settings and its rings (DrawSheetPhotograph)
    std::vector<QImage> baseJumpers;
    std::vector<std::vector<QImage>> oneOfJumpers; // for each of the card's one-of rows
};

// The pictures of settings, which the window shows.
SheetPictures RenderSheetPictures(CardWindow& window, const ShownSettings& settings);

// The settings sheet drawn on one page of device, whose page layout (A4, Letter, either way
// round) it fits, from the paper's corner. False when the device cannot take it.
bool DrawSettingsSheet(QPagedPaintDevice& device, const ShownSettings& settings, const SheetPictures& pictures, const QFont& font,
                       QDate date);

// A one-page A4 PDF of the settings, for a ticket, a wiki or the machine's folder: the card, the
// date, the jumpers drawn and in words, any port overlap and the photograph. The text is set in
// font's family. False when the device cannot take it.
bool WriteSettingsSheet(QIODevice& device, const ShownSettings& settings, const SheetPictures& pictures,
                        const QFont& font, QDate date);

// The PDF of what the window shows, dated today. False when the device cannot take it.
bool WriteShownSettingsSheet(CardWindow& window, QIODevice& device);

// The sheet of what the window shows, dated today, written to fileName as a whole or not at all
// (WriteWholeFile). Returns why it is not written, also when the base-address box holds no
// address (NoAddressReason), or else an empty text.
QString SaveSettingsSheet(CardWindow& window, const QString& fileName);
