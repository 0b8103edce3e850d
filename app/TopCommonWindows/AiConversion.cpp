/*
 * Turns a vector drawing file into a PNG or a painter path by driving outside programs and reading
 * back what they write. Both routes check the input, look up the programs, start them through
 * run() and accept an output file only when it has bytes in it. The PNG route needs one program
 * run. The path route needs two, the first writing a PDF and the second an SVG from it, whose text
 * svgOutlines() scans and PathTextParsers decodes. The object itself holds just the tools folder
 * and whether the PATH is searched too.
 */
#include "TopCommonWindows/AiConversion.h"

#include "TopCommonWindows/PathTextParsers.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTransform>
#include <QUuid>

namespace {
// Milliseconds allowed for one program run. The wait blocks the calling thread, so toPath(), which
// runs two programs in turn, can hold its caller for about a minute.
constexpr int waitMs = 30000;

// Runs one outside program; true when it finished in time with exit code 0.
bool run(const QString &program, const QStringList &arguments, QString *errorText)
{
    qDebug() << "执行命令:" << program << arguments;
    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    // waitForFinished() is also false when the program could not be started, so a missing program
    // and a slow one take this branch together. On return the QProcess destructor kills a program
    // that is still running.
    if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit) {
        if (errorText)
            *errorText = QString::fromLocal8Bit(process.readAllStandardError());
        // A program that never started wrote nothing to its error stream, so a fixed text gives
        // the caller's message a reason.
        if (errorText && errorText->isEmpty())
            *errorText = AiConversion::tr("转换超时或启动失败");
        return false;
    }
    if (errorText)
        *errorText = QString::fromLocal8Bit(process.readAllStandardError());
    return process.exitCode() == 0;
}

// Size counts, not mere existence: toPath() creates its SVG file empty before the converter runs,
// so a converter that wrote nothing would still leave a file there.
bool nonEmptyFile(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.size() > 0;
}

// Attributes of each element of the tag, as whole names: "id" never passes
// for "d".
QStringList attributeValues(const QString &svg, const QString &tag, const QString &attribute)
{
    // The tag must follow the opening bracket directly, so a search for path passes over clipPath
    // elements. The attribute part also crosses line ends, which lets one element span several
    // lines.
    const QRegularExpression element(QStringLiteral("<%1\\b([^>]*)>").arg(tag));
    // Group 1 takes a double-quoted value, group 2 a single-quoted one. With the attributes id="a"
    // d="M0 0" and the name d, the match needs white space before the name, skips the d inside id
    // and captures M0 0.
    const QRegularExpression value(QStringLiteral("(?:^|\\s)%1\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')").arg(attribute));
    QStringList values;
    auto elements = element.globalMatch(svg);
    while (elements.hasNext()) {
        const QString attributes = elements.next().captured(1);
        const QRegularExpressionMatch m = value.match(attributes);
        if (m.hasMatch())
            values.append(m.captured(1).isNull() ? m.captured(2) : m.captured(1));
    }
    return values;
}

// Removes the named files when the route ends, however it ends.
struct WorkingFiles
{
    QStringList paths;
    // QFile::remove() just returns false for a name that is already gone, so a file deleted
    // earlier may stay in the list.
    ~WorkingFiles()
    {
        for (const QString &path : std::as_const(paths))
            QFile::remove(path);
    }
};
} // namespace

AiConversion::AiConversion(QString toolsFolder, bool searchPath)
    : m_toolsFolder(std::move(toolsFolder))
    , m_searchPath(searchPath)
{
}

QString AiConversion::interpreterName()
{
    return QStringLiteral("gs");
}

QString AiConversion::converterName()
{
    return QStringLiteral("pdf2svg");
}

