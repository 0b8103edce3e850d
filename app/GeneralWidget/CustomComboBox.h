#pragma once

#include "IResizable.h"

#include <QColor>
#include <QList>
#include <QVariantMap>
#include <QWidget>

class ItemClickWidget;
class QAction;
class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QVBoxLayout;

// A compact drop-down of coloured entries: a colour button, the chosen
// entry's text and a drop button that opens a frameless list of rows. Bound
// to a table, the colour button edits the background of the table's current
// row. Rescaled by the bar that holds it.
class CustomComboBox : public QWidget, public IResizable
{
    Q_OBJECT
public:
    explicit CustomComboBox(QWidget *parent = nullptr);
    ~CustomComboBox() override;

    void addItem(const QString &content, int index, const QColor &color);
    void clearItems();
    void setTableWidget(QTableWidget *table);
    void syncColorFromTable();
    void setColorButtonEnabled(bool enabled);
    void setColorButtonSize(const QSize &size);
    void setCurrentContent(const QString &content, const QColor &color);
    void setDropButtonIconSize(const QSize &size);
    void showPopup();
    void applyScale(double scale) override;

    int currentIndex() const { return m_currentIndex; }
    QWidget *popup() const { return m_popup; }
    QScrollArea *scrollArea() const { return m_scrollArea; }
    QList<ItemClickWidget *> rows() const { return m_rows; }

    // The style sheet that shows a colour on a button.
    static QString colorStyle(const QColor &color);

signals:
    void selectionChanged(int selectedIndex);

public slots:
    void on_ColorBtn_clicked();
    void onMenuActionTriggered(QAction *action);
    void updateDisplayTextWithColor(const QVariantMap &currentItemData);
    void on_dropBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void onRowChosen(const QVariantMap &data);
    void showChoice(const QVariantMap &data);
    void togglePopup();
    bool hasRows() const;
    void placePopup();
    // Takes every entry out of the list; deleteLater while a row's own
    // signal may still be on the stack.
    void takeAllRows(bool deleteNow);

    QPushButton *m_colorBtn = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_dropBtn = nullptr;
    QTableWidget *m_table = nullptr;
    QWidget *m_popup = nullptr;
    QScrollArea *m_scrollArea = nullptr;
    QWidget *m_container = nullptr;
    QVBoxLayout *m_containerLayout = nullptr;
    int m_currentIndex = -1;
    QList<ItemClickWidget *> m_rows;
    bool m_outsidePress = false;
    bool m_scaled = false;
};
