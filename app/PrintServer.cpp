#include "PrintServer.h"

#include <cups/cups.h>

#include <memory>

namespace {

// Long enough for a busy server on a loaded machine, short enough for a person to wait.
constexpr int kWaitMilliseconds = 5000;

QString ServerName()
{
    return QString::fromLocal8Bit(cupsServer());
}

QString LastFault()
{
    return QStringLiteral("the print server %1 does not answer (%2)").arg(ServerName(), QString::fromUtf8(cupsLastErrorString()));
}

} // namespace

PrintServerState AskPrintServer()
{
    const std::unique_ptr<http_t, decltype(&httpClose)> connection(
        httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kWaitMilliseconds, nullptr), &httpClose);
    if (!connection)
        return {LastFault()};
    httpSetTimeout(connection.get(), kWaitMilliseconds / 1000.0, nullptr, nullptr);

    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const std::unique_ptr<ipp_t, decltype(&ippDelete)> answer(cupsDoRequest(connection.get(), request, "/"), &ippDelete);
    if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return {};
    if (!answer || cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        return {LastFault()};
    PrintServerState state;
    for (ipp_attribute_t* name = ippFindAttribute(answer.get(), "printer-name", IPP_TAG_NAME); name;
         name = ippFindNextAttribute(answer.get(), "printer-name", IPP_TAG_NAME))
        ++state.printers;
    return state;
}
