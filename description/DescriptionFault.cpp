/*
 * Gives description faults one form of message, whether thrown here or carried by another kind of
 * exception.
 */
#include "description/DescriptionFault.h"

#include <stdexcept>

void DescriptionFault(const QString& where, const QString& what)
{
    throw std::invalid_argument(DescriptionFaultMessage(where, what));
}

std::string DescriptionFaultMessage(const QString& where, const QString& what)
{
    return QString("Board description: %1: %2").arg(where, what).toStdString();
}
