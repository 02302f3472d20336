#include "ports/MachinePorts.h"

#include <optional>

namespace {

struct MachinePortsSource {
    QString path = QString::fromLatin1(kKernelIoports);
    std::optional<MachinePortClaims> claims;
};

MachinePortsSource& Source()
{
    static MachinePortsSource source;
    return source;
}

} // namespace

const MachinePortClaims& CheckedPortClaims()
{
    MachinePortsSource& source = Source();
    if (!source.claims)
        source.claims = ReadIoportsFile(TheCard(), source.path);
    return *source.claims;
}

void ReadMachinePortClaimsFrom(const QString& path)
{
    Source() = MachinePortsSource{path, std::nullopt};
}

void CheckPortClaims(const MachinePortClaims& claims)
{
    Source().claims = claims;
}

void CheckThisMachinesPorts()
{
    ReadMachinePortClaimsFrom(QString::fromLatin1(kKernelIoports));
}
