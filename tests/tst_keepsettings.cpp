#include "IoportsFixture.h"
#include "MachinePorts.h"
#include "MessageBox.h"
#include "PdfTools.h"
#include "SettingsSheet.h"
#include "TMainForm.h"
#include "TestMain.h"

#include <QClipboard>
#include <memory>

namespace {

void Paste(TEdit* edit, const QString& text)
{
    edit->selectAll();
    edit->insert(text);
}

void ChooseChannel(TMainForm& form, int channel)
{
    form.CHCombo->SetItemIndex(channel);
    form.CHComboChange(form.CHCombo);
}

} // namespace

// The settings shown leave the window: on the clipboard as text, and as a one-page PDF.
class TestKeepSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;

    QString SaveSheet()
    {
        const QString file = folder->filePath("sheet.pdf");
        QFile::remove(file);
        form->AskSheetFileName = [file](const QString&) { return file; };
        form->SaveSettingsSheet1->Click();
        return file;
    }

private slots:
    // A machine that claims none of the card's ports.
    void init()
    {
        ReadMachinePortClaimsFrom(IoportsFixture("above-card.txt"));
        QCursor::setPos(QPoint(3000, 3000));
        form = std::make_unique<TMainForm>(nullptr);
        folder = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        form.reset();
        SetMessageBoxHandler({});
    }

    void copyPutsTheSettingsOnTheClipboard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("text");

        QTest::newRow("address the card cannot take, channel chosen")
            << "2A9" << 5
            << "QX-7700 jumper settings\n"
               "Base address: 2A9 as typed, set as 2A8\n"
               "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n"
               "A/D channel: 5\n"
               "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n";
        QTest::newRow("start values, with leading zeros")
            << "0300" << -2
            << "QX-7700 jumper settings\n"
               "Base address: 300\n"
               "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\n"
               "A/D channel: 0\n"
               "CH0 fitted\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 open\n";
        QTest::newRow("ports in use, then text that is no address")
            << "3G0" << 7
            << "QX-7700 jumper settings\n"
               "Base address: 3F8 (the box reads \"3G0\", which is not an address)\n"
               "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\n"
               "A/D channel: 7\n"
               "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 fitted\n"
               "ports 3F8-3FF overlap COM1 (3F8-3FF)\n";
        QTest::newRow("no channel jumper fitted")
            << "300" << -1
            << "QX-7700 jumper settings\n"
               "Base address: 300\n"
               "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\n"
               "A/D channel: none\n"
               "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 open\n";
    }

    // Through its key, from whichever window is active.
    void copyPutsTheSettingsOnTheClipboard()
    {
        QFETCH(QString, typed);
        QFETCH(int, channel);
        QFETCH(QString, text);
        Paste(form->BaseEdit, "3F8");
        Paste(form->BaseEdit, typed);
        if (channel > -2)
            ChooseChannel(*form, channel);
        QGuiApplication::clipboard()->clear();
        form->Show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }

    // One page of real text, with the jumpers in words and as the window draws them.
    void sheetShowsTheSettings()
    {
        Paste(form->BaseEdit, "3FF");
        ChooseChannel(*form, 5);
        const QDate today = QDate::currentDate();
        const QString file = SaveSheet();
        QCOMPARE(PdfTools::Pages(file), 1);

        const QStringList lines = PdfTools::Lines(file);
        const QStringList expected{
            "QX-7700 jumper settings", "Base address", "3FF as typed, set as 3F8", "A/D channel", "5",
            "A3 leave open", "A4 leave open", "A5 leave open", "A6 leave open", "A7 leave open", "A8 leave open", "A9 leave open",
            "CH0 leave open", "CH1 leave open", "CH2 leave open", "CH3 leave open", "CH4 leave open",
            "CH5 fit a jumper cap", "CH6 leave open", "CH7 leave open",
            "Warning: ports 3F8-3FF overlap COM1 (3F8-3FF)"};
        for (const QString& line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + " not in: " + lines.join(" | ")));
        // Saved on the day it was asked for, even across midnight.
        QVERIFY(lines.contains(today.toString(Qt::ISODate)) || lines.contains(QDate::currentDate().toString(Qt::ISODate)));
    }

    // The pictures are the window's own, in the states it shows: read back from the drawn page.
    void sheetDrawsTheJumpers()
    {
        Paste(form->BaseEdit, "2A8");
        ChooseChannel(*form, 6);
        const QImage page = PdfTools::Page(SaveSheet(), 144);
        QVERIFY(!page.isNull());
        QCOMPARE(PdfTools::BaseJumperStates(page), QString("OCOCOCO"));
        QCOMPARE(PdfTools::ChannelJumperStates(page), QString("OOOOOOCO"));
    }

    void sheetWithoutOverlapHasNoWarning()
    {
        const QStringList lines = PdfTools::Lines(SaveSheet());
        QVERIFY(lines.contains("300"));
        QVERIFY(!lines.join(u'\n').contains("Warning"));
    }

    void cancelledSaveWritesNothing()
    {
        QString suggested;
        form->AskSheetFileName = [&](const QString& name) {
            suggested = name;
            return QString();
        };
        bool told = false;
        SetMessageBoxHandler([&](const QString&, const QString&, unsigned) {
            told = true;
            return IDOK;
        });
        form->SaveSettingsSheet1->Click();
        QVERIFY(suggested.endsWith("/QX-7700 settings.pdf"));
        QVERIFY(!told);
        QVERIFY(QDir(folder->path()).isEmpty());
    }

    void unwritableFileIsReported()
    {
        QString message;
        SetMessageBoxHandler([&](const QString& text, const QString&, unsigned) {
            message = text;
            return IDOK;
        });
        const QString file = folder->filePath("missing/sheet.pdf");
        form->AskSheetFileName = [file](const QString&) { return file; };
        form->SaveSettingsSheet1->Click();
        QCOMPARE(message, "The settings sheet could not be saved to " + file + ": No such file or directory.");
    }
};

QX_TEST_MAIN(TestKeepSettings)
#include "tst_keepsettings.moc"
