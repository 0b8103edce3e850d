#pragma once

#include "PrivateProertyBar/TextElementsForm.h"
#include "PrivateProertyBar/VarTextDataCache.h"
#include "text/TextParam.h"

#include <QDateTime>
#include <QWidget>

#include <functional>

class DateMappingTableWidget;
class Quarvel;

// The window in which one element of a variable text is defined: a fixed
// text, a serial number, a date and time, or a value of a data file. In
// add mode OK reports the new element (sendItemName) and the list builds
// it from the getters; in edit mode (after a show call) OK writes the part
// and its element into the first selected text or code itself and
// reports the change (sendChangedItemName).
class TextElementsWidget : public QWidget
{
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    // mappingFile: the date-name tables' file; empty for the program's own.
    explicit TextElementsWidget(QWidget *parent = nullptr, const QString &mappingFile = QString());
    ~TextElementsWidget() override;

    // The time the date page shows and stores; the local clock by default.
    void setClock(Clock clock);

    void resetData();
    void showTextData(int index, const QString &text);
    void showSerialData(int index, s_serialText serial);
    void showData(int index, s_datetime date);
    void showFileData(int index, s_fileRead file);

    s_serialText getSerialParam(s_serialText &param);
    s_datetime getDateParam(s_datetime &param);
    s_fileRead getFileParam(s_fileRead &param);

    bool isEditing() const { return m_editing; }
    int editIndex() const { return m_editIndex; }
    DateMappingTableWidget *dateNames() const { return m_dateNames; }

    // The serial page's preview text.
    QString serialPreview();
    // The current format entry's text; "yyyy/MM/dd" without one.
    QString currentDateFormat() const;

signals:
    void sendItemName(TextSelectMode selectMode, QString ItemName);
    void sendChangedItemName(int Type, QString value, QString name);

public slots:
    void on_FixTextRBtn_clicked();
    void on_SerialNumberRBtn_clicked();
    void on_DateRBtn_clicked();
    void on_FileRBtn_clicked();
    void on_NetRBtn_clicked();
    void on_OKBtn_clicked();
    void on_CancelBtn_clicked();

    void updateSerialPreview();
    void on_CuttingKnifeCB_stateChanged(int state);

    void on_listWidget_itemClicked();
    void onOffsetEdited();
    void on_CustomMapCheckBox_stateChanged(int state);
    void on_CustomMapBtn_clicked();
    void onUpdataTime();
    void on_addBtn_clicked();
    void on_deleteBtn_clicked();

    void on_OpenFileBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void connectForm();
    void applyCheckBoxScale();
    void resetSerialPage();
    void resetDatePage();
    void resetFilePage();
    void selectFormat(const QString &format);
    QDateTime offsetTime() const;
    // The date preview, with custom names while they are switched on.
    QString datePreview(const QString &format) const;
    void refreshDatePreview();
    // Loads a file into the page; false (and the operator told why) leaves
    // the page as it was.
    bool loadFile(const QString &path);
    void showFileContent(int row, int column);
    // The row field takes the rows of the file in hand.
    void applyFileRowRange();
    // Reads what is typed on the shown page and checks every value it
    // stores: false after a box naming the field and its range.
    bool pageAccepted();
    // The current number's range is the minimum and maximum in force.
    void followSerialRange();
    void onSerialCommitted();

    TextElementsForm m_form;
    Quarvel *m_facade = nullptr;
    DateMappingTableWidget *m_dateNames = nullptr;
    Clock m_clock;

    QString m_fileKind = QStringLiteral("txt");
    QList<QString> m_textLines;
    QMap<int, QMap<int, QString>> m_table;
    VarTextDataCache m_files;
    QString m_lastFilePath;

    bool m_editing = false;
    int m_editIndex = -1;
};
