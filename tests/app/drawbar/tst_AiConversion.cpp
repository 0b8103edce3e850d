/*
 * Exercises AiConversion end to end with two small shell scripts, put into a temporary tools
 * folder under the names gs and pdf2svg. init() rebuilds that folder and points TMPDIR at a second
 * one before each test; each script logs its arguments beside itself and copies a prepared output
 * file, and the test reads the logs once the conversion has returned. A test steers a run by
 * changing the tools folder beforehand: it removes a script, adds a .fail file or replaces the
 * prepared output. svgOutlines() is also checked directly, with no program involved.
 */
#include "TopCommonWindows/AiConversion.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "TestWait.h"

#include "TestRegistry.h"

namespace {
// Stand-ins for the two outside programs: each records its arguments, one a
// line, and writes the prepared output file where it was asked to.
const char *const fakeInterpreter = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$@" > "$dir/gs.args"
if [ -e "$dir/gs.fail" ]; then echo "gs refused" >&2; exit 1; fi
for a in "$@"; do
  case "$a" in -sOutputFile=*) cp "$dir/gs.output" "${a#-sOutputFile=}";; esac
done
exit 0
)";

// Called with the PDF first and the SVG second, so $2 is where the prepared output goes. The
// arguments are logged before the check for pdf2svg.fail, so a refused run leaves its log as well.
const char *const fakeConverter = R"(#!/bin/sh
dir=$(dirname "$0")
printf '%s\n' "$@" > "$dir/pdf2svg.args"
if [ -e "$dir/pdf2svg.fail" ]; then echo "pdf2svg refused" >&2; exit 2; fi
cp "$dir/pdf2svg.output" "$2"
exit 0
)";

// A failed QVERIFY here returns only from this helper: the failure is recorded for the running
// test, but the caller goes on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

void writeProgram(const QString &path, const char *script)
{
    writeFile(path, script);
    // Without the owner's execute bit the script could not be started as a program.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A log that cannot be opened gives an empty list, so a program that never ran looks like one
// without arguments. Skipping empty parts removes the piece after the last newline; it would also
// hide an empty argument.
QStringList lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

const QByteArray simpleSvg = R"(<svg xmlns="http://www.w3.org/2000/svg"><path style="fill:none" d="M 10 20 L 30 40"/></svg>)";
} // namespace

