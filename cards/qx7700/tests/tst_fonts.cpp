#include "cards/qx7700/TMainForm.h"
#include "jumpers/JumperLogic.h"
#include "platform/InstalledFace.h"
#include "setupctrls/TPopupForm.h"
#include "tests/ParkedPointer.h"
#include "tests/TestMain.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <memory>

namespace {

// A text as it stands on screen: the font it is drawn in, and where, in its control's parent,
// the control gives it room and the text lies.
struct PlacedText {
    QString where;
    QString text;
    QFont font;
    const QWidget* control = nullptr;
    QRectF room;
    QRectF drawn;
};

// What the user reads of a caption with a mnemonic: "&&" is an ampersand, "&" only underlines.
QString Shown(const QString& caption)
{
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        shown += caption[i];
    }
    return shown;
}

QString NameOf(const QObject* object)
{
    if (const auto* component = dynamic_cast<const TComponent*>(object); component && !component->Name().isEmpty())
        return component->Name();
    return QString::fromLatin1(object->metaObject()->className());
}

// The text laid in room as its alignment puts it, one line in the font's line height.
PlacedText Place(const QString& where, const QString& text, const QFont& font, const QWidget* control, QRectF room,
                 Qt::Alignment alignment)
{
    const QFontMetricsF metrics(font);
    const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
    QPointF at = room.topLeft();
    if (alignment & Qt::AlignRight)
        at.rx() = room.right() - size.width();
    else if (alignment & Qt::AlignHCenter)
        at.rx() = room.center().x() - size.width() / 2;
    if (alignment & Qt::AlignBottom)
        at.ry() = room.bottom() - size.height();
    else if (alignment & Qt::AlignVCenter)
        at.ry() = room.center().y() - size.height() / 2;
    return {where, text, font, control, room, QRectF(at, size)};
}

void AddLabel(std::vector<PlacedText>& texts, const QString& window, const QLabel* label)
{
    const int margin = label->margin();
    const QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin).translated(label->pos());
    texts.push_back(Place(window + "/" + NameOf(label), label->text(), label->font(), label, room,
                          label->alignment()));
}

void AddButton(std::vector<PlacedText>& texts, const QString& window, const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).translated(button->pos());
    texts.push_back(Place(window + "/" + NameOf(button), Shown(button->text()), button->font(), button, room,
                          Qt::AlignCenter));
}

void AddComboItems(std::vector<PlacedText>& texts, const QString& window, const QComboBox* combo)
{
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    const QRect room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                           .translated(combo->pos());
    for (int index = 0; index < combo->count(); ++index)
        texts.push_back(Place(window + "/" + NameOf(combo), combo->itemText(index), combo->font(), combo, room,
                              Qt::AlignLeft | Qt::AlignVCenter));
}

// The menu bar's items, and the items of every menu they open. A bar too narrow for its
// items folds the last ones away, and they have no place on it.
void AddMenuItems(std::vector<PlacedText>& texts, const QString& window, const QWidget* menu)
{
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const auto* bar = qobject_cast<const QMenuBar*>(menu);
        const QRect room = bar ? bar->actionGeometry(action) : static_cast<const QMenu*>(menu)->actionGeometry(action);
        texts.push_back(Place(window + "/" + (bar ? "menu bar" : "menu"), Shown(action->text()), menu->font(), menu, room,
                              Qt::AlignCenter));
        if (action->menu())
            AddMenuItems(texts, window, action->menu());
    }
}

// The caption stands in the title bar, which the window manager draws in its own font and
// furnishes with its own buttons: under openbox's default theme a 194-pixel popup elides
// "Base Address", whatever the program does. What the program answers for is that no window,
// at the smallest width it allows, is narrower than its caption in the application's font.
void AddCaption(std::vector<PlacedText>& texts, const TForm* form)
{
    const QRect room(0, 0, form->minimumWidth() > 0 ? form->minimumWidth() : form->width(), form->height());
    texts.push_back(Place(form->Caption() + "/caption", form->Caption(), QApplication::font(), form, room, Qt::AlignCenter));
}

