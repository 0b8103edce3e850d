/*
 * Pins down when a job is refused for its lens scales or its extent, and what the operator then
 * reads. The first class calls the static JobPreflight functions with parameter maps of its own,
 * so it needs neither a window nor shared state. The second goes through JobChecks, which takes
 * the parameters from the process-wide CommonApi::GlobaDevParam; each of its cases saves that map,
 * fills it, asks once and puts it back before the first check. Prompt::Answers supplies the reply
 * and records the box, except in the case that measures the real one.
 */
#include "CommonPropertyBar/JobChecks.h"
#include "CommonPropertyBar/JobPreflight.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/Prompt.h"

#include <QApplication>
#include <QMessageBox>
#include "TestWait.h"
#include <QTimer>
#include <QWidget>

#include <limits>

#include "TestRegistry.h"

// The checks a job passes before anything is sent, without a window.
class TestJobPreflight : public QObject
{
    Q_OBJECT
private slots:
    // The rows fix which pair a source needs: 1 needs $CF07/$CF08, 0 needs $CF09/$CF10 and 3 needs
    // $CF11/$CF12. With $HW05 at 1 the key numbers rise by 20, so $CF07 becomes $CF27.
    void missingLensScales_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<int>>("sources");
        QTest::addColumn<QStringList>("missing");
        const QVariantMap set{{"$CF07", "1"}, {"$CF08", "0.998"}, {"$CF11", "1.002"}, {"$CF12", "1"}};
        QTest::newRow("set up") << set << QList<int>{1, 3} << QStringList();
        // Source 1 comes twice but its pair is named once, in the place where it was first met.
        QTest::newRow("fresh controller") << QVariantMap() << QList<int>{1, 3, 1}
                                          << QStringList{"$CF07/$CF08", "$CF11/$CF12"};
        QVariantMap zero = set;
        // One unusable axis is enough to name the whole pair, though $CF07 still holds 1.
        zero.insert("$CF08", "0");
        QTest::newRow("one axis zero") << zero << QList<int>{1} << QStringList{"$CF07/$CF08"};
        QVariantMap notANumber = set;
        notANumber.insert("$CF11", "nan");
        QTest::newRow("not a number") << notANumber << QList<int>{3} << QStringList{"$CF11/$CF12"};
        QVariantMap tiny = set;
        // A value this small differs from zero, so a plain test against zero would let it through.
        tiny.insert("$CF07", "1e-9");
        QTest::newRow("too small to tell points apart") << tiny << QList<int>{1} << QStringList{"$CF07/$CF08"};
        QVariantMap mirrored = set;
        // Only the size of a scale counts, not its sign.
        mirrored.insert("$CF07", "-1");
        QTest::newRow("a mirrored axis is a scale") << mirrored << QList<int>{1} << QStringList();
        QTest::newRow("blue source") << set << QList<int>{0} << QStringList{"$CF09/$CF10"};
        QVariantMap second = set;
        // The first lens's four values are still in the map, yet they do not stand in for those of
        // the second lens.
        second.insert("$HW05", "1");
        QTest::newRow("second lens") << second << QList<int>{1, 3} << QStringList{"$CF27/$CF28", "$CF31/$CF32"};
    }
    void missingLensScales()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QList<int>, sources);
        QFETCH(QStringList, missing);
        QCOMPARE(JobPreflight::missingLensScales(params, sources), missing);
    }

    // Which pairs a job lacks, where the correction window shows each
    // and which data need it.
    void missingScaleSets_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<int>>("markSources");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QList<int>>("lensTabPreviewMark"); // four values per pair
        const QVariantMap fibre{{"$CF07", "1"}, {"$CF08", "1"}, {"$LATY", "1"}};
        // The four values read as lens 0, tab 2, needed for the preview, not needed for the marks.
        QTest::newRow("fibre set, a network board's start traces the outline first")
            << fibre << QList<int>{1} << true << QStringList{"$CF11/$CF12"} << QList<int>{0, 2, 1, 0};
        // The same parameters as above without the preview: nothing needs the guide light's pair
        // any more, so nothing is missing.
        QTest::newRow("fibre set, a static board's start")
            << fibre << QList<int>{1} << false << QStringList() << QList<int>();
        // Source 2 and the preview share $CF11/$CF12, which gives one entry with both flags set
        // instead of two entries.
        QTest::newRow("MOPA marks through the guide light's pair")
            << fibre << QList<int>{2, 1} << true << QStringList{"$CF11/$CF12"} << QList<int>{0, 2, 1, 1};
        // The preview's pair leads and the marking sources follow in their given order. The twelve
        // values are three groups of four, with tabs 2, 1 and 0.
        QTest::newRow("fresh controller, preview first")
            << QVariantMap() << QList<int>{0, 1} << true << QStringList{"$CF11/$CF12", "$CF09/$CF10", "$CF07/$CF08"}
            << QList<int>{0, 2, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1};
        QVariantMap second = fibre;
        second.insert("$HW05", "1");
        // The lens index turns to 1 while the tab stays 1, as for the blue source on the first
        // lens.
        QTest::newRow("second lens, blue source")
            << second << QList<int>{0} << false << QStringList{"$CF29/$CF30"} << QList<int>{1, 1, 0, 1};
    }
    void missingScaleSets()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QList<int>, markSources);
        QFETCH(bool, preview);
        QFETCH(QStringList, keys);
        QFETCH(QList<int>, lensTabPreviewMark);
        const QList<JobPreflight::MissingScales> missing = JobPreflight::missingScaleSets(params, markSources, preview);
        QStringList foundKeys;
        QList<int> found;
        // The entries are flattened into two plain lists, so that QCOMPARE can compare them and
        // print the position that differs.
        for (const JobPreflight::MissingScales &entry : missing) {
            foundKeys << entry.keys;
            found << entry.lens << entry.tab << int(entry.preview) << int(entry.mark);
        }
        QCOMPARE(foundKeys, keys);
        QCOMPARE(found, lensTabPreviewMark);
        // The same pairs as the plain list names.
        QList<int> sources = markSources;
        // The preview source goes to the front because missingScaleSets() names its pair first.
        // Appended, it would give $CF09, $CF07, $CF11 for the fresh controller and the order would
        // not match.
        if (preview)
            sources.prepend(JobPreflight::PreviewSource);
        QCOMPARE(JobPreflight::missingLensScales(params, sources), keys);
    }

    // Extents are in controller units, with 0 to 65535 spanning the field. "unencodable" holds
    // indexes into the extents, "beyond" counts the encodable ones that leave the field, and
    // "excessMm" is the largest overshoot on one side.
    void fieldReach_data()
    {
        QTest::addColumn<QList<QRectF>>("extents");
        QTest::addColumn<QList<int>>("unencodable");
        QTest::addColumn<int>("beyond");
        QTest::addColumn<double>("excessMm"); // on a 110 mm field
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const QRectF inside(QPointF(1000, 1000), QPointF(60000, 64000));
        // The second extent covers the field exactly, so its edges still count as inside.
        QTest::newRow("inside") << QList<QRectF>{inside, QRectF(0, 0, 65535, 65535)} << QList<int>() << 0 << 0.0;
        // 12 mm cells of a 10 by 10 test from -67 to 105 mm about the centre.
        const auto galvo = [](double mm) { return (mm + 55.0) * 65535.0 / 110.0; };
        // The left side lies 12 mm outside the field (-67 against -55) and the right side 50 mm
        // (105 against 55). The larger one is reported, not their sum.
        QTest::newRow("material test beyond the field")
            << QList<QRectF>{QRectF(QPointF(galvo(-67), galvo(-10)), QPointF(galvo(105), galvo(10))), inside}
            << QList<int>() << 1 << 50.0;
        // Each of the two outer extents is one unit past a limit, at 4194304 and at -4194305. They
        // are listed by index and left out of both the count and the excess.
        QTest::newRow("beyond what a word holds")
            << QList<QRectF>{inside, QRectF(QPointF(0, 0), QPointF(4194304, 10)),
                             QRectF(QPointF(-4194305, 0), QPointF(0, 10))}
            << QList<int>{1, 2} << 0 << 0.0;
        // Both ends can just be encoded, so the extent counts as beyond the field instead. The
        // left overshoot of 4194304 units is the larger one, about 7040 mm.
        QTest::newRow("at the word's limits") << QList<QRectF>{QRectF(QPointF(-4194304, 0), QPointF(4194303, 10))}
                                              << QList<int>() << 1 << 4194304.0 * 110 / 65535;
        // Ordered comparisons with NaN are false, so a test that only asks whether a value is too
        // large or too small would miss the first extent.
        QTest::newRow("not finite") << QList<QRectF>{QRectF(QPointF(nan, nan), QPointF(nan, nan)),
                                                     QRectF(QPointF(0, 0), QPointF(inf, 10))}
                                    << QList<int>{0, 1} << 0 << 0.0;
    }
    void fieldReach()
    {
        QFETCH(QList<QRectF>, extents);
        QFETCH(QList<int>, unencodable);
        QFETCH(int, beyond);
        QFETCH(double, excessMm);
        const JobPreflight::FieldReach reach = JobPreflight::fieldReach(extents, 110.0);
        QCOMPARE(reach.unencodable, unencodable);
        QCOMPARE(reach.beyond, beyond);
        // The extents went from millimetres to units and come back again, so the excess is
        // compared with a tolerance to absorb rounding.
        QVERIFY2(qAbs(reach.excessMm - excessMm) < 1e-6, qPrintable(QString::number(reach.excessMm)));
    }
};

