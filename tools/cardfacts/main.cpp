// cardfacts_source CARD.json DESCRIPTION.json SOURCE.cpp: reads a card's facts when the program is
// built, checks them and the description against each other, and writes the C++ that defines
// TheCard(). A fault in either file fails the build, naming its place.
#include "CardFile.h"
#include "DescriptionFile.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace {

QByteArray WholeFile(const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: cardfacts_source CARD.json DESCRIPTION.json SOURCE.cpp\n");
        return 2;
    }
    const char* at = argv[1];
    try {
        const CardFile card = ParseCardFile(WholeFile(argv[1]));
        at = argv[2];
        CheckDescriptionShows(card, ParseDescription(WholeFile(argv[2])));
        at = argv[3];
        const QByteArray source = TheCardSource(card.facts);
        QFile out(QString::fromLocal8Bit(argv[3]));
        if (!out.open(QIODevice::WriteOnly) || out.write(source) != source.size() || !out.flush())
            throw std::runtime_error(out.errorString().toStdString());
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s: %s\n", at, fault.what());
        return 1;
    }
    return 0;
}