// Every text of every window: labels, buttons, list items, menus and captions.
std::vector<PlacedText> TextsOnScreen()
{
    std::vector<PlacedText> texts;
    for (const TForm* form : TForm::Forms()) {
        const QString window = form->Caption();
        AddCaption(texts, form);
        for (const QWidget* control : form->findChildren<QWidget*>()) {
            if (control->window() != form || !control->isVisibleTo(form))
                continue;
            if (const auto* label = qobject_cast<const QLabel*>(control); label && !label->text().isEmpty())
                AddLabel(texts, window, label);
            else if (const auto* button = qobject_cast<const QPushButton*>(control))
                AddButton(texts, window, button);
            else if (const auto* combo = qobject_cast<const QComboBox*>(control))
                AddComboItems(texts, window, combo);
            else if (const auto* bar = qobject_cast<const QMenuBar*>(control))
                AddMenuItems(texts, window, bar);
        }
    }
    return texts;
}

QString Describe(const QRectF& rect)
{
    return QString("%1..%2 x %3..%4").arg(rect.left()).arg(rect.right()).arg(rect.top()).arg(rect.bottom());
}

} // namespace

Q_DECLARE_METATYPE(InstalledFace)

// The layout was drawn for the class library's fonts, and its texts must keep their places
// in the faces that stand in for them: the description's main window with every popup open,
// the supporter's windows, and the widest "Actual:" note the base-address box can give.
class TestFonts : public QObject {
    Q_OBJECT

    std::unique_ptr<TMainForm> form;

private slots:
    void initTestCase()
    {
        ParkPointer();
        form = std::make_unique<TMainForm>(nullptr);
        Application()->SetMainForm(form.get());
        form->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // What the first idle moment does: the supporter builds its windows.
        bool done = true;
        form->SetSup->AppIdle(nullptr, done);
        QVERIFY(form->SetSup->HelpForm() && form->SetSup->TechForm());
        const QList<TBoardHighlight*> highlights = form->BoardImage1->findChildren<TBoardHighlight*>();
        QTRY_VERIFY(std::ranges::all_of(highlights, &TBoardHighlight::Prepared));
        for (TBoardHighlight* highlight : highlights) {
            highlight->MenuItemClick(highlight);
            QVERIFY(highlight->Popup());
        }
        // Typed with its lowest bits set, each address the card can take gives its note.
        QString widest;
        QString typed;
        const QFontMetricsF metrics(form->BaseLabelFeedback->font());
        for (quint32 address = 0; address <= TheCard().HighestBase(); address += TheCard().PortCount()) {
            form->BaseEdit->SetText(Hex(address + TheCard().PortCount() - 1));
            if (metrics.horizontalAdvance(form->BaseLabelFeedback->Caption()) > metrics.horizontalAdvance(widest)) {
                widest = form->BaseLabelFeedback->Caption();
                typed = form->BaseEdit->Text();
            }
        }
        form->BaseEdit->SetText(typed);
        QCOMPARE(form->BaseLabelFeedback->Caption(), widest);
    }

    void cleanupTestCase()
    {
        Application()->SetMainForm(nullptr);
        form.reset();
    }