class TestAiConversion : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_tools;
    QTemporaryDir m_temp; // the process's temporary folder during a test
    QByteArray m_oldTmp;
    QString m_input;

    // Counts only what a conversion leaves in the temporary folder. The scripts' logs and prepared
    // outputs lie in m_tools and do not show up here.
    QStringList workingFiles() const { return QDir(m_temp.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    AiConversion conversion() const { return AiConversion(m_tools.path(), false); }

private slots:
    void init()
    {
        QVERIFY(m_tools.isValid() && m_temp.isValid());
        // Logs, .fail markers and altered outputs of the previous test have to go first: a
        // leftover gs.fail would make the next conversion fail too.
        for (const QString &name : QDir(m_tools.path()).entryList(QDir::Files))
            QFile::remove(m_tools.filePath(name));
        writeProgram(m_tools.filePath(QStringLiteral("gs")), fakeInterpreter);
        writeProgram(m_tools.filePath(QStringLiteral("pdf2svg")), fakeConverter);
        writeFile(m_tools.filePath(QStringLiteral("gs.output")), "%PDF-1.4 fake");
        writeFile(m_tools.filePath(QStringLiteral("pdf2svg.output")), simpleSvg);
        // The leading hyphen makes the bare file name look like a switch, which is what gives the
        // absolute-path check in svgRouteArguments() its point.
        m_input = m_tools.filePath(QStringLiteral("-drawing.ai"));
        writeFile(m_input, "%!PS-Adobe-3.0\n");
        m_oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        // Proves that the redirection took hold. If it had not, workingFiles() would look into a
        // folder the conversion does not use and would be empty for the wrong reason.
        QCOMPARE(QDir::tempPath(), QDir(m_temp.path()).absolutePath());
    }

    void cleanup()
    {
        qputenv("TMPDIR", m_oldTmp);
        // Runs after failed tests too. pngRouteArguments() leaves its pictures here, and they
        // would otherwise count as working files in the next test.
        for (const QString &name : QDir(m_temp.path()).entryList(QDir::Files))
            QFile::remove(m_temp.filePath(name));
    }

    void svgRouteArguments()
    {
        QString error;
        const QPainterPath path = conversion().toPath(m_input, &error);
        QVERIFY2(!path.isEmpty(), qPrintable(error));

        const QStringList gs = lines(m_tools.filePath(QStringLiteral("gs.args")));
        // Nine fixed switches, the output file and the input make 11. The switches are compared
        // position by position, so one that is added or moved in the conversion has to change here
        // as well.
        QCOMPARE(gs.size(), 11);
        QCOMPARE(gs.mid(0, 9), (QStringList{"-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                                            "-dPDFSETTINGS=/screen", "-dPreserveOverprintSettings=true",
                                            "-dPreserveHalftoneInfo=true", "-dAutoRotatePages=/None",
                                            "-dCompressPages=false"}));
        QVERIFY(gs.at(9).startsWith(QLatin1String("-sOutputFile=")));
        // Cutting off the 13 characters of the switch leaves the path of the intermediate PDF. The
        // converter's first argument must be this same path, or it would not be reading what the
        // interpreter wrote.
        const QString pdf = gs.at(9).mid(int(qstrlen("-sOutputFile=")));
        // The input goes as an absolute path, never as something an option
        // parser could take for a switch.
        QVERIFY(QDir::isAbsolutePath(gs.at(10)));
        QVERIFY(gs.at(10).endsWith(QLatin1String(".ai")));
        QCOMPARE(lines(m_tools.filePath(QStringLiteral("pdf2svg.args"))).value(0), pdf);
        QVERIFY(!gs.contains(QStringLiteral("-dNOSAFER")));

        // SVG y points down: (x, y) comes out as (x, -y).
        QCOMPARE(path.elementAt(0).x, 10.0);
        QCOMPARE(path.elementAt(0).y, -20.0);
        QCOMPARE(path.elementAt(1).y, -40.0);
        QVERIFY(workingFiles().isEmpty());
    }

    void pngRouteArguments()
    {
        const QString png = conversion().toPng(m_input, 300);
        QVERIFY(!png.isEmpty());
        QVERIFY(QFile::exists(png));
        // Each run of the script overwrites gs.args, so the log is read before the second render
        // below.
        const QStringList gs = lines(m_tools.filePath(QStringLiteral("gs.args")));
        QCOMPARE(gs, (QStringList{"-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=png16m", "-r300",
                                  "-sOutputFile=" + png, QFileInfo(m_input).absoluteFilePath()}));
        QVERIFY(QFileInfo(png).fileName().startsWith(QLatin1String("converted_")));
        // A second render never overwrites the first.
        const QString second = conversion().toPng(m_input, 300);
        QVERIFY(!second.isEmpty() && second != png);
    }

    void failuresLeaveNoWorkingFile_data()
    {
        // Names the script to delete or the .fail file to create; "input", "empty" and "noPaths"
        // select the other faults.
        QTest::addColumn<QString>("breakWith");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing input") << "input" << "输入文件不存在: ";
        QTest::newRow("missing interpreter") << "gs" << "找不到 Ghostscript: ";
        QTest::newRow("missing converter") << "pdf2svg" << "找不到 pdf2svg: ";
        QTest::newRow("interpreter fails") << "gs.fail" << "Ghostscript 转换失败: gs refused";
        QTest::newRow("converter fails") << "pdf2svg.fail" << "pdf2svg 转换失败: pdf2svg refused";
        QTest::newRow("empty SVG") << "empty" << "生成的 SVG 文件无效或为空";
        QTest::newRow("SVG without outlines") << "noPaths" << "SVG 中没有找到路径数据";
    }

    // Each row breaks one stage and expects an empty path, a message beginning with the given text
    // and no file left behind. The last point matters most in the rows that fail at or after the
    // converter, because the interpreter has already written its PDF by then.
    void failuresLeaveNoWorkingFile()
    {
        QFETCH(QString, breakWith);
        QFETCH(QString, message);
        QString input = m_input;
        if (breakWith == QLatin1String("input"))
            input = m_tools.filePath(QStringLiteral("absent.ai"));
        else if (breakWith == QLatin1String("gs") || breakWith == QLatin1String("pdf2svg"))
            QFile::remove(m_tools.filePath(breakWith));
        else if (breakWith.endsWith(QLatin1String(".fail")))
            writeFile(m_tools.filePath(breakWith), "");
        else if (breakWith == QLatin1String("empty"))
            writeFile(m_tools.filePath(QStringLiteral("pdf2svg.output")), "");
        else
            writeFile(m_tools.filePath(QStringLiteral("pdf2svg.output")), "<svg><rect width=\"5\"/></svg>");

        QString error;
        QVERIFY(conversion().toPath(input, &error).isEmpty());
        QVERIFY2(error.startsWith(message), qPrintable(error));
        if (breakWith == QLatin1String("pdf2svg")) {
            QVERIFY(error.endsWith(m_tools.filePath(QStringLiteral("pdf2svg"))));
            // Refused before the interpreter ran.
            QVERIFY(!QFile::exists(m_tools.filePath(QStringLiteral("gs.args"))));
        }
        QCOMPARE(workingFiles(), QStringList());
    }

    void svgOutlines_data()
    {
        // The rows are bare elements without an svg root, so finding outlines must not depend on
        // one.
        QTest::addColumn<QString>("svg");
        QTest::addColumn<QRectF>("bounds");
        QTest::newRow("d last") << R"(<path fill="none" stroke="#000" d="M 0 0 L 10 0 L 10 5"/>)"
                                << QRectF(0, 0, 10, 5);
        QTest::newRow("single quotes") << "<path d='M 0 0 L 4 4'/>" << QRectF(0, 0, 4, 4);
        // An attribute whose name merely ends in d is no path data.
        QTest::newRow("id after d") << R"(<path d="M 0 0 L 10 5" id="M 50 50 L 60 60"/>)"
                                    << QRectF(0, 0, 10, 5);
        // The bounds need both elements: the first reaches 8 in x, the second 9 in y. The second
        // also separates its numbers by spaces alone.
        QTest::newRow("polylines only") << R"(<polyline points="0,0 8,0 8,2"/><polyline points="0 0 1 9"/>)"
                                        << QRectF(0, 0, 8, 9);
        QTest::newRow("paths win over polylines")
            << R"(<polyline points="0,0 80,80"/><path d="M 1 1 L 2 2"/>)" << QRectF(1, 1, 1, 1);
        QTest::newRow("two paths") << R"(<path d="M 0 0 L 1 1"/><path d="M 5 5 L 6 7"/>)" << QRectF(0, 0, 6, 7);
    }

    void svgOutlines()
    {
        QFETCH(QString, svg);
        QFETCH(QRectF, bounds);
        // No axis is turned over here: points down to y = 5 give bounds from 0 to 5, whereas
        // toPath() returns negated y values.
        QCOMPARE(AiConversion::svgOutlines(svg).boundingRect(), bounds);
    }
};

VELTRANE_TEST(TestAiConversion)
#include "tst_AiConversion.moc"
