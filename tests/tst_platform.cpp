#include "ControlParent.h"
#include "IdleLoop.h"
#include "MessageBox.h"
#include "TCanvas.h"
#include "TComboBox.h"
#include "TCustomPanel.h"
#include "TEdit.h"
#include "TForm.h"
#include "TMainMenu.h"
#include "TestMain.h"

#include <QAction>
#include <QScopeGuard>
#include <QMenuBar>
#include <stdexcept>

namespace {

// Records its destruction, so a test can see who went, in which order, and how often.
template <class Base>
class Recorded : public Base {
public:
    Recorded(TComponent* owner, QString name, QStringList& log)
        : Base(owner)
        , log_(log)
    {
        this->SetName(name);
    }
    ~Recorded() override { log_ << this->Name(); }

private:
    QStringList& log_;
};

using Probe = Recorded<TComponent>;
using ProbeControl = Recorded<TControl>;

class ThrowingControl : public TControl {
public:
    using TControl::TControl;
    void Click() override { throw std::runtime_error("Jumper out of reach"); }
};

// A canvas of w by h logical pixels over an image of ratio device pixels to each.
QImage Canvas(int w, int h, const std::function<void(TCanvas&)>& draw, int ratio = 1)
{
    QImage image(w * ratio, h * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        TCanvas canvas(&image);
        draw(canvas);
    }
    return image;
}

QRect BoxOf(const QImage& image, QRgb color)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == color)
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QCursor::setPos(QPoint(2000, 2000));
    }

    void ownerDestroysNewestFirst()
    {
        QStringList log;
        auto* owner = new Probe(nullptr, "Owner", log);
        new Probe(owner, "First", log);
        new Probe(owner, "Second", log);
        delete owner;
        QCOMPARE(log, (QStringList{"Owner", "Second", "First"}));
    }

    void componentDeletedElsewhereLeavesItsOwner()
    {
        QStringList log;
        Probe owner(nullptr, "Owner", log);
        auto* window = new QWidget;
        auto* control = new ProbeControl(&owner, "Control", log);
        auto* kept = new ProbeControl(&owner, "Kept", log);
        control->setParent(window);
        delete window; // Qt deletes the control as the window's child
        QCOMPARE(log, QStringList{"Control"});
        QCOMPARE(owner.ComponentCount(), 1);
        QCOMPARE(owner.Components(0), kept);
    }

    // A control whose Qt parent is destroyed by the owner while it is destroying
    // another component: each goes exactly once.
    void ownedWidgetsInsideOwnedWidgetsGoOnce()
    {
        QStringList log;
        {
            Probe owner(nullptr, "Owner", log);
            auto* inner = new ProbeControl(&owner, "Inner", log);
            auto* outer = new ProbeControl(&owner, "Outer", log);
            inner->setParent(outer);
        }
        QCOMPARE(log, (QStringList{"Owner", "Outer", "Inner"}));
    }

    void namesAreFoundAndKeptUniqueWithoutRegardToCase()
    {
        QStringList log;
        Probe owner(nullptr, "Owner", log);
        auto* base = new Probe(&owner, "BaseAddress1", log);
        QCOMPARE(owner.FindComponent(u"baseaddress1"), base);
        QCOMPARE(owner.FindComponent(u"BaseAddress2"), nullptr);
        QCOMPARE(owner.FindComponent(u""), nullptr);
        auto* other = new Probe(&owner, "Other", log);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, other->SetName("BASEADDRESS1"));
        QCOMPARE(other->Name(), QString("Other"));
        base->SetName("baseAddress1");
        QCOMPARE(base->Name(), QString("baseAddress1"));
        // A renamed or destroyed component leaves its old name free.
        other->SetName("Renamed");
        QCOMPARE(owner.FindComponent(u"other"), nullptr);
        QCOMPARE(owner.FindComponent(u"RENAMED"), other);
        delete base;
        QCOMPARE(owner.FindComponent(u"BaseAddress1"), nullptr);
        auto* again = new Probe(&owner, "BaseAddress1", log);
        QCOMPARE(owner.FindComponent(u"baseaddress1"), again);
    }

    void editRaisesOnChangeForEveryRealChange()
    {
        TEdit edit(nullptr);
        QStringList seen;
        edit.OnChange = [&](TComponent* sender) {
            QCOMPARE(sender, &edit);
            seen << edit.Text();
        };
        QTest::keyClicks(&edit, "2A");
        edit.SetText("300");
        edit.SetText("300");
        QCOMPARE(seen, (QStringList{"2", "2A", "300"}));
    }

    void editParentColour()
    {
        TCustomPanel panel(nullptr);
        panel.SetColor(clYellow);
        auto* edit = new TEdit(&panel);
        SetParentControl(edit, &panel);
        QCOMPARE(edit->Color(), clWindow);
        edit->SetParentColor(true);
        QCOMPARE(edit->Color(), clYellow);
        QCOMPARE(edit->palette().color(QPalette::Base), ToQColor(clYellow));
        edit->SetColor(clWindow);
        QVERIFY(!edit->ParentColor());
        QCOMPARE(edit->palette().color(QPalette::Base), ToQColor(clWindow));
    }

    void comboRaisesOnChangeOnlyForTheUsersChoice()
    {
        TComboBox combo(nullptr);
        combo.addItems({"A", "B", "C"});
        combo.SetItemIndex(-1);
        int changes = 0;
        combo.OnChange = [&](TComponent*) { ++changes; };
        combo.SetItemIndex(1);
        QCOMPARE(changes, 0);
        QTest::keyClick(&combo, Qt::Key_Down);
        QCOMPARE(changes, 1);
        QCOMPARE(combo.ItemIndex(), 2);
    }

    void panelEnterOnlyFromOutside()
    {
        TForm form(nullptr);
        auto* outside = new TEdit(&form);
        auto* panel = new TCustomPanel(&form);
        auto* first = new TEdit(&form);
        auto* second = new TEdit(&form);
        auto* list = new TComboBox(&form);
        list->addItems({"A", "B"});
        SetParentControl(outside, &form);
        SetParentControl(panel, &form);
        SetParentControl(first, panel);
        SetParentControl(second, panel);
        SetParentControl(list, panel);
        list->move(0, 40);
        int enters = 0;
        panel->OnEnter = [&](TComponent* sender) {
            QCOMPARE(sender, panel);
            ++enters;
        };
        form.resize(200, 100);
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        outside->setFocus();
        QTRY_VERIFY(outside->hasFocus());
        first->setFocus();
        QTRY_COMPARE(enters, 1);
        second->setFocus();
        QTRY_VERIFY(second->hasFocus());
        QCOMPARE(enters, 1);
        outside->setFocus();
        second->setFocus();
        QTRY_COMPARE(enters, 2);

        // Focus that goes to another window, or into the list's drop-down, and comes back
        // to where it was enters nothing.
        TForm other(nullptr);
        other.resize(100, 100);
        other.Show();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        form.Show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(second->hasFocus());
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        list->showPopup();
        QTRY_VERIFY(!list->hasFocus());
        list->hidePopup();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(RunUntilIdle());
        QCOMPARE(enters, 2);
    }

    void clickGoesToTheControlOnly()
    {
        TForm form(nullptr);
        auto* panel = new TCustomPanel(&form);
        auto* inner = new TControl(&form);
        SetParentControl(panel, &form);
        SetParentControl(inner, panel);
        panel->setGeometry(10, 10, 100, 100);
        inner->setGeometry(10, 10, 30, 30);
        int panelClicks = 0;
        int innerClicks = 0;
        panel->OnClick = [&](TComponent*) { ++panelClicks; };
        inner->OnClick = [&](TComponent*) { ++innerClicks; };
        form.resize(200, 200);
        form.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, inner->mapTo(&form, QPoint(5, 5)));
        QTRY_COMPARE(innerClicks, 1);
        QCOMPARE(panelClicks, 0);
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, panel->mapTo(&form, QPoint(80, 80)));
        QTRY_COMPARE(panelClicks, 1);
        QCOMPARE(innerClicks, 1);
    }

    void controlParentIsTheFormNotItsClientArea()
    {
        TForm form(nullptr);
        auto* panel = new TCustomPanel(&form);
        auto* inner = new TCustomPanel(&form);
        SetParentControl(panel, &form);
        SetParentControl(inner, panel);
        QCOMPARE(ParentControl(panel), &form);
        QCOMPARE(ParentControl(inner), panel);
        QCOMPARE(panel->parentWidget(), form.ClientArea());
    }

    // Whichever way Qt reaches a handler that throws, the message is shown in a message
    // box, the exception goes no further, and the next event is handled as usual.
    void exceptionFromAHandlerIsReportedAndTheProgramGoesOn_data()
    {
        QTest::addColumn<QString>("source");
        for (const char* source : {"control click", "edit change", "menu item", "idle"})
            QTest::newRow(source) << QString(source);
    }

    void exceptionFromAHandlerIsReportedAndTheProgramGoesOn()
    {
        QFETCH(QString, source);
        QStringList reported;
        SetMessageBoxHandler([&](const QString& text, const QString&, unsigned flags) {
            reported << text + ((flags & MB_ICONERROR) ? "" : " (no error icon)");
            return IDOK;
        });
        const auto fail = [](TComponent*) { throw std::runtime_error("Jumper out of reach"); };
        ThrowingControl control(nullptr);
        TEdit edit(nullptr);
        edit.OnChange = fail;
        TMenuItem item(nullptr);
        item.OnClick = fail;
        for (int time = 0; time < 2; ++time) {
            if (source == "control click") {
                QTest::mouseClick(&control, Qt::LeftButton);
            } else if (source == "edit change") {
                edit.SetText(QString::number(time));
                QCOMPARE(edit.Text(), QString::number(time));
            } else if (source == "menu item") {
                item.Action()->trigger();
            } else {
                Application()->OnIdle = [](TComponent*, bool&) { throw std::runtime_error("Jumper out of reach"); };
                QEventLoop loop;
                QTimer::singleShot(20, &loop, &QEventLoop::quit);
                loop.exec();
                Application()->OnIdle = nullptr;
            }
        }
        SetMessageBoxHandler({});
        QVERIFY(reported.size() >= 2);
        QCOMPARE(QSet<QString>(reported.begin(), reported.end()), QSet<QString>{"Jumper out of reach"});
    }

    void idleHandlerMayUnhookItself()
    {
        int runs = 0;
        Application()->OnIdle = [&](TComponent*, bool& done) {
            QVERIFY(done);
            ++runs;
            Application()->OnIdle = nullptr;
        };
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(runs, 1);
    }

    // Idle means nothing is left to do: what was queued comes first, and the main window's
    // first frame, which comes when the window system exposes it.
    void idleHandlerWaitsForTheQueueAndTheFirstFrame()
    {
        TForm form(nullptr);
        Application()->SetMainForm(&form);
        const auto unhook = qScopeGuard([] { Application()->SetMainForm(nullptr); });
        form.show();
        bool queuedCallRan = false;
        QMetaObject::invokeMethod(&form, [&] { queuedCallRan = true; }, Qt::QueuedConnection);
        bool queueDrained = false;
        bool exposed = false;
        QEventLoop loop;
        Application()->OnIdle = [&](TComponent*, bool&) {
            queueDrained = queuedCallRan;
            exposed = form.windowHandle()->isExposed();
            Application()->OnIdle = nullptr;
            loop.quit();
        };
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(!Application()->OnIdle);
        QVERIFY(queueDrained);
        QVERIFY(exposed);
    }

    // The report of an idle handler's exception runs an event loop of its own, which is
    // idle too: the handler must not run again from inside it.
    void idleHandlerIsNotReenteredFromItsOwnReport()
    {
        SetMessageBoxHandler([](const QString&, const QString&, unsigned) {
            QEventLoop box;
            QTimer::singleShot(10, &box, &QEventLoop::quit);
            box.exec();
            return IDOK;
        });
        int depth = 0;
        int deepest = 0;
        Application()->OnIdle = [&](TComponent*, bool&) {
            ++depth;
            const auto leave = qScopeGuard([&] { --depth; });
            deepest = std::max(deepest, depth);
            throw std::runtime_error("Jumper out of reach");
        };
        QEventLoop loop;
        QTimer::singleShot(50, &loop, &QEventLoop::quit);
        loop.exec();
        Application()->OnIdle = nullptr;
        SetMessageBoxHandler({});
        QCOMPARE(deepest, 1);
    }

    void menuItemsKeepTheirOwnCheckMark()
    {
        TForm form(nullptr);
        auto* menu = new TMainMenu(&form);
        auto* file = new TMenuItem(&form);
        auto* exit = new TMenuItem(&form);
        file->SetCaption("&File");
        exit->SetCaption("&Exit");
        menu->Items()->Add(file);
        file->Add(exit);
        form.SetMenu(menu);
        QList<bool> checkedAtClick;
        exit->OnClick = [&](TComponent* sender) {
            QCOMPARE(sender, exit);
            checkedAtClick << exit->Checked();
        };
        exit->SetChecked(true);
        exit->Action()->trigger();
        exit->SetChecked(false);
        exit->Action()->trigger();
        QCOMPARE(checkedAtClick, (QList<bool>{true, false}));
        QCOMPARE(menu->MenuBar()->actions().size(), 1);
        QCOMPARE(menu->MenuBar()->actions().at(0)->text(), QString("&File"));
    }

    void menuItemsInsertAtAnIndex()
    {
        TForm form(nullptr);
        auto* menu = new TMainMenu(&form);
        const QStringList captions{"&File", "&Help", "&Settings"};
        for (const QString& caption : captions) {
            auto* item = new TMenuItem(&form);
            item->SetCaption(caption);
            if (caption == "&Settings")
                menu->Items()->Insert(1, item);
            else
                menu->Items()->Add(item);
        }
        QStringList onBar;
        for (const QAction* action : menu->MenuBar()->actions())
            onBar << action->text();
        QCOMPARE(onBar, (QStringList{"&File", "&Settings", "&Help"}));
        QCOMPARE(menu->Items()->Items(1)->Caption(), QString("&Settings"));
    }

    // Figures cover their box (X1, Y1, X2, Y2) as the pixels X1..X2-1 and Y1..Y2-1.
    void figuresCoverTheirBox_data()
    {
        QTest::addColumn<int>("figure");
        QTest::addColumn<bool>("outlined");
        QTest::addColumn<int>("ratio");
        for (const int ratio : {1, 2}) {
            QTest::addRow("rectangle, ratio %d", ratio) << 0 << true << ratio;
            QTest::addRow("rectangle without pen, ratio %d", ratio) << 0 << false << ratio;
            QTest::addRow("round rectangle, ratio %d", ratio) << 1 << true << ratio;
            QTest::addRow("ellipse, ratio %d", ratio) << 2 << true << ratio;
            QTest::addRow("ellipse without pen, ratio %d", ratio) << 2 << false << ratio;
        }
    }

    void figuresCoverTheirBox()
    {
        QFETCH(int, figure);
        QFETCH(bool, outlined);
        QFETCH(int, ratio);
        const QImage image = Canvas(20, 20, [&](TCanvas& canvas) {
            canvas.Pen = {clBlack, outlined ? psSolid : psClear};
            canvas.Brush = {clRed, bsSolid};
            if (figure == 0)
                canvas.Rectangle(3, 4, 13, 10);
            else if (figure == 1)
                canvas.RoundRect(3, 4, 13, 10, 4, 4);
            else
                canvas.Ellipse(3, 4, 13, 10);
        }, ratio);
        // On a finer grid the box, and the pen's width, cover as many more device pixels.
        const auto onDevice = [ratio](QRect box) { return QRect(box.topLeft() * ratio, box.size() * ratio); };
        const QRgb outer = outlined ? qRgb(0, 0, 0) : qRgb(255, 0, 0);
        QCOMPARE(BoxOf(image, outer), onDevice(QRect(QPoint(3, 4), QPoint(12, 9))));
        if (outlined)
            QCOMPARE(BoxOf(image, qRgb(255, 0, 0)), onDevice(QRect(QPoint(4, 5), QPoint(11, 8))));
    }

    // On a grid twice as fine a figure is rasterised there, not enlarged: the top line of
    // Ellipse(3, 4, 13, 10), six pixels long at ratio 1, is eight device pixels, not twelve.
    void figuresAreRasterisedOnTheDeviceGrid()
    {
        const QImage image = Canvas(20, 20, [](TCanvas& canvas) {
            canvas.Pen.Style = psClear;
            canvas.Brush = {clRed, bsSolid};
            canvas.Ellipse(3, 4, 13, 10);
        }, 2);
        QCOMPARE(BoxOf(image.copy(0, 8, 40, 1), qRgb(255, 0, 0)), QRect(12, 0, 8, 1));
    }

    void clearBrushLeavesTheInside()
    {
        const QImage image = Canvas(10, 10, [](TCanvas& canvas) {
            canvas.Brush.Style = bsClear;
            canvas.Rectangle(1, 1, 9, 9);
        });
        QCOMPARE(image.pixel(1, 1), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(8, 8), qRgb(0, 0, 0));
        QCOMPARE(image.pixel(4, 4), qRgb(255, 255, 255));
        QCOMPARE(image.pixel(9, 9), qRgb(255, 255, 255));
    }
};

QX_TEST_MAIN(TestPlatform)
#include "tst_platform.moc"
