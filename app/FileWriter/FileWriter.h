#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QIODevice;
class QSettings;

// Every file the program keeps is written through here: into a temporary file
// in the same folder, synced, and renamed over the old file only when whole.
// A failure leaves the old file as it was and says, in the operator's
// language, which file and why (a full or read-only disk, a locked file, a
// missing folder or source). The source is compiled into the program and
// into each library, which link nothing of each other.
class FileWriter
{
    Q_DECLARE_TR_FUNCTIONS(FileWriter)
public:
    enum class Cause {
        None,
        DiskFull,
        ReadOnlyDisk,
        ReadOnlyFile,
        NoPermission,
        MissingFolder,
        MissingSource,
        NothingWritten,
        Interrupted,
        Incomplete,
        Refused, // the caller's own reason, already translated, in detail
        Other,   // the system's text in detail
    };

    // What came of one write. True when the file on disk is the new one.
    class Result
    {
    public:
        Result() = default;
        Result(const QString &path, Cause cause, const QString &detail = {});

        // Failures a producer reports before the file is touched.
        static Result missingSource(const QString &source);
        static Result refused(const QString &reason);

        bool ok() const { return m_cause == Cause::None; }
        explicit operator bool() const { return ok(); }
        Cause cause() const { return m_cause; }
        QString path() const { return m_path; }
        QString detail() const { return m_detail; }
        // The cause in words, without the file's name.
        QString reason() const;
        // "Could not save <file>: <reason>", for a message box.
        QString message() const;

    private:
        friend class FileWriter;
        QString m_path;
        Cause m_cause = Cause::None;
        QString m_detail;
    };

    // Writes the content of out; returns a failed result (from missingSource
    // or refused) to leave the old file in place, a default one when done.
    using Producer = std::function<Result(QIODevice &out)>;

    static Result write(const QString &path, const QByteArray &bytes);
    static Result write(const QString &path, const Producer &produce);
    // A copy of source, read while the new file is written.
    static Result copy(const QString &source, const QString &path);

    // An INI file made through QSettings: fill sets the keys of a store that
    // starts empty, or with the file's present keys when keepExisting. The
    // text is made in a scratch folder, so a failed write leaves no stray
    // keys in QSettings' per-path cache, and then written like any other.
    // The file's folder is made when missing, as QSettings does.
    static Result writeSettings(const QString &path, const std::function<void(QSettings &)> &fill,
                                bool keepExisting = false);
    // Tests stand in for a full disk or a kill through two properties of
    // the application: "fileWriterFault", an errno value to fail with as the
    // system would, or stopHere to stop as a killed program would, just
    // before the new file takes the old one's place; and "fileWriterFaultFile",
    // the end of the paths it applies to (every path when empty).
    static constexpr const char *faultProperty = "fileWriterFault";
    static constexpr const char *faultFileProperty = "fileWriterFaultFile";
    static constexpr int stopHere = -1;
};