    void textsFitTheirPlaces_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QRectF>("room");
        const std::vector<PlacedText> texts = TextsOnScreen();
        for (const PlacedText& placed : texts)
            QTest::addRow("%s: %s", qPrintable(placed.where), qPrintable(placed.text)) << placed.text << placed.font << placed.room;
    }

    void everyKindOfTextIsMeasured()
    {
        const std::vector<PlacedText> texts = TextsOnScreen();
        for (const char* where : {"Setup/caption", "Setup/menu bar", "Setup/menu", "Setup/HeaderLabel", "Base Address/BaseLabelFeedback",
                                  "Output Channel/IRQLabel4", "Output Channel/CHCombo", "Output Channel/DoneButton",
                                  "Instructions for Settings utility/StartButton", "Instructions for Settings utility/HelpLabel",
                                  "Technical Support/CloseButton"})
            QVERIFY2(std::ranges::any_of(texts, [&](const PlacedText& placed) { return placed.where == where; }), where);
    }

    // Each text's advance and line height within its control's room, in a family that the
    // font database has, so that no text costs fontconfig a search through its fallbacks.
    void textsFitTheirPlaces()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QRectF, room);
        const QFontMetricsF metrics(font);
        const QSizeF size(metrics.horizontalAdvance(text), metrics.height());
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                 qPrintable(QString("%1 by %2 in %3, room %4 by %5").arg(size.width()).arg(size.height()).arg(font.toString())
                                .arg(room.width()).arg(room.height())));
        QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
    }

    // Two texts on one line closer than a space read as one word, "CH1CH2": the channel
    // labels' places overlap, and only narrow enough texts leave a space between them.
    void neighbouringTextsKeepASpaceApart()
    {
        const std::vector<PlacedText> texts = TextsOnScreen();
        QStringList tooClose;
        int neighbours = 0;
        for (auto first = texts.begin(); first != texts.end(); ++first) {
            for (auto second = first + 1; second != texts.end(); ++second) {
                // A list's items take turns in one place; windows and menus lay out their own.
                if (first->control == second->control || first->control->isWindow() || second->control->isWindow()
                    || first->control->parentWidget() != second->control->parentWidget()
                    || first->drawn.bottom() <= second->drawn.top() || second->drawn.bottom() <= first->drawn.top())
                    continue;
                ++neighbours;
                const qreal space = std::max(QFontMetricsF(first->font).horizontalAdvance(u' '),
                                             QFontMetricsF(second->font).horizontalAdvance(u' '));
                const qreal gap = std::max(second->drawn.left() - first->drawn.right(), first->drawn.left() - second->drawn.right());
                if (gap < space)
                    tooClose << QString("%1 at %2 and %3 at %4").arg(first->text, Describe(first->drawn), second->text, Describe(second->drawn));
            }
        }
        QCOMPARE(tooClose, QStringList());
        QVERIFY(neighbours >= 28); // the eight channel labels along their row, two by two
    }

    void chooseFace_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<InstalledFace>("face");
        const QStringList all{"DejaVu Sans", "DejaVu Sans Condensed", "Liberation Sans"};
        const QStringList dejaVu{"DejaVu Sans", "DejaVu Sans Condensed"};
        const QStringList core{"DejaVu Sans", "DejaVu Serif"};
        QTest::newRow("dialog font") << "MS Sans Serif" << all << InstalledFace{"Liberation Sans"};
        QTest::newRow("dialog font, no Liberation") << "MS Sans Serif" << dejaVu << InstalledFace{"DejaVu Sans Condensed"};
        QTest::newRow("dialog font, DejaVu Sans alone, narrowed") << "MS Sans Serif" << core << InstalledFace{"DejaVu Sans", QFont::SemiCondensed};
        QTest::newRow("dialog font, no stand-in") << "MS Sans Serif" << QStringList{"Noto Serif"} << InstalledFace{"MS Sans Serif"};
        QTest::newRow("Tahoma") << "Tahoma" << all << InstalledFace{"Liberation Sans"};
        QTest::newRow("Tahoma, DejaVu Sans alone") << "Tahoma" << core << InstalledFace{"DejaVu Sans", QFont::SemiCondensed};
        QTest::newRow("Verdana, as wide as DejaVu Sans") << "Verdana" << all << InstalledFace{"DejaVu Sans"};
        QTest::newRow("Verdana, no DejaVu") << "Verdana" << QStringList{"Liberation Sans"} << InstalledFace{"Liberation Sans"};
        QTest::newRow("names in any case") << "verdana" << QStringList{"dejavu sans"} << InstalledFace{"DejaVu Sans"};
        QTest::newRow("not the class library's") << "Courier New" << all << InstalledFace{"Courier New"};
    }

    void chooseFace()
    {
        QFETCH(QString, family);
        QFETCH(QStringList, installed);
        QFETCH(InstalledFace, face);
        const InstalledFace chosen = ChooseFace(family, installed);
        QCOMPARE(chosen.family, face.family);
        QCOMPARE(chosen.stretch, face.stretch);
    }

    // Each of the class library's fonts is asked for by the name of a face the font database
    // has, and that face is the one drawn.
    void classLibraryFontsAreInstalledFaces()
    {
        for (const char* family : {"MS Sans Serif", "Tahoma", "Verdana"}) {
            QFont font;
            SetFamily(font, family);
            font.setPixelSize(11);
            const QFontInfo drawn(font);
            QCOMPARE(drawn.family(), font.family());
        }
    }
};

QX_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"
