#include "cards/qx7700/TMainForm.h"
#include "jumpers/MessageText.h"
#include "ports/MachinePorts.h"
#include "sheet/SettingsSheet.h"
#include "tests/AnsweredMessageBoxes.h"
#include "tests/IoportsFixture.h"
#include "tests/ParkedPointer.h"
#include "tests/PdfTools.h"
#include "tests/RejectedAddresses.h"
#include "tests/SmallTmpfs.h"
#include "tests/TestMain.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QFileDialog>
#include <QFileInfo>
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
    form.ChooseEntry(0, channel);
}

// Where the card's folder says each jumper's cap lies, in the pixels of a photograph of width.
QList<std::pair<QString, QRectF>> CapWindows(int width)
{
    QFile file(":/qx7700/board-caps.json");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonObject table = QJsonDocument::fromJson(file.readAll()).object();
    const qreal scale = width / table["size"].toArray()[0].toDouble();
    QList<std::pair<QString, QRectF>> windows;
    for (const QJsonValue& entry : table["caps"].toArray()) {
        const QJsonArray window = entry["window"].toArray();
        windows.append({entry["jumper"].toString(), QRectF(window[0].toDouble() * scale, window[1].toDouble() * scale,
                                                           window[2].toDouble() * scale, window[3].toDouble() * scale)});
    }
    return windows;
}

// The jumpers of the row named prefix as the photograph shows them, in the card's order: C where
// a cap's black window covers the second pin, O where the pin's gilded tip shows. A ring's tint
// adds its own colour, yellow or blue, but leaves at least one channel as dark as it was.
QString PhotographedCaps(const QImage& photo, const QString& prefix)
{
    QString states;
    for (const auto& [jumper, window] : CapWindows(photo.width())) {
        if (!QRegularExpression("^" + prefix + "\\d$").match(jumper).hasMatch())
            continue;
        const QRect inner = window.toAlignedRect().adjusted(2, 2, -2, -2);
        std::array<int, 3> sums{};
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb pixel = photo.pixel(x, y);
                sums[0] += qRed(pixel);
                sums[1] += qGreen(pixel);
                sums[2] += qBlue(pixel);
            }
        }
        const int darkest = *std::min_element(sums.begin(), sums.end()) / (inner.width() * inner.height());
        states += darkest < 20 ? u'C' : u'O';
    }
    return states;
}

