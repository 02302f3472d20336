/*
 * Takes a snapshot of a card window's settings and puts it into words. ReadShownSettings gathers
 * the typed address, its decoded view and the state of each jumper; the other functions work from
 * that snapshot, not from the window. SettingsText joins their pieces into the full text, or gives
 * one line with the reason when the address text cannot be decoded.
 */
#include "window/ShownSettings.h"

#include "answers/JumperAnswers.h"
#include "jumpers/CardFacts.h"
#include "jumpers/MessageText.h"
#include "ports/MachinePorts.h"
#include "setupctrls/TTwoJumper.h"
#include "window/CardWindow.h"
#include "window/OneOfRow.h"

ShownSettings ReadShownSettings(const CardWindow& window)
{
    const QString typed = window.TypedAddress();
    // The card is held by pointer, so the window's facts must outlive the settings.
    ShownSettings settings{&window.Facts(), window.ShownCardName(), typed, ViewBaseAddress(window.Facts(), typed, CheckedPortClaims()), {}, {}};
    for (const TTwoJumper* jumper : window.AddressJumpers())
        settings.baseJumpers.push_back(jumper->Closed());
    for (std::size_t row = 0; row < settings.card->oneOfRows.size(); ++row) {
        // One list is added per row of the facts, even an empty one, so the same index serves
        // both.
        std::vector<bool>& closed = settings.oneOfJumpers.emplace_back();
        for (const TTwoJumper* jumper : window.OneOfJumpers(row))
            closed.push_back(jumper->Closed());
    }
    return settings;
}

// For a text that is no address, the box's tool tip says why.
QString NoAddressReason(const ShownSettings& settings)
{
    if (settings.addressView.decoded)
        return {};
    return QStringLiteral("the Base Address box holds no address: ") + settings.addressView.boxTip;
}

// Needs a decoded address: value() throws without one, so SettingsText asks NoAddressReason first.
QString BaseAddressText(const ShownSettings& settings)
{
    const DecodedBaseAddress& decoded = settings.addressView.decoded.value();
    const QString set = Hex(decoded.address);
    // The two differ when the typed address has bits the card cannot set: if those are the lowest
    // four, 0x305 typed is set as 0x300.
    if (decoded.value == decoded.address)
        return set;
    return QStringLiteral("%1 as typed, set as %2").arg(Echoed(settings.typedAddress), set);
}

// Read from the jumpers, not from the list's chosen item; a negative result means no entry, which
// EntryText words as "none".
int ShownEntry(const ShownSettings& settings, std::size_t row)
{
    return FittedEntry(settings.card->oneOfRows.at(row), settings.oneOfJumpers.at(row));
}

QString EntryText(const ShownSettings& settings, std::size_t row)
{
    const int entry = ShownEntry(settings, row);
    return entry < 0 ? QStringLiteral("none") : QString::number(entry);
}

QString ShownReservation(const ShownSettings& settings, std::size_t row)
{
    return OneOfReservation(settings.card->oneOfRows.at(row), ShownEntry(settings, row));
}

QString SettingsTitle(const ShownSettings& settings)
{
    return settings.cardName + QStringLiteral(" jumper settings");
}

QString SettingsText(const ShownSettings& settings)
{
    // Returning here also keeps BaseAddressText below from being reached without an address.
    if (const QString reason = NoAddressReason(settings); !reason.isEmpty())
        return SettingsTitle(settings) + QStringLiteral(": none, as ") + reason + u'\n';
    QString text = SettingsTitle(settings) + u'\n';
    text += QStringLiteral("Base address: %1\n").arg(BaseAddressText(settings));
    text += JumperLines(settings.card->baseJumpers, settings.baseJumpers);
    for (std::size_t row = 0; row < settings.oneOfJumpers.size(); ++row) {
        const OneOfFacts& facts = settings.card->oneOfRows[row];
        text += QStringLiteral("%1: %2\n").arg(facts.title, EntryText(settings, row));
        text += JumperLines(facts.jumpers, settings.oneOfJumpers[row]);
        if (const QString reservation = ShownReservation(settings, row); !reservation.isEmpty())
            text += reservation + u'\n';
    }
    if (const QString overlap = settings.addressView.overlapSentence; !overlap.isEmpty())
        text += overlap + u'\n';
    return text + settings.addressView.checkedSentence + u'\n';
}