// What the operator reads when a job is refused for its lens mapping: the
// tab of the correction window that holds each missing pair and why the
// job needs it.
class TestJobCheckWords : public QObject
{
    Q_OBJECT
private slots:
    // "lines" is the complete text in order: the heading, one line per missing pair, where to set
    // it, the laser type line if $LATY is missing, and the closing line. "absent" names keys that
    // must not turn up anywhere.
    void lensRefusal_data()
    {
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QList<int>>("markSources");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("lines"); // each a line of the text
        QTest::addColumn<QStringList>("absent");
        const QString head = QStringLiteral("控制器没有报告这个任务要用的振镜比例，所有点都会落在场的中心：");
        const QString where = QStringLiteral("请在“设置 > 矫正”中设置后再试。");
        const QString laty = QStringLiteral("控制器也没有报告激光器类型（$LATY），请在“设置 > 激光器”中设置。");
        const QString nothing = QStringLiteral("未发送任何数据。");
        const QVariantMap fibre{{"$CF07", "1"}, {"$CF08", "1"}, {"$LATY", "1"}};
        QTest::newRow("fibre set, the outline needs the guide light")
            << fibre << QList<int>{1} << true
            << QStringList{head, QStringLiteral("“指引光”页的比例（$CF11/$CF12）：预览的边框用指引光画出"), where,
                           nothing}
            << QStringList{"$CF07", "$LATY"};
        // Without a laser type the page titles the first source's tab so.
        QTest::newRow("fresh controller, first source marks")
            << QVariantMap() << QList<int>{1} << false
            << QStringList{head, QStringLiteral("“光源类型未设置”页的比例（$CF07/$CF08）：打标数据使用这组比例"), where,
                           laty, nothing}
            << QStringList{"$CF11"};
        // The shared pair gets one line, with its two reasons joined by a semicolon.
        QTest::newRow("a source marking through the guide light's pair, outline too")
            << fibre << QList<int>{2} << true
            << QStringList{head,
                           QStringLiteral("“指引光”页的比例（$CF11/$CF12）：预览的边框用指引光画出；"
                                          "打标数据使用这组比例"),
                           where, nothing}
            << QStringList{"$CF07"};
        // A machine with two lenses: the window switches between them, so
        // the lens is named too.
        QVariantMap twoLenses = fibre;
        // This one value makes the pair's line begin with the lens, 场镜1 here.
        twoLenses.insert("$FUN0", "64");
        QTest::newRow("two lenses, the first's outline")
            << twoLenses << QList<int>{1} << true
            << QStringList{head, QStringLiteral("场镜1的“指引光”页的比例（$CF11/$CF12）：预览的边框用指引光画出"),
                           where, nothing}
            << QStringList{"$CF07"};
        QVariantMap second = twoLenses;
        // The lens in use changes, and with it the keys: the blue pair is now $CF29/$CF30, and
        // $CF09 must not be mentioned.
        second.insert("$HW05", "1");
        QTest::newRow("two lenses, the second's blue marks")
            << second << QList<int>{0} << false
            << QStringList{head, QStringLiteral("场镜2的“蓝光”页的比例（$CF29/$CF30）：打标数据使用这组比例"), where,
                           nothing}
            << QStringList{"$CF09"};
    }
    void lensRefusal()
    {
        QFETCH(QVariantMap, params);
        QFETCH(QList<int>, markSources);
        QFETCH(bool, preview);
        QFETCH(QStringList, lines);
        QFETCH(QStringList, absent);
        const QVariantMap saved = CommonApi::GlobaDevParam;
        CommonApi::GlobaDevParam = params;
        QWidget parent;
        Prompt::Answers answers({QVariant::fromValue(QMessageBox::Ok)});
        const bool refused = JobChecks(nullptr, &parent).refusedForLens(markSources, preview);
        // Put back before the checks, since a failing QVERIFY or QCOMPARE returns at once and
        // would leave this row's parameters to later cases.
        CommonApi::GlobaDevParam = saved;
        QVERIFY(refused);
        QCOMPARE(answers.requests().size(), 1);
        QCOMPARE(answers.requests().first().title, QStringLiteral("警告"));
        const QString text = answers.requests().first().text;
        // Comparing the split text as a whole also catches an extra, missing or misplaced line.
        QCOMPARE(text.split(QLatin1Char('\n')), lines);
        for (const QString &word : std::as_const(absent))
            QVERIFY2(!text.contains(word), qPrintable(text));
    }

