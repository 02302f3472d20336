#include "ShownSettings.h"

#include "AddressProblem.h"
#include "JumperAnswers.h"
#include "MachinePorts.h"
#include "PortOverlapHint.h"
#include "TMainForm.h"

ShownSettings ReadShownSettings(const TMainForm& form)
{
    ShownSettings settings{form.SetSup->CardName(), form.BaseEdit->Text(), {}, {}};
    const std::array<const TTwoJumper*, kBaseJumperCount> base{form.BaseJumper3, form.BaseJumper4, form.BaseJumper5, form.BaseJumper6,
                                                               form.BaseJumper7, form.BaseJumper8, form.BaseJumper9};
    for (std::size_t n = 0; n < base.size(); ++n)
        settings.baseJumpers[n] = base[n]->Closed();
    for (std::size_t k = 0; k < form.CHJumpers.size(); ++k)
        settings.channelJumpers[k] = form.CHJumpers[k]->Closed();
    return settings;
}

QString NoAddressReason(const ShownSettings& settings)
{
    if (DecodeBaseAddress(settings.typedAddress))
        return {};
    return QStringLiteral("the Base Address box holds no address: ") + AddressProblem(settings.typedAddress, HexPrefix::Refused);
}

quint32 SetAddress(const ShownSettings& settings)
{
    return DecodeBaseAddress(EncodeBaseAddress(settings.baseJumpers))->address;
}

QString BaseAddressText(const ShownSettings& settings)
{
    const QString set = Hex(SetAddress(settings));
    if (settings.typedAddress.toUInt(nullptr, 16) == DecodeBaseAddress(settings.typedAddress).value().address)
        return set;
    return QStringLiteral("%1 as typed, set as %2").arg(settings.typedAddress, set);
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
    text += JumperLines("A", kLowestBaseAddressBit, settings.baseJumpers);
    text += QStringLiteral("A/D channel: %1\n").arg(ChannelText(settings));
    text += JumperLines("CH", 0, settings.channelJumpers);
    if (const QString overlap = DescribePortOverlap(SetAddress(settings), ThisMachinesPortClaims()).sentence; !overlap.isEmpty())
        text += overlap + u'\n';
    return text;
}
