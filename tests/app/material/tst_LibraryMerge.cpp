/*
 * Checks how two material libraries are combined, first through the plain functions and then
 * through the dialog that offers the same policies. Entries are split by whether their path occurs
 * on both sides, merged under a policy, and flattened to short text rows so that path, colour and
 * surviving value are compared together. The writer is checked by loading its output back as a
 * tree. The dialog cases answer its prompts through Prompt::Answers and press its buttons by name
 * or by invoking the slot, with the data folder emptied before each test.
 */
#include "GeneralWidget/MaterialDepot/LibraryMerge.h"
#include "GeneralWidget/MaterialDepot/MergeDepotWidget.h"
#include "GeneralWidget/Prompt.h"

#include <QListView>
#include <QRadioButton>
#include <QStandardItemModel>
#include "TestWait.h"

#include "MaterialFixture.h"
#include "TestRegistry.h"

using namespace MaterialFixture;
using LibraryMerge::Policy;

namespace {

// The path comes from pathOf() rather than being spelled out, so it agrees with what the merge
// compares. Speed serves as a tag that tells which side an entry came from.
LibraryEntry entry(const QString &m, const QString &t, const QString &d, int value = 0)
{
    LibraryEntry e;
    e.material = m;
    e.thickness = t;
    e.description = d;
    e.path = LibraryEntry::pathOf(m, t, d);
    e.params = {{QStringLiteral("Speed"), value}};
    return e;
}

// "path|colour|Speed" per row; colour n (none), g (green), r (red).
QStringList rows(const QList<LibraryEntry> &merged)
{
    QStringList out;
    for (const LibraryEntry &e : merged) {
        // State 1 marks an entry that only the imported side had, 2 one whose path was on both
        // sides; any other state counts as uncoloured.
        const char colour = e.mergeState == 1 ? 'g' : e.mergeState == 2 ? 'r' : 'n';
        out << QStringLiteral("%1|%2|%3").arg(e.path).arg(QLatin1Char(colour)).arg(e.params.value(QStringLiteral("Speed")).toInt());
    }
    return out;
}

} // namespace

// Lets Policy travel through a QVariant, which addColumn and QFETCH rely on.
Q_DECLARE_METATYPE(Policy)

// Splitting, the four policies and the grouped writer as plain functions,
// and the dialog around them.
class TestLibraryMerge : public QObject
{
    Q_OBJECT
private slots:
    // Has to come before the first init(), because resetDataRoot() deletes the folder
    // QStandardPaths names.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { resetDataRoot(); }

