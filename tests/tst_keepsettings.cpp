#include "AnsweredMessageBoxes.h"
#include "IoportsFixture.h"
#include "MachinePorts.h"
#include "MessageText.h"
#include "ParkedPointer.h"
#include "PdfTools.h"
#include "RejectedAddresses.h"
#include "SettingsSheet.h"
#include "SmallTmpfs.h"
#include "TMainForm.h"
#include "TestMain.h"

#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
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

// Answers Qt's own Save dialog as a person would, while it lives: types name into the dialog's file
// name box and presses Enter, confirms that a file of that name is to be replaced, or, for an
// empty name, presses Escape. Notes the folder the dialog showed.
class SaveDialogAnswer : public QObject {
public:
    explicit SaveDialogAnswer(QString name)
        : name_(std::move(name))
    {
        qApp->installEventFilter(this);
    }
    ~SaveDialogAnswer() override { qApp->removeEventFilter(this); }

    QString shownFolder;
    bool askedToReplace = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        // Answered once the dialog runs its own loop, as a person answers what they see.
        if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            QMetaObject::invokeMethod(this, [this, dialog = QPointer(dialog)] { Answer(dialog); }, Qt::QueuedConnection);
        else if (auto* question = qobject_cast<QMessageBox*>(watched))
            QMetaObject::invokeMethod(this, [this, question = QPointer(question)] { Replace(question); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Answer(QFileDialog* dialog)
    {
        if (!dialog)
            return;
        shownFolder = dialog->directory().absolutePath();
        if (name_.isEmpty()) {
            QTest::keyClick(dialog, Qt::Key_Escape);
            return;
        }
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setText(name_);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    void Replace(QMessageBox* question)
    {
        if (!question)
            return;
        askedToReplace = true;
        question->button(QMessageBox::Yes)->click();
    }

    QString name_;
};

// Points the Documents folder, where the dialog opens, at folder while it lives.
class DocumentsIn {
public:
    explicit DocumentsIn(const QString& folder)
        : home_(qgetenv("HOME"))
        , config_(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("HOME", folder.toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", (folder + QStringLiteral("/.config")).toLocal8Bit());
        QDir(folder).mkdir(QStringLiteral("Documents"));
    }
    ~DocumentsIn()
    {
        qputenv("HOME", home_);
        qputenv("XDG_CONFIG_HOME", config_);
    }
    DocumentsIn(const DocumentsIn&) = delete;
    DocumentsIn& operator=(const DocumentsIn&) = delete;

private:
    QByteArray home_;
    QByteArray config_;
};


} // namespace

// The settings shown leave the window: on the clipboard as text, and as a one-page PDF.
class TestKeepSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder;

    // The sheet's text as saved; none while the box holds no address.
    QStringList SheetLines()
    {
        const QString file = SaveSheet();
        return QFile::exists(file) ? PdfTools::Lines(file) : QStringList();
    }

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
        ParkPointer();
        form = std::make_unique<TMainForm>(nullptr);
        folder = std::make_unique<QTemporaryDir>();
    }

    void cleanup()
    {
        form.reset();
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
        QTest::newRow("ports in use")
            << "3F8" << 7
            << "QX-7700 jumper settings\n"
               "Base address: 3F8\n"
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

    // While the box holds no address the jumpers still show the last one, which is no answer to
    // what the box says: nothing is copied or saved as if it were, and each says why.
    void noAddressKeepsNothing_data()
    {
        AddRejectedAddressRows();
    }

    void noAddressKeepsNothing()
    {
        QFETCH(QString, text);
        QFETCH(QString, why);
        Paste(form->BaseEdit, "2A8");
        Paste(form->BaseEdit, text);
        if (text.isEmpty())
            QTest::keyClick(form->BaseEdit, Qt::Key_Backspace);
        QCOMPARE(form->BaseEdit->Text(), text);
        const QString reason = "the Base Address box holds no address: " + why + kHowToType;

        form->CopySettings1->Click();
        QCOMPARE(QGuiApplication::clipboard()->text(), "QX-7700 jumper settings: none, as " + reason + "\n");

        bool asked = false;
        form->AskSheetFileName = [&](const QString&) {
            asked = true;
            return folder->filePath("sheet.pdf");
        };
        QStringList messages;
        const AnsweredMessageBoxes answers([&](const QString& text, const QString&, unsigned) {
            messages.append(text);
            return IDOK;
        });
        form->SaveSettingsSheet1->Click();
        QCOMPARE(messages, QStringList{"The settings sheet is not saved, as " + reason + "."});
        QVERIFY2(!asked, "a file name was asked for a sheet that would not be written");
        QVERIFY(QDir(folder->path()).isEmpty());

        // The next address is saved again.
        Paste(form->BaseEdit, "2A8");
        form->SaveSettingsSheet1->Click();
        QVERIFY(asked);
        QCOMPARE(PdfTools::Pages(folder->filePath("sheet.pdf")), 1);
    }

    // A page pasted into the box is quoted by its start, an ellipsis and its length wherever the
    // window repeats it: in tool tips, on the clipboard and on the sheet.
    void longPasteIsQuotedShortened_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<QString>("copiedLine"); // the line of the copied text that names it
        QTest::newRow("no address") << QString("3FO").repeated(3334) << R"("3FO3FO3FO3FO3FO3FO3FO3FO3FO3FO3F…" (10002 characters))"
                                    << "QX-7700 jumper settings: none, as the Base Address box holds no address: "
                                       R"("3FO3FO3FO3FO3FO3FO3FO3FO3FO3FO3F…" (10002 characters) is not hexadecimal)";
        QTest::newRow("an address after many zeros") << QString(9997, u'0') + "2A9"
                                                     << R"("00000000000000000000000000000000…" (10000 characters))"
                                                     << R"(Base address: "00000000000000000000000000000000…" (10000 characters) as typed, set as 2A8)";
    }

    void longPasteIsQuotedShortened()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, quoted);
        QFETCH(QString, copiedLine);
        const AnsweredMessageBoxes answers([](const QString&, const QString&, unsigned) { return IDOK; });
        Paste(form->BaseEdit, pasted);
        form->CopySettings1->Click();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.contains(copiedLine), qPrintable(copied));
        const QStringList echoes{form->BaseEdit->toolTip(), form->BaseLabelFeedback->toolTip(),
                                 form->BaseLabelOverlap->toolTip(), copied, SheetLines().join(u' ')};
        for (const QString& echo : echoes)
            QVERIFY2(echo.size() < 600 && !echo.contains(pasted.left(kQuotedWhole + 1)), qPrintable(echo.left(600)));
        QVERIFY2(echoes.filter(quoted).size() >= 2, qPrintable(echoes.join(" | ").left(2000)));
    }

    // Save and Print refuse a page pasted into the box, and a file name as long as a path may
    // be is named shortened where it could not be written.
    void longValuesInMessagesAreShortened()
    {
        QStringList messages;
        const AnsweredMessageBoxes answers([&](const QString& text, const QString&, unsigned) {
            messages.append(text);
            return IDOK;
        });
        const QString pasted = QString("3FO").repeated(3334);
        Paste(form->BaseEdit, pasted);
        form->SaveSettingsSheet1->Click();
        form->PrintSettingsSheet1->Click();
        Paste(form->BaseEdit, "2A8");
        const QString file = folder->filePath(QStringList(15, QString(200, u'x')).join(u'/') + "/sheet.pdf");
        form->AskSheetFileName = [&](const QString&) { return file; };
        form->SaveSettingsSheet1->Click();

        const QString refusal = R"(, as the Base Address box holds no address: "3FO3FO3FO3FO3FO3FO3FO3FO3FO3FO3F…" )"
                                R"((10002 characters) is not hexadecimal)";
        QCOMPARE(messages.size(), 3);
        QVERIFY2(messages[0].startsWith("The settings sheet is not saved" + refusal), qPrintable(messages[0]));
        QVERIFY2(messages[1].startsWith("The settings sheet is not printed" + refusal), qPrintable(messages[1]));
        QCOMPARE(messages[2], "The settings sheet could not be saved to " + Quoted(file) + ": no such file or directory.");
        QVERIFY(messages[2].size() < 200);
    }

    // Cancelled in the dialog, in the folder it opened in, where a sheet would have gone.
    void cancelledSaveWritesNothing()
    {
        const DocumentsIn documents(folder->path());
        const QString opened = folder->filePath("Documents");
        QStringList messages;
        const AnsweredMessageBoxes answers([&](const QString& text, const QString&, unsigned) {
            messages.append(text);
            return IDOK;
        });
        SaveDialogAnswer cancel({});
        form->SaveSettingsSheet1->Click();
        QCOMPARE(cancel.shownFolder, opened);
        QCOMPARE(messages, QStringList());
        QVERIFY(QDir(opened).isEmpty());
    }

    void unwritableFileIsReported()
    {
        QString message;
        const AnsweredMessageBoxes answers([&](const QString& text, const QString&, unsigned) {
            message = text;
            return IDOK;
        });
        const QString file = folder->filePath("missing/sheet.pdf");
        form->AskSheetFileName = [file](const QString&) { return file; };
        form->SaveSettingsSheet1->Click();
        QCOMPARE(message, "The settings sheet could not be saved to " + file + ": no such file or directory.");
    }

    // Chosen in the dialog, over an older sheet on a full disk: the message says why, and the
    // older sheet is as it was, with nothing of the new one beside it.
    void saveOnAFullDiskKeepsTheOlderFile()
    {
        const SmallTmpfs tmpfs(SmallTmpfs::Writable);
        QVERIFY2(tmpfs.Problem().isEmpty(), qPrintable(tmpfs.Problem()));
        QStringList messages;
        const AnsweredMessageBoxes answers([&](const QString& text, const QString&, unsigned) {
            messages.append(text);
            return IDOK;
        });
        SaveDialogAnswer save(tmpfs.OlderFile());
        form->SaveSettingsSheet1->Click();
        QVERIFY2(save.askedToReplace, "the dialog never asked to replace the older file");
        QCOMPARE(messages, QStringList{"The settings sheet could not be saved to " + tmpfs.OlderFile() +
                                       ": no space left on device."});
        QVERIFY(tmpfs.HoldsOnlyTheOlderFile());
    }
};

QX_TEST_MAIN(TestKeepSettings)
#include "tst_keepsettings.moc"