// Callers have to test the result with isExecutable() again, because the last return hands back a
// path that failed that test.
QString AiConversion::locate(const QString &name) const
{
    const QString inTools = QDir(m_toolsFolder).absoluteFilePath(name);
    if (QFileInfo(inTools).isExecutable())
        return inTools;
    if (m_searchPath) {
        const QString onPath = QStandardPaths::findExecutable(name);
        if (!onPath.isEmpty())
            return onPath;
    }
    return inTools;
}

QStringList AiConversion::pngArguments(int dpi, const QString &pngPath, const QString &input)
{
    // The input path is made absolute, so a file name that starts with a hyphen cannot be read as
    // an option. It comes after the options that apply to it. A dpi of 300 gives -r300.
    return {QStringLiteral("-dSAFER"),
            QStringLiteral("-dNOPAUSE"),
            QStringLiteral("-dBATCH"),
            QStringLiteral("-sDEVICE=png16m"),
            QStringLiteral("-r%1").arg(dpi),
            QStringLiteral("-sOutputFile=%1").arg(pngPath),
            QFileInfo(input).absoluteFilePath()};
}

QStringList AiConversion::pdfArguments(const QString &pdfPath, const QString &input)
{
    return {QStringLiteral("-dSAFER"),
            QStringLiteral("-dBATCH"),
            QStringLiteral("-dNOPAUSE"),
            QStringLiteral("-sDEVICE=pdfwrite"),
            QStringLiteral("-dPDFSETTINGS=/screen"),
            QStringLiteral("-dPreserveOverprintSettings=true"),
            QStringLiteral("-dPreserveHalftoneInfo=true"),
            QStringLiteral("-dAutoRotatePages=/None"),
            QStringLiteral("-dCompressPages=false"),
            QStringLiteral("-sOutputFile=%1").arg(pdfPath),
            QFileInfo(input).absoluteFilePath()};
}

QString AiConversion::toPng(const QString &aiPath, int dpi) const
{
    if (!QFileInfo::exists(aiPath)) {
        qWarning() << "输入文件不存在:" << aiPath;
        return QString();
    }
    const QString interpreter = locate(interpreterName());
    if (!QFileInfo(interpreter).isExecutable()) {
        qWarning() << "找不到 Ghostscript:" << interpreter;
        return QString();
    }
    // A fresh UUID in the name keeps two conversions from writing to the same file.
    const QString png = QDir(QDir::tempPath())
                            .absoluteFilePath(QStringLiteral("converted_%1.png")
                                                  .arg(QUuid::createUuid().toString(QUuid::WithoutBraces)));
    QString errorText;
    if (!run(interpreter, pngArguments(dpi, png, aiPath), &errorText)) {
        qWarning() << "Ghostscript 转换失败:" << errorText;
        QFile::remove(png);
        return QString();
    }
    // Exit code 0 alone is not enough. A failed PNG is deleted here, while a good one stays on
    // disk for the caller.
    if (!nonEmptyFile(png)) {
        qWarning() << "转换后未生成有效的 PNG 文件:" << png;
        QFile::remove(png);
        return QString();
    }
    qDebug() << "转换成功，PNG 文件位于:" << png;
    return png;
}