    void policies_data()
    {
        QTest::addColumn<QList<LibraryEntry>>("current");
        QTest::addColumn<QList<LibraryEntry>>("imported");
        QTest::addColumn<Policy>("policy");
        QTest::addColumn<QStringList>("expected");

        const QList<LibraryEntry> disjointCurrent{entry("B", "T", "D", 1), entry("A", "T", "D", 2)};
        const QList<LibraryEntry> disjointImported{entry("C", "T", "D", 3), entry("A", "T", "E", 4)};
        const QStringList disjoint{"A > T > D|n|2", "A > T > E|g|4", "B > T > D|n|1", "C > T > D|g|3"};
        // Without a shared path the policy must make no difference, so the four policies share one
        // expected list: A and B stay uncoloured, while the imported C and A's second description
        // turn green.
        for (Policy p : {Policy::UseNew, Policy::UseCurrent, Policy::RenameNew, Policy::RenameCurrent})
            QTest::addRow("no common path, policy %d", int(p)) << disjointCurrent << disjointImported << p << disjoint;

        const QList<LibraryEntry> mine{entry("M", "T", "D", 1)};
        const QList<LibraryEntry> theirs{entry("M", "T", "D", 9)};
        QTest::newRow("use new") << mine << theirs << Policy::UseNew << QStringList{"M > T > D|r|9"};
        QTest::newRow("keep current") << mine << theirs << Policy::UseCurrent << QStringList{"M > T > D|r|1"};
        // Both versions survive here: the current one keeps path and value 1, the imported one
        // moves to material M_New with value 9 and carries the red mark.
        QTest::newRow("rename new") << mine << theirs << Policy::RenameNew
                                    << QStringList{"M > T > D|n|1", "M_New > T > D|r|9"};
        // The mirror case: the imported value 9 takes over the plain path uncoloured, and the
        // current entry moves to M_Orig in red.
        QTest::newRow("rename current") << mine << theirs << Policy::RenameCurrent
                                        << QStringList{"M > T > D|n|9", "M_Orig > T > D|r|1"};
        // One row comes out for each imported conflict, not for each path: two imported M entries
        // yield the current value 1 twice.
        QTest::newRow("imported twice keeps current twice")
            << mine << QList<LibraryEntry>{entry("M", "T", "D", 8), entry("M", "T", "D", 9)} << Policy::UseCurrent
            << QStringList{"M > T > D|r|1", "M > T > D|r|1"};
        // With the path twice on the current side, the later entry (Speed 2) is the one matched,
        // and the single imported conflict gives a single row.
        QTest::newRow("current twice takes the last")
            << QList<LibraryEntry>{entry("M", "T", "D", 1), entry("M", "T", "D", 2)} << theirs << Policy::UseCurrent
            << QStringList{"M > T > D|r|2"};
        QTest::newRow("letter case never conflicts")
            << mine << QList<LibraryEntry>{entry("m", "T", "D", 9)} << Policy::UseNew
            << QStringList{"M > T > D|n|1", "m > T > D|g|9"};
        // Renaming M to M_New doesn't look whether that name is taken, so two rows with the same
        // path but different values are expected.
        QTest::newRow("existing M_New is not checked")
            << QList<LibraryEntry>{entry("M", "T", "D", 1), entry("M_New", "T", "D", 5)} << theirs << Policy::RenameNew
            << QStringList{"M > T > D|n|1", "M_New > T > D|n|5", "M_New > T > D|r|9"};
    }
    void policies()
    {
        QFETCH(QList<LibraryEntry>, current);
        QFETCH(QList<LibraryEntry>, imported);
        QFETCH(Policy, policy);
        QFETCH(QStringList, expected);
        const LibraryMerge::Split parts = LibraryMerge::split(current, imported);
        QStringList got = rows(LibraryMerge::merge(parts, policy));
        // Equal paths have no fixed order among themselves.
        std::sort(got.begin(), got.end());
        std::sort(expected.begin(), expected.end());
        QCOMPARE(got, expected);
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare") << "/tmp/lib" << "/tmp/lib.cot";
        QTest::newRow("lower") << "/tmp/lib.cot" << "/tmp/lib.cot";
        // The suffix is recognised whatever its letter case and left as typed; only a name without
        // it gets ".cot" appended, as "lib.ini" shows.
        QTest::newRow("upper") << "/tmp/lib.COT" << "/tmp/lib.COT";
        QTest::newRow("other suffix") << "/tmp/lib.ini" << "/tmp/lib.ini.cot";
    }
    void suffix()
    {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QCOMPARE(LibraryMerge::withLibrarySuffix(typed), saved);
    }

    void writerGroupsSortedAndReadsBack()
    {
        // Given out of order on purpose. Capital B must sort before b, and under b thickness 1
        // before 2, so entry y with Speed 1 ends up at item(1), child(1), child(0).
        const QList<LibraryEntry> current{entry("b", "2", "y", 1), entry("B", "1", "x", 2), entry("b", "1", "z", 3)};
        const QList<LibraryEntry> merged = LibraryMerge::merge(LibraryMerge::split(current, {}), Policy::UseNew);
        const QString path = libraryPath(QStringLiteral("merged.cot"));
        QVERIFY(LibraryMerge::writeLibrary(merged, path));
        QStandardItemModel model;
        QVERIFY(MaterialLibraryFile::loadTreeFromFile(model, path));
        QCOMPARE(outline(model), QStringList({"B", "  1", "    x", "b", "  1", "    z", "  2", "    y"}));
        QCOMPARE(MaterialLibraryFile::itemParams(model.item(1)->child(1)->child(0)).dataMap.value("Speed").toInt(), 1);
        // Counts written as 64-bit integers read as a panel file's do.
        QVERIFY(fileLines(path).contains(QStringLiteral("Count=2")));

        // Writing an empty list over the earlier file must replace it with a valid library of zero
        // entries rather than leave old groups behind.
        QVERIFY(LibraryMerge::writeLibrary({}, path));
        QCOMPARE(fileLines(path), QStringList({"[Root]", "Count=0"}));
    }

