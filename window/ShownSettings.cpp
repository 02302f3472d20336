#include "window/ShownSettings.h"

#include "answers/JumperAnswers.h"
#include "jumpers/MessageText.h"
#include "ports/MachinePorts.h"
#include "setupctrls/TTwoJumper.h"
#include "window/CardWindow.h"

ShownSettings ReadShownSettings(const CardWindow& window)
{
    const QString typed = window.TypedAddress();
    ShownSettings settings{window.ShownCardName(), typed, ViewBaseAddress(TheCard(), typed, CheckedPortClaims()), {}, {}};
    for (const TTwoJumper* jumper : window.AddressJumpers())
        settings.baseJumpers.push_back(jumper->Closed());
    for (const TTwoJumper* jumper : window.ChannelJumpers())
        settings.channelJumpers.push_back(jumper->Closed());
    return settings;
}

// For a text that is no address, the box's tool tip says why.
QString NoAddressReason(const ShownSettings& settings)
{
    if (settings.addressView.decoded)
        return {};
    return QStringLiteral("the Base Address box holds no address: ") + settings.addressView.boxTip;
}

QString BaseAddressText(const ShownSettings& settings)
{
    const DecodedBaseAddress& decoded = settings.addressView.decoded.value();
    const QString set = Hex(decoded.address);
    if (decoded.value == decoded.address)
        return set;
    return QStringLiteral("%1 as typed, set as %2").arg(Echoed(settings.typedAddress), set);
}

int ShownChannel(const ShownSettings& settings)
{
    const auto& jumpers = settings.channelJumpers;
    if (std::count(jumpers.begin(), jumpers.end(), true) != 1)
        return -1;
    return int(std::find(jumpers.begin(), jumpers.end(), true) - jumpers.begin());
}

QString ChannelText(const ShownSettings& settings)
{
    const int channel = ShownChannel(settings);
    return channel < 0 ? QStringLiteral("none") : QString::number(channel);
}

QString SettingsTitle(const ShownSettings& settings)
{
    return settings.cardName + QStringLiteral(" jumper settings");
}

QString SettingsText(const ShownSettings& settings)
{
    if (const QString reason = NoAddressReason(settings); !reason.isEmpty())
        return SettingsTitle(settings) + QStringLiteral(": none, as ") + reason + u'\n';
    QString text = SettingsTitle(settings) + u'\n';
    text += QStringLiteral("Base address: %1\n").arg(BaseAddressText(settings));
    text += JumperLines(TheCard().baseJumpers, settings.baseJumpers);
    text += QStringLiteral("A/D channel: %1\n").arg(ChannelText(settings));
    text += JumperLines(TheCard().oneOfRows.front().jumpers, settings.channelJumpers);
    const OneOfFacts& channels = TheCard().oneOfRows.front();
    if (const QString reservation = OneOfReservation(channels, channels.NumberOfItem(ShownChannel(settings))); !reservation.isEmpty())
        text += reservation + u'\n';
    if (const QString overlap = settings.addressView.overlapSentence; !overlap.isEmpty())
        text += overlap + u'\n';
    return text + settings.addressView.checkedSentence + u'\n';
}
