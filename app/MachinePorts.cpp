#include "MachinePorts.h"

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

const MachinePortClaims& ThisMachinesPortClaims()
{
    MachinePortsSource& source = Source();
    if (!source.claims)
        source.claims = ReadIoportsFile(source.path);
    return *source.claims;
}

void ReadMachinePortClaimsFrom(const QString& path)
{
    Source() = MachinePortsSource{path, std::nullopt};
}

QString MachinePortClaimsPath()
{
    return Source().path;
}