QPainterPath AiConversion::toPath(const QString &aiPath, QString *errorMsg) const
{
    // Every failure below leaves through this lambda, which logs the message, stores it when the
    // caller gave a pointer and yields the empty path. On success errorMsg is not touched.
    const auto fail = [errorMsg](const QString &message) {
        qWarning().noquote() << message;
        if (errorMsg)
            *errorMsg = message;
        return QPainterPath();
    };
    if (!QFileInfo::exists(aiPath))
        return fail(AiConversion::tr("输入文件不存在: %1").arg(aiPath));
    const QString interpreter = locate(interpreterName());
    const QString converter = locate(converterName());
    if (!QFileInfo(interpreter).isExecutable())
        return fail(AiConversion::tr("找不到 Ghostscript: %1").arg(interpreter));
    if (!QFileInfo(converter).isExecutable())
        return fail(AiConversion::tr("找不到 pdf2svg: %1").arg(converter));

    // Declared before the temporary file objects so that it is destroyed after them, once their
    // handles are closed. Each name is added as soon as it is known, which is what covers the
    // early returns below.
    WorkingFiles working;
    const QString tempFolder = QDir::tempPath();
    QTemporaryFile pdfFile(tempFolder + QStringLiteral("/veltrane_XXXXXX.pdf"));
    if (!pdfFile.open())
        return fail(AiConversion::tr("无法创建临时 PDF 文件"));
    // Closing keeps the file and its unique name but lets go of the handle, so that the outside
    // program can write to that name.
    pdfFile.close();
    working.paths << pdfFile.fileName();
    QTemporaryFile svgFile(tempFolder + QStringLiteral("/veltrane_XXXXXX.svg"));
    if (!svgFile.open())
        return fail(AiConversion::tr("无法创建临时 SVG 文件"));
    svgFile.close();
    working.paths << svgFile.fileName();

    // The interpreter reads a copy under a plain name in the temporary folder.
    QString copyFolder = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (copyFolder.isEmpty())
        copyFolder = tempFolder;
    // The copy ends in .ai whatever the source was called, and the rest of its name is hexadecimal
    // digits and hyphens, so odd characters in the user's file name do not reach the interpreter.
    const QString copy =
        copyFolder + QStringLiteral("/") + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".ai");
    // QFile::copy() refuses to overwrite, so the target name has to be free.
    QFile::remove(copy);
    working.paths << copy;
    if (!QFile::copy(aiPath, copy)) {
        QFile in(aiPath);
        if (!in.open(QIODevice::ReadOnly))
            return fail(AiConversion::tr("无法打开源文件: %1 (错误: %2)").arg(aiPath, in.errorString()));
        QFile out(copy);
        if (!out.open(QIODevice::WriteOnly))
            return fail(AiConversion::tr("无法创建目标文件: %1 (错误: %2)").arg(copy, out.errorString()));
        while (!in.atEnd()) {
            const QByteArray block = in.read(1048576);
            if (block.size() < 1 || out.write(block) != block.size())
                break;
        }
        qDebug() << "手动复制成功";
    }

    QString errorText;
    if (!run(interpreter, pdfArguments(pdfFile.fileName(), copy), &errorText))
        return fail(AiConversion::tr("Ghostscript 转换失败: %1").arg(errorText));
    QFile::remove(copy);
    if (!run(converter, {pdfFile.fileName(), svgFile.fileName()}, &errorText))
        return fail(AiConversion::tr("pdf2svg 转换失败: %1").arg(errorText));
    if (!nonEmptyFile(svgFile.fileName()))
        return fail(AiConversion::tr("生成的 SVG 文件无效或为空"));
    QFile svg(svgFile.fileName());
    if (!svg.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(AiConversion::tr("无法打开 SVG 文件: %1").arg(svgFile.fileName()));
    const QString text = QString::fromUtf8(svg.readAll());
    svg.close();

    const QPainterPath outlines = svgOutlines(text);
    if (outlines.isEmpty())
        return fail(AiConversion::tr("SVG 中没有找到路径数据"));
    // SVG's y axis points down, the scene's up.
    return QTransform::fromScale(1, -1).map(outlines);
}

QPainterPath AiConversion::svgOutlines(const QString &svgText)
{
    QPainterPath path;
    for (const QString &data : attributeValues(svgText, QStringLiteral("path"), QStringLiteral("d")))
        path.addPath(PathTextParsers::svgPathData(data));
    // The test is on the parsed result, not on the attributes: path elements whose data gives no
    // drawable outline still let the polylines have their turn.
    if (!path.isEmpty())
        return path;
    for (const QString &points : attributeValues(svgText, QStringLiteral("polyline"), QStringLiteral("points")))
        path.addPath(PathTextParsers::polylinePoints(points));
    return path;
}
