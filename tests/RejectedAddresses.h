#pragma once

#include <QString>
#include <QTest>

// Texts the base-address box takes as no address, each with the start of why: slips, the prefix
// the command line takes and the box does not, blanks, nothing, and one digit too many.
inline void AddRejectedAddressRows()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why");

    QTest::newRow("not hexadecimal") << "3G0" << R"("3G0" is not hexadecimal)";
    QTest::newRow("letter O for zero") << "3FO" << R"("3FO" is not hexadecimal)";
    QTest::newRow("blanks around") << " 2A8 " << R"(" 2A8 " is not hexadecimal)";
    QTest::newRow("prefix") << "0x2A8" << R"("0x2A8" is not hexadecimal)";
    QTest::newRow("leading blank") << " 2A8" << R"(" 2A8" is not hexadecimal)";
    QTest::newRow("trailing blank") << "3FF " << R"("3FF " is not hexadecimal)";
    QTest::newRow("empty") << "" << R"("" is empty)";
    QTest::newRow("nine digits") << "123456789" << R"("123456789" is too long)";
}

// What the box says an address looks like, after why its text is none.
inline const QString kHowToType = "; give the base address in hexadecimal: digits 0-9 and A-F, no prefix or sign, at "
                                  "most 8 digits after any leading zeros, such as 2A8";
