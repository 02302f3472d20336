#include "jumpers/CardFacts.h"

QString JumperName(const JumperRow& row, int index)
{
    return row.prefix + QString::number(row.firstNumber + index);
}
