// descriptionpack DESCRIPTION.json PACKED: reads and checks a card's description when the
// program is built, and packs it as the program carries it (PackedDescription.h). A fault in
// the file fails the build with the same message the program would give.
#include "description/DescriptionFile.h"
#include "description/PackedDescription.h"

#include <QFile>

#include <cstdio>
#include <stdexcept>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: descriptionpack DESCRIPTION.json PACKED\n");
        return 2;
    }
    try {
        QFile json(QString::fromLocal8Bit(argv[1]));
        if (!json.open(QIODevice::ReadOnly))
            throw std::runtime_error(json.errorString().toStdString());
        const QByteArray packed = PackDescription(ParseDescription(json.readAll()));
        QFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(packed) != packed.size() || !out.flush())
            throw std::runtime_error(out.errorString().toStdString());
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s: %s\n", argv[1], fault.what());
        return 1;
    }
    return 0;
}
