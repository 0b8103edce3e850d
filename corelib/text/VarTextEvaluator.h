#pragma once

#include "text/TextParam.h"

#include <QDateTime>
#include <QString>
#include <QTime>

#include <functional>

class GraphicsItem;

// Turns the parts of a variable text into their next texts and joins them.
// The text, barcode and 2D-code shapes share it; where they behave
// differently they say so through Rules. The item, when given, receives the
// cut and data-end flags and supplies the queue of received texts.
class VarTextEvaluator
{
public:
    using Clock = std::function<QDateTime()>;

    struct Rules
    {
        // The week number of a "W" in a date format: two digits, or as many
        // as it has.
        bool padWeek = true;
        // Time-period parts are recomputed; otherwise they keep their text.
        bool periods = true;
        // Spreadsheet rows are split at the separator like text rows.
        bool splitSheetRows = false;
        // The item's serial mark counter follows the serial parts' print
        // counters.
        bool trackSerialCounter = false;
    };

    // The rules of the three shapes.
    static Rules textRules() { return Rules(); }
    static Rules barcodeRules();
    static Rules qrCodeRules();

    // Without a clock the process-wide one (setClock) is used.
    explicit VarTextEvaluator(Rules rules, GraphicsItem *item = nullptr, Clock clock = Clock());

    // Steps every part once, dates included, and returns the joined text.
    QString evaluate(s_varTextData &data) const;
    // Recomputes the date parts alone and returns the joined text.
    QString refreshDates(s_varTextData &data) const;
    // Steps the custom-file parts alone and returns the joined text.
    QString stepCustomFiles(s_varTextData &data) const;
    // Mode 1 resets every serial part's print counter to 1, mode 0 those of
    // the parts with bstartReset; other modes change nothing.
    void resetSerials(s_varTextData &data, int mode) const;

    // The stored part texts in list order.
    static QString join(const s_varTextData &data);

    // One part's step, on that part's record.
    QString stepSerial(s_serialText &serial) const;
    QString dateText(const s_datetime &date) const;
    QString stepDataFile(s_fileRead &file, const QString &previous) const;
    QString stepCustomFile(s_fileRead &file, const QString &previous) const;
    static QString periodText(const s_periodText &table, const QTime &now);
    QString periodText(const s_periodText &table) const { return periodText(table, now().time()); }

    QDateTime now() const;

    // "Now" for every evaluator made without a clock; an empty function
    // restores the system clock. Tests fix the time with it.
    static void setClock(Clock clock);

    // Widest serial number field: a damaged project's width must not make
    // a text of thousands of millions of characters.
    static constexpr int MaxFieldWidth = 255;
    // What an exhausted data file shows.
    static QString noMoreRows() { return QStringLiteral("      "); }

private:
    enum class FileKind { Text, Sheet, Custom };
    QString stepRows(s_fileRead &file, const QString &previous, FileKind kind) const;
    void setDataEnd(bool on) const;

    Rules m_rules;
    GraphicsItem *m_item = nullptr;
    Clock m_clock;
};
