#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <functional>

class QSettings;

// The one rule for every import and load: the whole file is read and checked
// before anything the operator has is replaced. A file that is not whole and
// valid is refused with its name and the reason, and nothing changes. Like
// the file writer, the source is compiled into the program and each library.
class FileImport
{
    Q_DECLARE_TR_FUNCTIONS(FileImport)
public:
    // What came of reading one file. True when the file may replace what
    // the operator has.
    class Result
    {
    public:
        Result() = default;
        Result(const QString &path, const QString &reason);

        bool ok() const { return m_reason.isEmpty(); }
        explicit operator bool() const { return ok(); }
        QString path() const { return m_path; }
        QString reason() const { return m_reason; }
        // "Could not import <file>: <reason>", for a message box.
        QString message() const;

    private:
        QString m_path;
        QString m_reason;
    };

    // Settings files are small; anything larger is not one.
    static constexpr qint64 settingsLimit = 16 << 20;

    // The whole file into bytes: refused when missing, unreadable, empty or
    // larger than limit.
    static Result readWhole(const QString &path, qint64 limit, QByteArray &bytes);

    // An INI text as the settings store writes it: section headers,
    // "key=value" lines, comments and blank lines only; each section and each
    // key of a section once; ending with a line break, which a cut-off file
    // lacks. The reason names the line at fault.
    static Result checkIni(const QString &path, const QByteArray &bytes);

    // A JSON text as QJsonDocument reads it, with no member named twice in
    // one object (the reader would keep only the last). doc receives it.
    static Result checkJson(const QString &path, const QByteArray &bytes, class QJsonDocument *doc = nullptr);

    // Reads and checks a settings file, then hands the settings store holding
    // exactly those bytes to take, which builds the new state apart from the
    // one in use and returns why the content is not valid (empty when it is).
    // bytes, when given, receives what was read.
    static Result readSettings(const QString &path, const std::function<QString(QSettings &)> &take,
                               QByteArray *bytes = nullptr);
};
