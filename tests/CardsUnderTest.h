#pragma once

#include "tools/cardfacts/CardFile.h"

#include <QFile>
#include <QStringList>

#include <map>
#include <stdexcept>

// The cards the generic logic is tested over, by name: each read from its folder's card.json by
// the build's own reader, so the tests take the facts the programs are built from. Expected
// values stay the rows' own data.
inline const QStringList kCardsUnderTest = {QStringLiteral("QX-7700"), QStringLiteral("QX-7740")};

inline const CardFacts& CardUnderTest(const QString& name)
{
    static const std::map<QString, CardFacts> cards = [] {
        std::map<QString, CardFacts> read;
        for (const char* folder : {"qx7700", "qx7740"}) {
            QFile file(QStringLiteral(QX_CARDS "/%1/card.json").arg(QLatin1String(folder)));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s: %s", qPrintable(file.fileName()), qPrintable(file.errorString()));
            try {
                CardFacts facts = ParseCardFile(file.readAll()).facts;
                read.emplace(facts.name, std::move(facts));
            } catch (const std::invalid_argument& fault) {
                qFatal("%s: %s", qPrintable(file.fileName()), fault.what());
            }
        }
        return read;
    }();
    const auto card = cards.find(name);
    if (card == cards.end())
        qFatal("no card under test is named %s", qPrintable(name));
    return card->second;
}
