#include "text/VarTextDataFile.h"

#include "text/XlsxSheetReader.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextCodec>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Cells = QMap<int, QMap<int, QString>>;

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(VarTextDataFile)
};

// Opens path for reading when it names a regular file. Opening a pipe for
// reading blocks until a writer comes, so the test is made on a descriptor
// opened without blocking, not on the name.
bool openRegularFile(const QString &path, QFile &file, QString &error)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = Texts::tr("%1 无法打开").arg(path);
        return false;
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        error = Texts::tr("%1 不是普通文件").arg(path);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        error = Texts::tr("%1 无法打开").arg(path);
        return false;
    }
    return true;
#else
    if (!QFileInfo(path).isFile()) {
        error = Texts::tr("%1 不是普通文件").arg(path);
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = Texts::tr("%1 无法打开：%2").arg(path, file.errorString());
        return false;
    }
    return true;
#endif
}

bool readBytes(QFile &file, QByteArray &bytes, QString &error)
{
    if (file.size() > VarTextDataFile::maxTextBytes) {
        error = Texts::tr("%1 超过 %2 字节").arg(file.fileName()).arg(VarTextDataFile::maxTextBytes);
        return false;
    }
    // Read to the end rather than trusting the size: the file may grow.
    bytes = file.read(VarTextDataFile::maxTextBytes + 1);
    if (bytes.size() > VarTextDataFile::maxTextBytes) {
        error = Texts::tr("%1 超过 %2 字节").arg(file.fileName()).arg(VarTextDataFile::maxTextBytes);
        return false;
    }
    return true;
}

// CSV files from Chinese spreadsheets are GBK. A file that starts with the
// UTF-8 byte order mark, or is valid UTF-8 throughout, is read as UTF-8: a
// GBK file of Chinese text is almost never valid UTF-8, and most files
// written today are UTF-8.
bool decodeCsvBytes(const QByteArray &bytes, const QString &path, QString &text, QString &error)
{
    static const QByteArray byteOrderMark("\xEF\xBB\xBF");
    if (bytes.startsWith(byteOrderMark)) {
        text = QString::fromUtf8(bytes.constData() + byteOrderMark.size(), bytes.size() - byteOrderMark.size());
        qInfo().noquote() << "[readVarTextDataFile]" << path << "read as UTF-8 (byte order mark)";
        return true;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = utf8.decode(bytes);
    if (!utf8.hasError()) {
        text = std::move(decoded);
        qInfo().noquote() << "[readVarTextDataFile]" << path << "read as UTF-8";
        return true;
    }
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    if (!gbk) {
        qWarning().noquote() << "Unsupported codec: GBK";
        error = Texts::tr("%1 不是 UTF-8 编码，且没有可用的 GBK 解码器").arg(path);
        return false;
    }
    text = gbk->toUnicode(bytes);
    qInfo().noquote() << "[readVarTextDataFile]" << path << "read as GBK";
    return true;
}

// Non-empty lines, without their line ends (a file written on Windows ends
// its lines in CR LF).
bool readTextRows(const QString &text, QList<QString> &rows, QString &error)
{
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        QStringView line = QStringView(text).mid(start, end - start);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (!line.isEmpty()) {
            if (rows.size() >= VarTextDataFile::maxCells) {
                error = Texts::tr("文件含有超过 %1 行").arg(VarTextDataFile::maxCells);
                return false;
            }
            rows.append(line.toString());
        }
        start = end + 1;
    }
    return true;
}

// RFC 4180 records: a field that begins with a quote runs to the closing
// quote, commas and line breaks included, and a doubled quote inside it is
// one quote. A quote elsewhere is kept as it is. Blank lines keep their row
// number but hold no cells.
bool readCsvCells(const QString &text, Cells &cells, QString &error)
{
    int row = 0;
    int column = 0;
    qint64 count = 0;
    QString field;
    bool quoted = false;
    bool fieldStarted = false; // the field holds a character or an opening quote
    bool lineHasCells = false;
    QMap<int, QString> rowCells;
    const auto endField = [&] {
        rowCells.insert(column++, field);
        field.clear();
        fieldStarted = false;
        lineHasCells = true;
        ++count;
    };
    const auto endRecord = [&] {
        if (fieldStarted || lineHasCells)
            endField();
        if (!rowCells.isEmpty())
            cells.insert(row, rowCells);
        rowCells.clear();
        lineHasCells = false;
        column = 0;
        ++row;
    };
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar ch = text.at(i);
        if (quoted) {
            if (ch != QLatin1Char('"')) {
                field += ch;
            } else if (i + 1 < size && text.at(i + 1) == QLatin1Char('"')) {
                field += ch;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (ch == QLatin1Char('"') && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (ch == QLatin1Char(',')) {
            endField();
        } else if (ch == QLatin1Char('\n')) {
            endRecord();
        } else if (ch == QLatin1Char('\r') && i + 1 < size && text.at(i + 1) == QLatin1Char('\n')) {
            continue;
        } else {
            field += ch;
            fieldStarted = true;
        }
        if (count > VarTextDataFile::maxCells) {
            error = Texts::tr("文件含有超过 %1 个单元格").arg(VarTextDataFile::maxCells);
            return false;
        }
    }
    if (fieldStarted || lineHasCells)
        endRecord();
    if (count > VarTextDataFile::maxCells) {
        error = Texts::tr("文件含有超过 %1 个单元格").arg(VarTextDataFile::maxCells);
        return false;
    }
    return true;
}

} // namespace

void readVarTextDataFile(const QString &path, QList<QString> &rows, QString &fileType,
                         QMap<int, QMap<int, QString>> &cells, QString *error)
{
    rows.clear();
    cells.clear();
    QString reason;
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.contains(QLatin1String("txt")))
        fileType = QStringLiteral("txt");
    else if (suffix.contains(QLatin1String("xlsx")) || suffix.contains(QLatin1String("csv")))
        fileType = QStringLiteral("excel");
    else
        fileType.clear();

    const auto done = [&](const QString &why) {
        if (!why.isEmpty()) {
            rows.clear();
            cells.clear();
            qWarning().noquote() << "[readVarTextDataFile]" << why;
        }
        if (error)
            *error = why;
    };
    if (path.isEmpty() || !QFileInfo::exists(path))
        return done(path.isEmpty() ? Texts::tr("未指定数据文件") : Texts::tr("%1 不存在").arg(path));

    QFile file;
    if (!openRegularFile(path, file, reason))
        return done(reason);

    const QString lower = path.toLower();
    if (lower.contains(QLatin1String(".xlsx"))) {
        XlsxSheetReader reader(VarTextDataFile::maxCells);
        if (reader.read(&file, path))
            cells = reader.cells();
        return done(reader.errorString());
    }
    QByteArray bytes;
    if (!readBytes(file, bytes, reason))
        return done(reason);
    QString text;
    if (lower.contains(QLatin1String(".csv"))) {
        if (!decodeCsvBytes(bytes, path, text, reason))
            return done(reason);
        if (!readCsvCells(text, cells, reason))
            return done(Texts::tr("%1：%2").arg(path, reason));
    } else {
        text = QString::fromUtf8(bytes);
        if (!readTextRows(text, rows, reason))
            return done(Texts::tr("%1：%2").arg(path, reason));
    }
    done(QString());
}
