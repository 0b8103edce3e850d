#pragma once

#include "MarkColours/ColourParamList.h"
#include "MarkColours/colourParam.h"

#include <QMap>
#include <QMessageBox>
#include <QWidget>

class QListView;
class QModelIndex;
class QPushButton;

// The colour library editor, the window titled "高级": lists the entries of
// the colour parameter list by name, adds, recolours, renames, edits the
// marking and fill parameters of one entry, deletes entries and imports or
// exports the whole file. Every change is written at once; closing the
// window only tells the colour-marking page to reload its colour list.
//
// Row r of the list stands for the entry with the r-th smallest index.
class MarkColoursAdvanceWidget : public QWidget
{
    Q_OBJECT
public:
    explicit MarkColoursAdvanceWidget(QWidget *parent = nullptr);

    // What the colour-marking page's "高级" button does: a new editor owned
    // by the page, loaded and shown without waiting. The page connects
    // updateColorsCombobox to its own reload.
    static MarkColoursAdvanceWidget *openFor(QWidget *page);

    // Reads the file into the entry map and the list; selects row 0.
    void showParamsList();
    // Puts the entry names into the list again; the selection becomes empty.
    void refreshListView();

    const QMap<int, colourParam> &colourParams() const { return m_colourParams; }
    const QString &filePath() const { return m_filePath; }

    // The file writers. Each returns false when the file could not be
    // written; the handlers then say so and read the file again.
    bool saveMarkParamToConfig(int n, const MARK_PARAM &p);
    bool saveFillParamToConfig(int n, const fillParam &f);
    bool saveColorToConfig(int n, const QColor &c);
    bool saveColorNameToConfig(int n, const QString &name);
    bool deleteFromConfig(int n);
    bool reorganizeIndices();

signals:
    void updateColorsCombobox();

public slots:
    void updateButtonStates();
    void on_addBtn_clicked();
    void on_ModifyMarkBtn_clicked();
    void on_ModifyColorBtn_clicked();
    void on_ModifyFillParam_clicked();
    void on_deleteBtn_clicked();
    void on_okBtn_clicked();
    void onListViewItemClicked(const QModelIndex &index);
    void on_ModifyColorNameBtn_clicked();
    void on_ImportBtn_clicked();
    void on_ExportBtn_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildForm();
    QStringList entryNames() const;
    // The entry index of a row, or -1 when the row stands for no entry.
    int entryOfRow(int row) const;
    // The entry of the list's current row, or -1 after telling the operator
    // why there is none.
    int selectedEntry();
    void selectRow(int row);
    void showSwatch(const QColor &color);
    void clearSwatch();
    void showMessage(const QString &text);
    bool ask(QMessageBox::Icon icon, const QString &title, const QString &text, const QString &yesText);
    // After a failed write: says so and shows what the file really holds.
    void writeFailed();
    void openEntryDialog(int page);

    ColourParamList m_file;
    QString m_filePath;
    QMap<int, colourParam> m_colourParams;

    QListView *m_listView = nullptr;
    QPushButton *m_colorBtn = nullptr;
    QPushButton *m_addBtn = nullptr;
    QPushButton *m_modifyColorBtn = nullptr;
    QPushButton *m_modifyColorNameBtn = nullptr;
    QPushButton *m_modifyMarkBtn = nullptr;
    QPushButton *m_modifyFillParam = nullptr;
    QPushButton *m_deleteBtn = nullptr;
    QPushButton *m_importBtn = nullptr;
    QPushButton *m_exportBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
};
