#pragma once

#include "clientCore/OrderInfo.h"

#include <QDialog>
#include <QList>

class QDateTimeEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// The order list of the relief-order panel: one page of the operator's
// orders within a time range. It asks for pages through queryRequested and
// shows what the panel hands back to updateOrderTable.
class OrderListDialog : public QDialog
{
    Q_OBJECT
public:
    // The page size is kept in the account settings file beside the
    // remembered account.
    OrderListDialog(const QString &accountIniPath, QWidget *parent);

    // Opening from the panel: the last 30 days, the page shown last.
    void openAndQuery();
    void requestOrderList();
    void updateOrderTable(const QList<OrderInfo> &orders);

    int currentPage() const { return m_currentPage; }

signals:
    void queryRequested(int page, int pageSize, const QString &startTime, const QString &endTime);
    void orderChosen(const QString &orderId);

private:
    void onOrderListRowClicked(int row, int column);
    void showPreviousPage();
    void showNextPage();
    void onPageSizeChanged(int size);

    QString m_accountIniPath;
    QSpinBox *m_pageSpinBox = nullptr;
    QSpinBox *m_pageSizeSpinBox = nullptr;
    QDateTimeEdit *m_startTimeEdit = nullptr;
    QDateTimeEdit *m_endTimeEdit = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_prevPageBtn = nullptr;
    QPushButton *m_nextPageBtn = nullptr;
    QTableWidget *m_orderTable = nullptr;
    QList<OrderInfo> m_pageOrders;
    int m_currentPage = 1;
    bool m_hasNextPage = false;
};