    // The refusal as the operator meets it: the real box, whole on a
    // 1366 x 768 screen less its task bar (VELTRANE_GRAB_DIR=<dir> keeps
    // the picture).
    void lensRefusalBoxFits()
    {
        const QVariantMap saved = CommonApi::GlobaDevParam;
        // Without $CF11/$CF12 the job is refused, and without $LATY the text gains the line about
        // the laser type, which makes the box taller.
        CommonApi::GlobaDevParam = {{"$CF07", "1"}, {"$CF08", "1"}};
        QWidget parent;
        parent.resize(1366, 768);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        QRect frame;
        QString text;
        QTimer boxes;
        // refusedForLens() does not return while its modal box is open. The timer fires inside the
        // box's own event loop, and there the box is measured and closed.
        connect(&boxes, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks that come before the box is on screen are passed over, as its frame is not
            // settled until then.
            if (!box || !box->isVisible())
                return;
            frame = box->frameGeometry();
            text = box->text();
            const QString dir = qEnvironmentVariable("VELTRANE_GRAB_DIR");
            if (!dir.isEmpty())
                box->grab().save(dir + QStringLiteral("/lens-refusal.png"));
            box->accept();
        });
        boxes.start(20);
        const bool refused = JobChecks(nullptr, &parent).refusedForLens(QList<int>{1}, true);
        boxes.stop();
        CommonApi::GlobaDevParam = saved;
        QVERIFY(refused);
        // This also proves that the timer met the box. Had it not, the frame would be an empty
        // rectangle and would pass the size check below.
        QVERIFY2(text.contains(QStringLiteral("指引光")), qPrintable(text));
        // The frame includes the window's title bar and borders, and 40 pixels are kept for the
        // task bar, which leaves 728 in height.
        QVERIFY2(frame.width() <= 1366 && frame.height() <= 768 - 40,
                 qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    }

    // The counterpart of the refusals: with both needed pairs and the laser type set, the job
    // passes and no box is asked for. The list of answers is empty because none should be used.
    void setUpLensPasses()
    {
        const QVariantMap saved = CommonApi::GlobaDevParam;
        CommonApi::GlobaDevParam = {{"$CF07", "1"}, {"$CF08", "1"}, {"$CF11", "1"}, {"$CF12", "1"}, {"$LATY", "1"}};
        QWidget parent;
        Prompt::Answers answers({});
        const bool refused = JobChecks(nullptr, &parent).refusedForLens(QList<int>{1}, true);
        CommonApi::GlobaDevParam = saved;
        QVERIFY(!refused);
        QVERIFY(answers.requests().isEmpty());
    }
};

VELTRANE_TEST(TestJobPreflight)
VELTRANE_TEST(TestJobCheckWords)
#include "tst_JobPreflight.moc"
