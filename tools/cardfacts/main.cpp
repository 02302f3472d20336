// cardsource CARD.json DESCRIPTION.json FACTS.cpp WINDOW.h WINDOW.cpp: reads a card's facts
// when the program is built, checks them and the description against each other, and writes
// the C++ that defines TheCard() (FACTS.cpp) and what the card's main window takes from its
// description: its class, fields, rows' parts and handler table (WindowSource.h). A fault in
// either file fails the build, naming its place.
#include "description/DescriptionFile.h"
#include "tools/cardfacts/CardFile.h"
#include "tools/cardfacts/WindowSource.h"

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

void Write(const char* path, const QByteArray& text)
{
    QFile out(QString::fromLocal8Bit(path));
    if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size() || !out.flush())
        throw std::runtime_error(out.errorString().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        std::fprintf(stderr, "usage: cardsource CARD.json DESCRIPTION.json FACTS.cpp WINDOW.h WINDOW.cpp\n");
        return 2;
    }
    const char* at = argv[1];
    try {
        const CardFile card = ParseCardFile(WholeFile(argv[1]));
        at = argv[2];
        const std::vector<DescriptionEntry> entries = ParseDescription(WholeFile(argv[2]));
        CheckDescriptionShows(card, entries);
        const WindowSource window = WriteWindowSource(card, entries);
        for (const auto& [path, text] : {std::pair{argv[3], TheCardSource(card.facts)}, {argv[4], window.header}, {argv[5], window.source}}) {
            at = path;
            Write(path, text);
        }
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s: %s\n", at, fault.what());
        return 1;
    }
    return 0;
}
