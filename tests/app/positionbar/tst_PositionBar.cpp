/*
 * Drives the fields, the lock box and the anchor buttons by clicks, keys and emitted signals, then
 * reads the outcome from the object's record, the undo stack and the text the fields show. Lengths
 * are in mm and addRect places an object by its centre, so an expected position depends on the
 * anchor in force; the cases that choose anchor 1 go back to 5 at their end. The cases named in
 * m_shared work on one window, while the anchor case and the rows in another language build their
 * own. The strings in that list are slot names and have to follow a renamed slot.
 */
#include "PositionBarFixture.h"
#include "SharedWindow.h"

#include "AppTranslation.h"
#include "Device/ConfigSettings.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "SystemSwitches.h"
#include "TopCommonWindows/DrawToolBar.h"
#include "TopCommonWindows/ShortcutToolbar.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <memory>

#include "TestRegistry.h"

// The position and size bar inside the real main window.
class TestPositionBar : public QObject
{
    Q_OBJECT
private:
    // The cases that take the window as a new one holds it share one.
    SharedWindow<PositionBarWindow> m_shared{{"committedEditMarksAndUndoesInOneStep",
                                              "typedXMovesOnlyWhenItReads",
                                              "typedZeroMovesTheObject",
                                              "sizeEditsHandTheFacadeTheNewSize",
                                              "lockedZeroSizeHandsNothingOn",
                                              "groupLockLocksEveryLeaf",
                                              "emptySelectionDisablesEveryControl",
                                              "objectListRowShowsItsPosition",
                                              "strideReachesTheDrawingBar"}};

private slots:
    // Runs before the first case, so that paths taken from QStandardPaths lead to the test folders
    // and not to the operator's own settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // Qt Test calls init and cleanup around each data row as well as each plain case, so a row
    // starts from reset files even where the window is shared.
    void init()
    {
        m_shared.init();
        resetPositionBarFiles();
    }
    void cleanup() { m_shared.cleanup(); }
    void cleanupTestCase() { m_shared.reset(); }

    // Anchor 1 is the top left corner: a 10 x 4 object centred on 0 shows -5 and -2 there. The
    // case builds two windows of its own, one after the other, because it checks what the second
    // takes over from the first.
    void cornerAnchorShowsTheCornerAndMovesTheCentre()
    {
        {
            // Lives in an inner block, so the first window is destroyed before the settings file
            // is read and the second window is built.
            PositionBarWindow w;
            QGraphicsItem *item = w.addRect(10, 4);
            QCOMPARE(w.field("XpLineEdit")->text(), QStringLiteral("0.000"));
            w.field<QRadioButton>("radioButton_1")->click();
            QCOMPARE(w.field("XpLineEdit")->text(), QStringLiteral("-5.000"));
            QCOMPARE(w.field("YpLineEdit")->text(), QStringLiteral("-2.000"));
            // Choosing the anchor moved nothing.
            QCOMPARE(w.record(item).pos, QPointF(0, 0));

            // Counted after the anchor click, so the single step expected below belongs to the
            // typed value alone.
            const int steps = w.undoStack()->count();
            w.field("XpLineEdit")->setText(QStringLiteral("0"));
            QVERIFY(w.field<NumberField>("XpLineEdit")->commit());
            // The typed 0 is where the left edge goes, and half the width of 10 lies to its right:
            // the centre lands on 5, and Y is untouched.
            QCOMPARE(w.record(item).pos.x(), 5.0);
            QCOMPARE(w.record(item).pos.y(), 0.0);
            QCOMPARE(w.undoStack()->count(), steps + 1);
            w.undoStack()->undo();
            QCOMPARE(w.record(item).pos.x(), 0.0);
        }
        // The anchor survives a restart.
        QCOMPARE(QSettings(TolvicWidget::systemSettingsPath(), QSettings::IniFormat).value("System/azimuth").toInt(), 1);
        PositionBarWindow again;
        QCOMPARE(again.positionBar()->anchor(), 1);
        QVERIFY(again.field<QRadioButton>("radioButton_1")->isChecked());
        // Goes back to the centre anchor, which the expected positions of the other cases count
        // from unless they choose one themselves.
        again.field<QRadioButton>("radioButton_5")->click();
    }

