/*
 * Asks the CUPS print server for its printers over a connection of its own and reports either a
 * count or the reason it could not ask. The CUPS functions are looked up at run time and kept in
 * one table for the process's life, so AskPrintServer has to obtain that table before anything
 * else. It then connects, sends one request and counts the names in the reply, and a failure on
 * the way ends the call with a fault text.
 */
#include "sheet/PrintServer.h"

#include <cups/cups.h>
#include <dlfcn.h>

#include <memory>
#include <optional>

namespace {

// Long enough for a busy server on a loaded machine, short enough for a person to wait.
constexpr int kWaitMilliseconds = 5000;

// The CUPS library, bound when the person first prints: Qt's print support loads the same
// library only then, and start-up stays without it and the thirty libraries it brings.
struct CupsLibrary {
    // The header supplies only the types here; each pointer stays null until Bind fills it.
    decltype(&cupsServer) server = nullptr;
    decltype(&ippPort) port = nullptr;
    decltype(&cupsEncryption) encryption = nullptr;
    decltype(&httpConnect2) connect = nullptr;
    decltype(&httpSetTimeout) setTimeout = nullptr;
    decltype(&httpClose) close = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippFindNextAttribute) findNextAttribute = nullptr;
    decltype(&ippDelete) deleteMessage = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
};

// Function is deduced from the field, so the looked-up address takes that field's exact signature.
template <class Function>
bool Bind(void* library, Function& function, const char* name)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// Null when the library or one of its functions is missing.
const CupsLibrary* Cups()
{
    // The first call's outcome is kept, failure included: a library installed later is found only
    // after a restart.
    static const std::optional<CupsLibrary> cups = []() -> std::optional<CupsLibrary> {
        void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
        CupsLibrary bound;
        if (!library || !Bind(library, bound.server, "cupsServer") || !Bind(library, bound.port, "ippPort") ||
            !Bind(library, bound.encryption, "cupsEncryption") || !Bind(library, bound.connect, "httpConnect2") ||
            !Bind(library, bound.setTimeout, "httpSetTimeout") || !Bind(library, bound.close, "httpClose") ||
            !Bind(library, bound.newRequest, "ippNewRequest") || !Bind(library, bound.addString, "ippAddString") ||
            !Bind(library, bound.doRequest, "cupsDoRequest") || !Bind(library, bound.findAttribute, "ippFindAttribute") ||
            !Bind(library, bound.findNextAttribute, "ippFindNextAttribute") ||
            !Bind(library, bound.deleteMessage, "ippDelete") || !Bind(library, bound.lastError, "cupsLastError") ||
            !Bind(library, bound.lastErrorString, "cupsLastErrorString"))
            return std::nullopt;
        // The library handle is never closed, because these pointers are valid only while it stays
        // loaded.
        return bound;
    }();
    return cups ? &*cups : nullptr;
}

QString NotAnswering(const CupsLibrary& cups)
{
    return QStringLiteral("the print server %1 does not answer (%2)")
        .arg(QString::fromLocal8Bit(cups.server()), QString::fromUtf8(cups.lastErrorString()));
}

} // namespace

PrintServerState AskPrintServer()
{
    const CupsLibrary* cups = Cups();
    if (!cups)
        return {QStringLiteral("the printing library libcups.so.2 is missing (Debian's libcups2)")};
    const std::unique_ptr<http_t, decltype(cups->close)> connection(
        cups->connect(cups->server(), cups->port(), nullptr, AF_UNSPEC, cups->encryption(), 1, kWaitMilliseconds, nullptr),
        cups->close);
    if (!connection)
        return {NotAnswering(*cups)};
    // The connect timeout above covers only connecting; this one covers later waits, and takes
    // seconds: 5000 / 1000.0 = 5.0.
    cups->setTimeout(connection.get(), kWaitMilliseconds / 1000.0, nullptr, nullptr);

    ipp_t* request = cups->newRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups->addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    // cupsDoRequest frees the request itself, so only the answer needs an owner.
    const std::unique_ptr<ipp_t, decltype(cups->deleteMessage)> answer(cups->doRequest(connection.get(), request, "/"),
                                                                        cups->deleteMessage);
    // CUPS reports "not found" when it has no printers, so this is zero printers without a fault.
    if (cups->lastError() == IPP_STATUS_ERROR_NOT_FOUND)
        return {};
    // Statuses up to this one are successes, some with remarks.
    if (!answer || cups->lastError() > IPP_STATUS_OK_CONFLICTING)
        return {NotAnswering(*cups)};
    PrintServerState state;
    // Each printer contributes one name, so three printers give three passes.
    for (ipp_attribute_t* name = cups->findAttribute(answer.get(), "printer-name", IPP_TAG_NAME); name;
         name = cups->findNextAttribute(answer.get(), "printer-name", IPP_TAG_NAME))
        ++state.printers;
    return state;
}
