// The bare Qt Core program a command-line answer is measured against: it parses the same
// option with QCommandLineParser and prints the same seven lines.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption address(QStringLiteral("address"), QStringLiteral("The card's base address."),
                                     QStringLiteral("hex"));
    parser.addOption(address);
    parser.process(application);
    if (parser.value(address) != u"2A8")
        return 2;
    QTextStream(stdout) << "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n";
    return 0;
}