    // A committed X moves the object once; what is no number is refused on
    // screen and moves nothing.
    void typedXMovesOnlyWhenItReads_data()
    {
        // The x column is where the object ends up, not what was typed: a refused row expects 0,
        // where addRect put the object. The row with 0.009 is the odd one, as the field accepts
        // the value without a box and the object still stays at 0.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<double>("x");
        QTest::newRow("minus") << "-" << true << 0.0;
        QTest::newRow("empty") << "" << true << 0.0;
        QTest::newRow("letters") << "x1" << true << 0.0;
        QTest::newRow("within 0.01") << "0.009" << false << 0.0;
        QTest::newRow("trailing point") << "12." << false << 12.0;
        QTest::newRow("negative") << "-3.5" << false << -3.5;
        QTest::newRow("far beyond any lens") << "20000" << true << 0.0;
    }
    void typedXMovesOnlyWhenItReads()
    {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        QFETCH(double, x);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        const int steps = w.undoStack()->count();
        auto *field = w.field<NumberField>("XpLineEdit");
        field->setText(typed);
        // setText alone commits nothing, so the object must still be where it was added.
        QCOMPARE(w.record(item).pos.x(), 0.0);
        // The answer has to be ready before commit(), since a refused value opens its message box
        // inside that call. The same object counts the boxes: one for a refused value, none for an
        // accepted one.
        Prompt::Answers boxes({QMessageBox::Ok});
        QCOMPARE(field->commit(), !refused);
        QCOMPARE(boxes.requests().size(), refused ? 1 : 0);
        QCOMPARE(w.record(item).pos.x(), x);
        // An x of 0 covers both the refused rows and the accepted 0.009: neither may leave an undo
        // step that changes nothing.
        QCOMPARE(w.undoStack()->count(), x == 0.0 ? steps : steps + 1);
    }

    // Typed key by key into the real field: a first value moves the object
    // away, then 0 brings it back. The field never showed the first move
    // back, so 0 must count against where the object is, not against what
    // the field showed when the object was selected.
    void typedZeroMovesTheObject_data()
    {
        // The centre column serves twice: the object is added there, and the typed 0 must bring it
        // back there. For anchor 1 it is (5, 2), half of 10 x 4, which puts the top left corner on
        // 0.
        QTest::addColumn<bool>("alongX");
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QPointF>("centre"); // where 0 puts the centre, mm
        QTest::newRow("X after 12") << true << 5 << "12" << QPointF(0, 0);
        QTest::newRow("Y after -7.5") << false << 5 << "-7.5" << QPointF(0, 0);
        // The top left corner is at 0 when selected: 0 puts it back there.
        QTest::newRow("left edge after 20") << true << 1 << "20" << QPointF(5, 2);
        QTest::newRow("top edge after 3") << false << 1 << "3" << QPointF(5, 2);
    }
    void typedZeroMovesTheObject()
    {
        QFETCH(bool, alongX);
        QFETCH(int, anchor);
        QFETCH(QString, first);
        QFETCH(QPointF, centre);
        PositionBarWindow &w = m_shared.get();
        // The clicks and keys below go through the real widgets, so the window is shown and waited
        // for before any are sent.
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QGraphicsItem *item = w.addRect(10, 4, centre.x(), centre.y());
        w.field<QRadioButton>(qPrintable(QStringLiteral("radioButton_%1").arg(anchor)))->click();
        QLineEdit *field = w.field(alongX ? "XpLineEdit" : "YpLineEdit");
        QCOMPARE(field->text(), QStringLiteral("0.000"));
        // Ctrl+A selects the old text so that the first key replaces it; without it the digits
        // would be added to 0.000. Return commits.
        const auto typeInto = [field](const QString &text) {
            QTest::mouseClick(field, Qt::LeftButton);
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(field, text);
            QTest::keyClick(field, Qt::Key_Return);
        };
        const auto along = [alongX](const QPointF &p) { return alongX ? p.x() : p.y(); };
        // The record holds the centre, not the anchor point. For the left edge row start is 5, and
        // typing 20 moves the edge from 0 to 20 and so the centre to 25, which is start plus the
        // typed value.
        const double start = along(w.record(item).pos);

        typeInto(first);
        QCOMPARE(along(w.record(item).pos), start + first.toDouble());
        // Counted after the first move, so the check below sees the step of the 0 alone.
        const int steps = w.undoStack()->count();
        typeInto(QStringLiteral("0"));
        QCOMPARE(field->text(), QStringLiteral("0.000"));
        QCOMPARE(w.record(item).pos, centre);
        QCOMPARE(w.undoStack()->count(), steps + 1);
        // The other coordinate stayed.
        QCOMPARE(alongX ? w.record(item).pos.y() : w.record(item).pos.x(), alongX ? centre.y() : centre.x());
        // The window is shared, so the anchor chosen for this row is not left to the cases after
        // it.
        w.field<QRadioButton>("radioButton_5")->click();
    }