// The PDF's bytes but its creation time.
QByteArray Timeless(const QString& pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(file.readAll()).remove(QRegularExpression("/CreationDate \\(D:\\d+Z\\)")).toLatin1();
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

// Points the Documents folder, where the dialog opens, at folder while it lives (the test's
// own configuration folder names no other Documents folder).
class DocumentsIn {
public:
    explicit DocumentsIn(const QString& folder)
        : home_(qgetenv("HOME"))
    {
        qputenv("HOME", folder.toLocal8Bit());
        QDir(folder).mkdir(QStringLiteral("Documents"));
    }
    ~DocumentsIn() { qputenv("HOME", home_); }
    DocumentsIn(const DocumentsIn&) = delete;
    DocumentsIn& operator=(const DocumentsIn&) = delete;

private:
    QByteArray home_;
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

        const QString checked = "Checked against the ports commonly in use and those claimed in " +
                                Quoted(IoportsFixture("above-card.txt")) + ", another machine's listing\n";
        QTest::newRow("address the card cannot take, channel chosen")
            << "2A9" << 5
            << "QX-7700 jumper settings\n"
               "Base address: 2A9 as typed, set as 2A8\n"
               "A3 open\nA4 fitted\nA5 open\nA6 fitted\nA7 open\nA8 fitted\nA9 open\n"
               "A/D channel: 5\n"
               "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 fitted\nCH6 open\nCH7 open\n" + checked;
        QTest::newRow("start values, with leading zeros")
            << "0300" << -2
            << "QX-7700 jumper settings\n"
               "Base address: 300\n"
               "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\n"
               "A/D channel: 0\n"
               "CH0 fitted\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 open\n" + checked;
        QTest::newRow("ports in use")
            << "3F8" << 7
            << "QX-7700 jumper settings\n"
               "Base address: 3F8\n"
               "A3 open\nA4 open\nA5 open\nA6 open\nA7 open\nA8 open\nA9 open\n"
               "A/D channel: 7\n"
               "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 fitted\n"
               "channel 7 is reserved for the card's temperature sensor\n"
               "ports 3F8-3FF overlap COM1 (3F8-3FF)\n" + checked;
        QTest::newRow("no channel jumper fitted")
            << "300" << -1
            << "QX-7700 jumper settings\n"
               "Base address: 300\n"
               "A3 fitted\nA4 fitted\nA5 fitted\nA6 fitted\nA7 fitted\nA8 open\nA9 open\n"
               "A/D channel: none\n"
               "CH0 open\nCH1 open\nCH2 open\nCH3 open\nCH4 open\nCH5 open\nCH6 open\nCH7 open\n" + checked;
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

    // Another machine's listing, checked through the File menu, is named wherever the settings
    // go: in the warning of an address it claims, and in the line of whose ports were checked;
    // this machine's, checked again, is named the same way.
    void anotherMachinesListingIsNamed()
    {
        const QString listing = IoportsFixture("nested.txt");
        form->AskListingFileName = [listing] { return listing; };
        form->CheckOtherPorts1->Click();
        Paste(form->BaseEdit, "2A8");
        form->CopySettings1->Click();
        const QString claimed = "ports 2A8-2AF overlap serial (2A8-2AF), claimed in " + Quoted(listing);
        const QString checked = "Checked against the ports commonly in use and those claimed in " + Quoted(listing) +
                                ", another machine's listing";
        QVERIFY2(QGuiApplication::clipboard()->text().endsWith(claimed + '\n' + checked + '\n'),
                 qPrintable(QGuiApplication::clipboard()->text()));
        // The page breaks a long file name where it must: compared without the spaces.
        const auto unspaced = [](QString text) { return text.remove(u' '); };
        const QString sheet = unspaced(PdfTools::Lines(SaveSheet()).join(QString()));
        QVERIFY2(sheet.contains(unspaced("Warning: " + claimed)) && sheet.contains(unspaced(checked + '.')), qPrintable(sheet));

        form->CheckThisPorts1->Click();
        QVERIFY(!form->CheckThisPorts1->Action()->isEnabled());
        form->CopySettings1->Click();
        QVERIFY2(QGuiApplication::clipboard()->text().contains("those claimed in this machine's /proc/ioports\n") ||
                     QGuiApplication::clipboard()->text().contains("commonly in use only, as "),
                 qPrintable(QGuiApplication::clipboard()->text()));
        QVERIFY(!QGuiApplication::clipboard()->text().contains(listing));
    }

    // A listing the File menu opens is read as --ioports reads it: one that cannot be used is
    // said and leaves this machine's ports checked; what is wrong with one that can be used is
    // said, and it is checked.
    void listingsTheMenuOpens_data()
    {
        QTest::addColumn<QString>("listing");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("checked");

        const QString advice = ". Give a copy of /proc/ioports of the card's machine, made as root.";
        const QString missing = IoportsFixture("missing.txt");
        const QString binary = IoportsFixture("binary.txt");
        const QString hidden = IoportsFixture("hidden.txt");
        QTest::newRow("missing") << missing
                                 << "Another machine's ports are not checked, as cannot read " + Quoted(missing) +
                                        ": no such file or directory" + advice
                                 << false;
        QTest::newRow("a folder") << IoportsFixture("")
                                  << "Another machine's ports are not checked, as cannot read " + Quoted(IoportsFixture("")) +
                                         ": file to open is a directory" + advice
                                  << false;
        QTest::newRow("not text") << binary
                                  << "Another machine's ports are not checked, as " + Quoted(binary) +
                                         " is not a text file, so it is no list of I/O ports" + advice
                                  << false;
        QTest::newRow("addresses hidden")
            << hidden
            << Quoted(hidden) + " gives every range as 0000-0000, as the kernel does for users other than root; only the "
                                "ports machines commonly use are checked"
            << true;
        QTest::newRow("read whole") << IoportsFixture("nested.txt") << QString() << true;
    }

    void listingsTheMenuOpens()
    {
        QFETCH(QString, listing);
        QFETCH(QString, message);
        QFETCH(bool, checked);
        QStringList messages;
        const AnsweredMessageBoxes answers([&](const QString& text, const QString&, unsigned) {
            messages.append(text);
            return IDOK;
        });
        form->AskListingFileName = [listing] { return listing; };
        form->CheckOtherPorts1->Click();
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(form->BaseLabelPorts->Caption(), checked ? "For " + QFileInfo(listing).fileName() : QString());
        QCOMPARE(form->CheckThisPorts1->Action()->isEnabled(), checked);
    }

    // The photograph shows the caps the settings fit, each jumper read back from the PDF's image.
    void sheetPhotographShowsTheCapsOfTheSettings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("channels");
        QTest::newRow("every cap fitted") << "000" << 0 << "CCCCCCC" << "COOOOOOO";
        QTest::newRow("no cap fitted") << "3F8" << -1 << "OOOOOOO" << "OOOOOOOO";
        QTest::newRow("some fitted") << "2A8" << 5 << "OCOCOCO" << "OOOOOCOO";
        QTest::newRow("the last of each row") << "1F8" << 7 << "OOOOOOC" << "OOOOOOOC";
    }

    void sheetPhotographShowsTheCapsOfTheSettings()
    {
        QFETCH(QString, typed);
        QFETCH(int, channel);
        QFETCH(QString, base);
        QFETCH(QString, channels);
        Paste(form->BaseEdit, typed);
        ChooseChannel(*form, channel);
        const QImage photo = PdfTools::LargestImage(SaveSheet()).pixels;
        QVERIFY(!photo.isNull());
        QCOMPARE(PhotographedCaps(photo, "A"), base);
        QCOMPARE(PhotographedCaps(photo, "CH"), channels);
        // The window's own photograph keeps the caps the card is delivered with.
        QCOMPARE(form->BoardImage1->PictureFile(), QString(":/qx7700/board.jpg"));
    }

    // Drawn from the double-size photograph, at least 150 pixels an inch on either paper, either
    // way round.
    void sheetPhotographIsSharpOnPaper_data()
    {
        QTest::addColumn<QPageSize::PageSizeId>("paper");
        QTest::addColumn<QPageLayout::Orientation>("orientation");
        QTest::newRow("A4") << QPageSize::A4 << QPageLayout::Portrait;
        QTest::newRow("Letter") << QPageSize::Letter << QPageLayout::Portrait;
        QTest::newRow("A4 landscape") << QPageSize::A4 << QPageLayout::Landscape;
        QTest::newRow("Letter landscape") << QPageSize::Letter << QPageLayout::Landscape;
    }

    void sheetPhotographIsSharpOnPaper()
    {
        QFETCH(QPageSize::PageSizeId, paper);
        QFETCH(QPageLayout::Orientation, orientation);
        Paste(form->BaseEdit, "3F8");
        ChooseChannel(*form, 7);
        const QString file = folder->filePath("sheet.pdf");
        {
            QPdfWriter writer(file);
            writer.setPageLayout(QPageLayout(QPageSize(paper), orientation, QMarginsF()));
            writer.setResolution(300);
            const ShownSettings settings = ReadShownSettings(*form);
            QVERIFY(DrawSettingsSheet(writer, settings, RenderSheetPictures(*form, settings), form->font(), QDate::currentDate()));
        }
        const PdfTools::Image photo = PdfTools::LargestImage(file);
        QCOMPARE(photo.pixels.size(), QSize(1200, 1300));
        QVERIFY2(photo.xPpi >= 150 && photo.yPpi >= 150, qPrintable(QString("%1 x %2 ppi").arg(photo.xPpi).arg(photo.yPpi)));
        QVERIFY(PdfTools::Lines(file).join(u' ').contains(
            "The photograph shows the jumper caps where these settings fit them, not as the card was delivered."));
    }

    // Whatever is lit or open in the window, the sheet is the same: the rings of settings lit,
    // the others idle.
    void sheetIsTheSameWithPopupsOpen()
    {
        Paste(form->BaseEdit, "2A8");
        ChooseChannel(*form, 5);
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTRY_VERIFY(form->OutHighlight->Prepared());
        const QByteArray closed = Timeless(SaveSheet());
        QVERIFY(!closed.isEmpty());

        form->BaseHighlight->OpenPinned();
        QTRY_VERIFY(form->BaseHighlight->Popup() && form->BaseHighlight->Popup()->isVisible());
        form->InHighlight->CMMouseEnter(0);
        QVERIFY(form->InHighlight->Entered());
        QCOMPARE(Timeless(SaveSheet()), closed);
    }

    // Each warning a line of its own, the address's first; a sheet without either has none.
    void sheetWarnings_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("channel");
        QTest::addColumn<QStringList>("warnings");
        const QString overlap = "Warning: ports 3F8-3FF overlap COM1 (3F8-3FF)";
        const QString reserved = "Warning: channel 7 is reserved for the card's temperature sensor";
        QTest::newRow("free address, channel 5") << "300" << 5 << QStringList();
        QTest::newRow("no channel") << "300" << -1 << QStringList();
        QTest::newRow("channel 7") << "300" << 7 << QStringList{reserved};
        QTest::newRow("ports in use, channel 7") << "3F8" << 7 << QStringList{overlap, reserved};
    }

    void sheetWarnings()
    {
        QFETCH(QString, typed);
        QFETCH(int, channel);
        QFETCH(QStringList, warnings);
        Paste(form->BaseEdit, typed);
        ChooseChannel(*form, channel);
        const QStringList lines = PdfTools::Lines(SaveSheet());
        QVERIFY(lines.contains(typed));
        QCOMPARE(lines.filter(QRegularExpression("^Warning|reserved")), warnings);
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
        const QString slips = QString("3FO").repeated(3334);
        const QString zeros = QString(9997, u'0') + "2A9";
        const auto shortened = [](const QString& value) {
            return '"' + value.first(kQuotedStart) + "…\" (" + QString::number(value.size()) + " characters)";
        };
        QTest::newRow("no address") << slips << shortened(slips)
                                    << "QX-7700 jumper settings: none, as the Base Address box holds no address: " +
                                           shortened(slips) + " is not hexadecimal";
        QTest::newRow("an address after many zeros") << zeros << shortened(zeros)
                                                     << "Base address: " + shortened(zeros) + " as typed, set as 2A8";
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
            QVERIFY2(echo.size() < 2000 && !echo.contains(pasted.left(kQuotedWhole + 1)), qPrintable(echo.left(2000)));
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

        const QString refusal = ", as the Base Address box holds no address: \"" + pasted.first(kQuotedStart) +
                                "…\" (10002 characters) is not hexadecimal";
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
