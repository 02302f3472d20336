/*
 * Checks how Qt's own options are separated from the program's in a list of arguments.
 * SplitQtOptions returns two lists, qt and own, and each data row gives the arguments with what
 * should land in both, so an argument lost or counted twice shows up. Given turns the options
 * found into text for the comparison. A second test feeds the qt list to QtOptionValue, which
 * picks the value that counts.
 */
#include "cli/QtOptions.h"

#include <QtTest>

namespace {

// "name=value", or "name" for an option given without a value.
QStringList Given(const QList<QtOption>& options)
{
    // The value is optional, so it is tested before it is read; "platform" and "platform="
    // therefore stay different results.
    QStringList given;
    for (const QtOption& option : options)
        given.append(option.value ? option.name + u'=' + *option.value : option.name);
    return given;
}

} // namespace

class TestQtOptions : public QObject {
    Q_OBJECT

private slots:
    // What Qt 6.4 takes out of argv, measured on a bare QApplication, against what it leaves.
    void split_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("qt");
        QTest::addColumn<QStringList>("own");

        QTest::newRow("platform") << QStringList{"-platform", "offscreen"} << QStringList{"platform=offscreen"}
                                  << QStringList{};
        // The names come back without their dashes, so one and two dashes give the same option.
        QTest::newRow("two dashes") << QStringList{"--platform", "offscreen", "--reverse"}
                                    << QStringList{"platform=offscreen", "reverse"} << QStringList{};
        // The argument stays whole in the program's list, unlike -style=Fusion below.
        QTest::newRow("no equals form for the platform") << QStringList{"-platform=offscreen"} << QStringList{}
                                                         << QStringList{"-platform=offscreen"};
        QTest::newRow("style either way") << QStringList{"-style=Fusion", "--style", "Windows", "--stylesheet=a.qss"}
                                          << QStringList{"style=Fusion", "style=Windows", "stylesheet=a.qss"}
                                          << QStringList{};
        QTest::newRow("flags") << QStringList{"-reverse", "--widgetcount", "-nograb"}
                               << QStringList{"reverse", "widgetcount", "nograb"} << QStringList{};
        QTest::newRow("X11 spellings")
            << QStringList{"-display", ":1", "-geometry", "640x480+0+0", "-title", "T", "-name", "qx"}
            << QStringList{"display=:1", "geometry=640x480+0+0", "title=T", "name=qx"} << QStringList{};
        // "--address" is taken as the style's value although it looks like an option, which leaves
        // "300" on its own for the program.
        QTest::newRow("the value is the next argument, whatever it is")
            << QStringList{"-style", "--address", "300"} << QStringList{"style=--address"} << QStringList{"300"};
        // A last "-platform" still goes to Qt's list, with no value, and is not handed back to the
        // program.
        QTest::newRow("no value left") << QStringList{"--channel", "5", "-platform"} << QStringList{"platform"}
                                       << QStringList{"--channel", "5"};
        QTest::newRow("the program's among Qt's, in order")
            << QStringList{"--json", "-reverse", "--channel", "-qwindowtitle", "T", "5"}
            << QStringList{"reverse", "qwindowtitle=T"} << QStringList{"--json", "--channel", "5"};
        // Names must match in full after one or two dashes: no abbreviation, no third dash, no
        // bare word.
        QTest::newRow("near misses stay the program's")
            << QStringList{"-plat", "---platform", "-sync", "-", "--", "platform"} << QStringList{}
            << QStringList{"-plat", "---platform", "-sync", "-", "--", "platform"};
    }

    void split()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, qt);
        QFETCH(QStringList, own);
        const SplitArguments split = SplitQtOptions(arguments);
        QCOMPARE(Given(split.qt), qt);
        QCOMPARE(split.own, own);
    }

    // As in Qt, the last one given counts; one without a value is no choice.
    void valueOfTheLastGiven()
    {
        // Two values for one name, with a flag between them: "xcb" comes first, "offscreen" last,
        // so "offscreen" is expected.
        const QList<QtOption> options = SplitQtOptions({"-platform", "xcb", "-reverse", "--platform", "offscreen"}).qt;
        QCOMPARE(QtOptionValue(options, "platform"), std::optional<QString>("offscreen"));
        // A name given without a value and a name not given at all both answer nullopt, so a
        // caller cannot tell them apart by this function.
        QCOMPARE(QtOptionValue(SplitQtOptions({"-platform"}).qt, "platform"), std::nullopt);
        QCOMPARE(QtOptionValue(options, "style"), std::nullopt);
    }
};

QTEST_APPLESS_MAIN(TestQtOptions)
#include "tst_qtoptions.moc"
