#pragma once

#include "text/TextParam.h"

#include <QWidget>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class Quarvel;
class TextElementsWidget;

// The list of a text, 2D code or barcode's variable-text parts: one row
// per part of the first selected object. Rows are added, edited, moved and
// deleted together with their parts and elements, each change written to
// the object through the facade, which rebuilds the shape; the joined
// preview goes out through addItemNametoTextEdit.
class VariableTextWidget : public QWidget
{
    Q_OBJECT
public:
    // Data roles of a row.
    enum Role { KindRole = Qt::UserRole, ValueRole = Qt::UserRole + 1, IndexRole = Qt::UserRole + 2 };

    // mappingFile: the date-name tables' file; empty for the program's own.
    explicit VariableTextWidget(QWidget *parent = nullptr, const QString &mappingFile = QString());

    void updateList();
    void setTextParam(const QString &text);

    TextElementsWidget *elementsWidget() const { return m_elementsWidget; }
    QListWidget *listWidget() const { return m_list; }

signals:
    void addItemNametoTextEdit(QString itemName);
    void updateTextEdit();

public slots:
    void InsertElement(TextSelectMode selectMode, QString itemName);
    void onChangedItemName(int type, QString value, QString name);
    void onDoubleClickedItem(QListWidgetItem *item);
    void on_AddBtn_clicked();
    void on_DeleteBtn_clicked();
    void on_MoveForwardBtn_clicked();
    void on_BackBtn_clicked();
    void on_ModificationBtn_clicked();
    void on_LineWrappingBtn_clicked();
    void on_arrayBtn_clicked();

private:
    void onItemSelected();
    void fillList(const QList<QMap<int, QString>> &parts);
    void addItemToList(const QString &text, int kind, const QString &value);
    // Appends a part (and its element) to the selected object; false when
    // no text or code is selected.
    bool addPart(int kind, const QString &value);
    // Moves part row by step (-1 up, +1 down) in the object and the list.
    void moveRow(int step);
    void renumberRows();
    void updatePreview();
    void openEditor();

    Quarvel *m_facade = nullptr;
    TextElementsWidget *m_elementsWidget = nullptr;
    QListWidget *m_list = nullptr;
    QPushButton *m_arrayBtn = nullptr;
};