    void dialogFollowsPolicyAndColours()
    {
        MergeDepotWidget dialog;
        dialog.setLibraryEntries({entry("M", "T", "D", 1), entry("A", "T", "D", 2)},
                                 {entry("M", "T", "D", 9), entry("Z", "T", "D", 3)});
        auto *view = dialog.findChild<QListView *>(QStringLiteral("listView"));
        // Reads the view's model afresh at each call, so the same lambda shows the list before and
        // after a policy change.
        auto colours = [view]() {
            QStringList out;
            for (int row = 0; row < view->model()->rowCount(); ++row) {
                const QModelIndex index = view->model()->index(row, 0);
                const QVariant bg = index.data(Qt::BackgroundRole);
                out << index.data().toString() + QLatin1Char('|')
                           + (bg.isValid() ? bg.value<QBrush>().color().name() : QStringLiteral("none"));
            }
            return out;
        };
        const QStringList first = colours();
        QCOMPARE(first, QStringList({"A > T > D|none", "M > T > D|#ffc8c8", "Z > T > D|#c8ffc8"}));
        dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_RenameNew"))->setChecked(true);
        // The shared path M now gives two rows, M and M_New, beside A and Z.
        QCOMPARE(colours().size(), 4);
        dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_UseNew"))->setChecked(true);
        QCOMPARE(colours(), first);
        // Index 1 is M in the order A, M, Z; its Speed 9 shows that the imported version won.
        QCOMPARE(dialog.mergedEntries()[1].params.value("Speed").toInt(), 9);
    }

    void dialogAcceptsOnlyAWrittenFile()
    {
        MergeDepotWidget dialog;
        dialog.setLibraryEntries({entry("M", "T", "D", 1)}, {});
        {
            // An empty file name stands for a cancelled file dialog, after which the dialog must
            // neither accept nor report a path.
            Prompt::Answers answers({QString()});
            QMetaObject::invokeMethod(&dialog, "on_saveBtn_clicked");
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.mergedLibraryPath().isEmpty());

        const QString blocked = libraryPath(QStringLiteral("no-such-folder/deeper/x"));
        QDir().mkpath(libraryPath(QStringLiteral("no-such-folder")));
        writeText(libraryPath(QStringLiteral("no-such-folder/deeper")), "a file, not a folder");
        {
            // The second answer closes the error box. The typed name lacks a suffix, so the
            // message has to name "x.cot", not "x".
            Prompt::Answers answers({blocked, int(QMessageBox::Ok)});
            QMetaObject::invokeMethod(&dialog, "on_saveBtn_clicked");
            QCOMPARE(answers.requests().size(), 2);
            // The file and why: where its folder should be stands a file.
            QCOMPARE(answers.requests()[1].text,
                     QStringLiteral("保存文件失败！\n无法保存文件 %1.cot：文件夹 %2 不存在")
                         .arg(blocked, libraryPath(QStringLiteral("no-such-folder/deeper"))));
        }
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(dialog.mergedLibraryPath().isEmpty());

        const QString target = libraryPath(QStringLiteral("result"));
        {
            Prompt::Answers answers({target});
            QMetaObject::invokeMethod(&dialog, "on_saveBtn_clicked");
            QCOMPARE(answers.requests()[0].title, QStringLiteral("保存合并后的库"));
        }
        // A written file is what accepts the dialog; the reported path includes the suffix that
        // was added to the typed name.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.mergedLibraryPath(), target + QStringLiteral(".cot"));
        QCOMPARE(MaterialLibraryFile::readLibraryEntries(target + QStringLiteral(".cot")).size(), 1);
    }
};

VELTRANE_TEST(TestLibraryMerge)
#include "tst_LibraryMerge.moc"