    // The size column is the whole expected size and otherShown the text of the field that was not
    // edited. The object starts as 10 x 5, so the locked rows keep 2 to 1: width 20 gives height
    // 10, and height 10 gives width 20. The field names differ in the case of one letter,
    // WidthlineEdit against HeightLineEdit, and are looked up as written.
    void sizeEditsHandTheFacadeTheNewSize_data()
    {
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("otherShown");
        // 0.02 mm and less is refused on screen: the size stays.
        QTest::newRow("0.02 refused") << false << "WidthlineEdit" << "0.02" << QSizeF(10, 5) << "5";
        QTest::newRow("0.03 applied") << false << "WidthlineEdit" << "0.03" << QSizeF(0.03, 5) << "5";
        QTest::newRow("locked width") << true << "WidthlineEdit" << "20" << QSizeF(20, 10) << "10";
        QTest::newRow("locked height") << true << "HeightLineEdit" << "10" << QSizeF(20, 10) << "20";
        QTest::newRow("free height") << false << "HeightLineEdit" << "8" << QSizeF(10, 8) << "10";
    }
    void sizeEditsHandTheFacadeTheNewSize()
    {
        QFETCH(bool, locked);
        QFETCH(QString, edit);
        QFETCH(QString, typed);
        QFETCH(QSizeF, size);
        QFETCH(QString, otherShown);
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 5);
        // The lock is set on the object and the object then selected, so the check box has to take
        // its state from the object rather than from a click.
        w.facade()->setItemWHLock(item, locked);
        w.select(item);
        QCOMPARE(w.field<QCheckBox>("LockCheckBox")->isChecked(), locked);
        QLineEdit *field = w.field(edit.toLatin1());
        field->setText(typed);
        // Needed for the row with 0.02, whose refusal opens a box while the signal below is
        // handled.
        Prompt::Answers boxes({QMessageBox::Ok});
        // setText does not emit editingFinished, so the signal that ends an edit is sent by hand.
        emit field->editingFinished();
        const s_itemPropety r = w.record(item);
        // Compared as float because QCOMPARE holds two doubles to about twelve digits, more than a
        // size such as 0.03 keeps once it has passed through single precision.
        QCOMPARE(float(r.width), float(size.width()));
        QCOMPARE(float(r.height), float(size.height()));
        QLineEdit *other = w.field(edit == "WidthlineEdit" ? "HeightLineEdit" : "WidthlineEdit");
        QCOMPARE(other->text(), otherShown);
    }

    // A line has height 0, so there is no ratio to keep: scaling its width by 4 / 0 would give
    // infinity. The edit must therefore leave the width as it was and add no undo step.
    void lockedZeroSizeHandsNothingOn()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *line = w.addLine();
        w.facade()->setItemWHLock(line, true);
        w.select(line);
        const s_itemPropety before = w.record(line);
        QCOMPARE(before.height, 0.0);
        const int steps = w.undoStack()->count();
        w.field("HeightLineEdit")->setText(QStringLiteral("4"));
        emit w.field("HeightLineEdit")->editingFinished();
        QCOMPARE(w.undoStack()->count(), steps);
        QCOMPARE(w.record(line).width, before.width);
        QVERIFY(std::isfinite(w.record(line).width));
    }

    // A group has no lock of its own to look at here: the box is checked with the group selected,
    // and the lock is then asked of both rectangles inside it.
    void groupLockLocksEveryLeaf()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *a = w.addRect(4, 4, -10);
        QGraphicsItem *b = w.addRect(4, 4, 10);
        w.facade()->setSelecteds({a, b}, true);
        // Grouping leaves the new group as the one selected object, which is how the case gets
        // hold of it.
        w.facade()->sceneItemToGroup(true);
        QGraphicsItem *group = w.onlySelected();
        QVERIFY(group);
        w.select(group);
        QCOMPARE(w.record(group).id, int(GroupShapeId));
        // setChecked signals only when the state changes, so this reaches the leaves only because
        // the new group starts unlocked.
        w.field<QCheckBox>("LockCheckBox")->setChecked(true);
        QVERIFY(w.facade()->getItemWHLock(a));
        QVERIFY(w.facade()->getItemWHLock(b));
        QCOMPARE(w.field("AngleLineEdit")->text(), QStringLiteral("0.000"));
    }

    // With nothing selected the position fields go empty, while the angle shows 0.000 and the
    // centre anchor is checked. The object is added first so that the controls are seen to go from
    // enabled to disabled.
    void emptySelectionDisablesEveryControl()
    {
        PositionBarWindow &w = m_shared.get();
        w.addRect(10, 4);
        QVERIFY(w.field("XpLineEdit")->isEnabled());
        w.selectNothing();
        QList<QWidget *> controls{w.field("XpLineEdit"), w.field("YpLineEdit"), w.field("WidthlineEdit"),
                                  w.field("HeightLineEdit"), w.field<QCheckBox>("LockCheckBox"),
                                  w.field("AngleLineEdit")};
        for (int i = 1; i <= 9; ++i)
            controls << w.positionBar()->findChild<QRadioButton *>(QStringLiteral("radioButton_%1").arg(i));
        // QVERIFY2 prints the object name, since one failing line stands for fifteen controls.
        for (QWidget *control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        QCOMPARE(w.field("AngleLineEdit")->text(), QStringLiteral("0.000"));
        QVERIFY(w.field("XpLineEdit")->text().isEmpty());
        QVERIFY(w.field<QRadioButton>("radioButton_5")->isChecked());
    }

    // A committed field edit on a saved project marks the project modified
    // and undoes in one step to the value before it, whatever was typed on
    // the way; French takes a decimal comma, and a point where it cannot be
    // misread.
    void committedEditMarksAndUndoesInOneStep_data()
    {
        // The before column is what the new 10 x 4 object at 0 holds for that field, and also what
        // one undo must bring back. Typed text and typedValue are kept apart because 12,5 in
        // French has to arrive as 12.5.
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("typedValue");
        QTest::addColumn<double>("before");
        QTest::newRow("X") << "XpLineEdit" << 0 << "25" << 25.0 << 0.0;
        QTest::newRow("Y") << "YpLineEdit" << 0 << "-7.5" << -7.5 << 0.0;
        QTest::newRow("Width, French") << "WidthlineEdit" << 4 << "12,5" << 12.5 << 10.0;
        QTest::newRow("Height") << "HeightLineEdit" << 0 << "8" << 8.0 << 4.0;
        QTest::newRow("Rotation, French point") << "AngleLineEdit" << 4 << "7.5" << 7.5 << 0.0;
        QTest::newRow("Rotation, French comma") << "AngleLineEdit" << 4 << "12,5" << 12.5 << 0.0;
    }
    void committedEditMarksAndUndoesInOneStep()
    {
        QFETCH(QString, field);
        QFETCH(int, language);
        QFETCH(QString, typed);
        QFETCH(double, typedValue);
        QFETCH(double, before);
        applyLanguageLocale(language);
        // Declared before the own window, so that window is destroyed first and the folder with
        // its saved project is removed after it.
        QTemporaryDir dir;
        // The program's language is set before its window is built: a row
        // in another language builds its own.
        std::unique_ptr<PositionBarWindow> own;
        if (language != 0) {
            // The shared window goes before the own one is built, so the two never exist side by
            // side.
            m_shared.reset();
            own = std::make_unique<PositionBarWindow>();
        }
        PositionBarWindow &w = own ? *own : m_shared.get();
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QGraphicsItem *item = w.addRect(10, 4);
        {
            // The save asks for a file name, and the queued path answers it. The block ends the
            // queue with the save, so it cannot answer anything that is asked later.
            Prompt::Answers answers({dir.filePath(QStringLiteral("plate.pvkx"))});
            w.window.shortcutToolbar()->button(ShortcutToolbar::Save)->click();
        }
        // The save gives the clean state that the rest is measured against: the edit must leave it
        // and the undo must return to it.
        QVERIFY(!w.window.isWindowModified());
        // Reads the object's record afresh at each call, so the same check serves before the edit,
        // while typing, after Return and after the undo.
        const auto valueOf = [&w, item, &field] {
            const s_itemPropety r = w.record(item);
            if (field == QLatin1String("XpLineEdit"))
                return r.pos.x();
            if (field == QLatin1String("YpLineEdit"))
                return r.pos.y();
            if (field == QLatin1String("WidthlineEdit"))
                return r.width;
            if (field == QLatin1String("HeightLineEdit"))
                return r.height;
            return r.angle;
        };
        QCOMPARE(valueOf(), before);
        auto *edit = w.field<NumberField>(qPrintable(field));
        const int steps = w.undoStack()->count();
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, typed);
        // Nothing moves while the operator types.
        QCOMPARE(valueOf(), before);
        QVERIFY(!w.window.isWindowModified());
        QTest::keyClick(edit, Qt::Key_Return);
        // The tolerance is absolute because the relative one of QCOMPARE allows nothing when one
        // side is 0, which is the value most rows return to.
        QVERIFY2(qAbs(valueOf() - typedValue) < 1e-4, qPrintable(QString::number(valueOf())));
        QCOMPARE(w.undoStack()->count(), steps + 1);
        // The title's mark follows the window's modified state.
        QVERIFY(w.window.isWindowModified());
        w.window.shortcutToolbar()->button(ShortcutToolbar::Undo)->click();
        QVERIFY2(qAbs(valueOf() - before) < 1e-4, qPrintable(QString::number(valueOf())));
        // The field has to follow the undo as well: it must show the old value again without the
        // object being selected anew.
        QCOMPARE(edit->value(), before);
        QVERIFY(!w.window.isWindowModified());
        // The default locale belongs to the whole process, so it is put back for the cases that
        // follow.
        QLocale::setDefault(QLocale::c());
    }

    void objectListRowShowsItsPosition()
    {
        PositionBarWindow &w = m_shared.get();
        QGraphicsItem *item = w.addRect(10, 4);
        {
            // The list selects without the bar hearing of it.
            const QSignalBlocker quiet(w.facade());
            // 50 scene units make 1 mm, so this is a move by 7 mm.
            item->moveBy(7 * 50, 0);
        }
        // The field still shows the old position, which proves that the text below comes from the
        // list's signal and not from the move.
        QCOMPARE(w.field("XpLineEdit")->text(), QStringLiteral("0.000"));
        emit w.objList()->sendUpdatePosition();
        QCOMPARE(w.field("XpLineEdit")->text(), QStringLiteral("7.000"));
    }

    void strideReachesTheDrawingBar()
    {
        PositionBarWindow &w = m_shared.get();
        // No commit follows: the change of text alone has to carry the stride over. 2.5 is exact
        // in a float, so the comparison needs no tolerance.
        w.field("lineEdit_stride")->setText(QStringLiteral("2.5"));
        QCOMPARE(w.window.drawToolBar()->stride(), 2.5f);
    }
};

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELTRANE_TEST(TestPositionBar)
#include "tst_PositionBar.moc"
