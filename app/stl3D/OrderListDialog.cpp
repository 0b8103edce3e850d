/*
 * Shows one page of orders at a time and turns the operator's clicks into signals. Each query
 * leaves through requestOrderList with m_currentPage, the page size and the two times; the answer
 * comes in through updateOrderTable, which fills the table and decides which page buttons apply.
 * m_currentPage is the page that counts, and the page box is only set to match it. m_pageOrders
 * holds the orders shown, so a click finds its order by row number. The page size is read from the
 * settings file on construction and written back when it changes.
 */
#include "stl3D/OrderListDialog.h"

#include "Device/ConfigSettings.h"
#include "GeneralWidget/Prompt.h"
#include "stl3D/ReliefOrderText.h"

#include <QDateTimeEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Used both to display the times and to write them into the query, so the two agree to the second.
const QString TimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString SettingsGroup = QStringLiteral("OrderList");
const QString PageSizeKey = QStringLiteral("PageSize");

QPushButton *pageButton(const QString &name, const QString &icon, QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setMinimumHeight(25);
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: white; border: 0px solid #dcdcdc; "
                                         "border-radius: 4px; padding: 5px; }"
                                         "QPushButton:hover { background-color: #f5f5f5; }"
                                         "QPushButton:pressed { background-color: #e0e0e0; }"));
    return button;
}

QDateTimeEdit *timeEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QDateTimeEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(TimeFormat);
    edit->setMinimumHeight(25);
    return edit;
}
} // namespace

OrderListDialog::OrderListDialog(const QString &accountIniPath, QWidget *parent)
    : QDialog(parent)
    , m_accountIniPath(accountIniPath)
{
    setObjectName(QStringLiteral("m_orderListDialog"));
    setWindowTitle(ReliefOrderText::tr("订单列表"));
    setFixedSize(1000, 700);
    setModal(true);

    auto *query = new QGridLayout;
    m_pageSpinBox = new QSpinBox(this);
    m_pageSpinBox->setObjectName(QStringLiteral("m_pageSpinBox"));
    m_pageSpinBox->setRange(1, 10000);
    m_pageSpinBox->setValue(1);
    m_pageSpinBox->setMinimumHeight(25);
    m_pageSizeSpinBox = new QSpinBox(this);
    m_pageSizeSpinBox->setObjectName(QStringLiteral("m_pageSizeSpinBox"));
    m_pageSizeSpinBox->setRange(1, 100);
    m_pageSizeSpinBox->setMinimumHeight(25);
    {
        const ConfigSettings settings(m_accountIniPath);
        // The range is set before the value, so the box clamps what was stored: 250 becomes 100,
        // and text that is no number, read as 0, becomes 1.
        m_pageSizeSpinBox->setValue(settings.value(SettingsGroup, PageSizeKey).toInt());
    }
    m_startTimeEdit = timeEdit(QStringLiteral("m_startTimeEdit"), this);
    m_endTimeEdit = timeEdit(QStringLiteral("m_endTimeEdit"), this);
    const QDateTime now = QDateTime::currentDateTime();
    // These times serve a query made without openAndQuery, which sets both anew.
    m_startTimeEdit->setDateTime(now.addDays(-30));
    m_endTimeEdit->setDateTime(now);
    auto *queryButton = new QPushButton(ReliefOrderText::tr("查询"), this);
    queryButton->setObjectName(QStringLiteral("queryBtn"));
    queryButton->setFixedWidth(80);
    queryButton->setMinimumHeight(25);
    query->addWidget(new QLabel(ReliefOrderText::tr("页码:"), this), 0, 0);
    query->addWidget(m_pageSpinBox, 0, 1);
    query->addWidget(new QLabel(ReliefOrderText::tr("每页条数:"), this), 0, 2);
    query->addWidget(m_pageSizeSpinBox, 0, 3);
    query->addWidget(new QLabel(ReliefOrderText::tr("开始时间:"), this), 1, 0);
    query->addWidget(m_startTimeEdit, 1, 1);
    query->addWidget(new QLabel(ReliefOrderText::tr("结束时间:"), this), 1, 2);
    query->addWidget(m_endTimeEdit, 1, 3);
    query->addWidget(queryButton, 1, 4, Qt::AlignRight);

    auto *pageBar = new QFrame(this);
    pageBar->setStyleSheet(QStringLiteral("QFrame { background-color: white; border: none; }"));
    pageBar->setFixedHeight(50);
    auto *pageRow = new QHBoxLayout(pageBar);
    pageRow->setSpacing(8);
    m_prevPageBtn = pageButton(QStringLiteral("m_prevPageBtn"), QStringLiteral(":/image/PreviousPage.png"), pageBar);
    m_nextPageBtn = pageButton(QStringLiteral("m_nextPageBtn"), QStringLiteral(":/image/NextPage.png"), pageBar);
    m_pageLabel = new QLabel(ReliefOrderText::tr("第 %1 页 / %2 条").arg(1).arg(0), pageBar);
    m_pageLabel->setObjectName(QStringLiteral("m_pageLabel"));
    pageRow->addStretch();
    pageRow->addWidget(m_prevPageBtn);
    pageRow->addWidget(m_pageLabel);
    pageRow->addWidget(m_nextPageBtn);
    pageRow->addStretch();

    // The five columns must keep the order of the cells list in updateOrderTable, which fills them
    // by position.
    m_orderTable = new QTableWidget(0, 5, this);
    m_orderTable->setObjectName(QStringLiteral("m_orderTable"));
    m_orderTable->setHorizontalHeaderLabels({ReliefOrderText::tr("订单ID"), ReliefOrderText::tr("订单编号"),
                                             ReliefOrderText::tr("支付金额（元）"), ReliefOrderText::tr("用户ID"),
                                             ReliefOrderText::tr("更新时间")});
    m_orderTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_orderTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_orderTable->setAlternatingRowColors(true);
    m_orderTable->setStyleSheet(QStringLiteral("QTableWidget {    alternate-background-color: #f6f6f6;    "
                                               "background-color: white;}QTableWidget::item { padding: 5px; }"));
    m_orderTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_orderTable->horizontalHeader()->setStretchLastSection(true);

    auto *block = new QVBoxLayout;
    // No gap, so the table and the white page bar look like one block.
    block->setSpacing(0);
    block->addWidget(m_orderTable);
    block->addWidget(pageBar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(query);
    layout->addLayout(block);

    // Made after the page size holds its stored value: building the dialog
    // sends no query and writes no setting.
    connect(queryButton, &QPushButton::clicked, this, &OrderListDialog::requestOrderList);
    connect(m_orderTable, &QTableWidget::cellClicked, this, &OrderListDialog::onOrderListRowClicked);
    connect(m_prevPageBtn, &QPushButton::clicked, this, &OrderListDialog::showPreviousPage);
    connect(m_nextPageBtn, &QPushButton::clicked, this, &OrderListDialog::showNextPage);
    connect(m_pageSizeSpinBox, &QSpinBox::valueChanged, this, &OrderListDialog::onPageSizeChanged);
}

void OrderListDialog::openAndQuery()
{
    // Taken anew on each opening, so the range ends now even if the dialog was built long before.
    const QDateTime now = QDateTime::currentDateTime();
    m_startTimeEdit->setDateTime(now.addDays(-30));
    m_endTimeEdit->setDateTime(now);
    // show returns at once even for a modal dialog, unlike exec, so the query goes out while the
    // window is up.
    show();
    requestOrderList();
}

// The page box only shows the page: what the operator types into it is not
// a page request.
void OrderListDialog::requestOrderList()
{
    emit queryRequested(m_currentPage, m_pageSizeSpinBox->value(), m_startTimeEdit->dateTime().toString(TimeFormat),
                        m_endTimeEdit->dateTime().toString(TimeFormat));
}

void OrderListDialog::updateOrderTable(const QList<OrderInfo> &orders)
{
    // The table owns its items, so going down to zero rows also deletes those of the page before.
    m_orderTable->setRowCount(0);
    m_pageOrders = orders;
    // No total is passed in, so a full page is taken as a sign of more: with a page size of 20, 20
    // orders enable the next button and 19 do not. If the last page happens to be full, the page
    // after it can still be asked for.
    m_hasNextPage = orders.size() == m_pageSizeSpinBox->value();
    m_nextPageBtn->setEnabled(m_hasNextPage);
    m_prevPageBtn->setEnabled(m_currentPage > 1);
    m_pageLabel->setText(ReliefOrderText::tr("第 %1 页 / %2 条").arg(m_currentPage).arg(orders.size()));

    m_orderTable->setRowCount(int(orders.size()));
    for (int row = 0; row < orders.size(); ++row) {
        const OrderInfo &order = orders.at(row);
        // The payment is shown with two decimals, so 12.5 reads 12.50.
        const QStringList cells{order.id, order.code, QString::number(order.payment, 'f', 2), order.clientName,
                                order.startTime};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            item->setTextAlignment(Qt::AlignCenter);
            // Only the edit bit is cleared: the item stays enabled and selectable, which row
            // selection needs.
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_orderTable->setItem(row, column, item);
        }
    }
}

void OrderListDialog::onOrderListRowClicked(int row, int /*column*/)
{
    // Table row and list index agree because updateOrderTable fills both from one list and sorting
    // is never switched on.
    if (row >= 0 && row < m_pageOrders.size())
        emit orderChosen(m_pageOrders.at(row).id);
}

void OrderListDialog::showPreviousPage()
{
    // Checked here too, because the button is enabled until the first updateOrderTable call.
    if (m_currentPage <= 1)
        return;
    --m_currentPage;
    // No slot is connected to this box, so setting it changes the display and sends no second
    // query.
    m_pageSpinBox->setValue(m_currentPage);
    requestOrderList();
}

void OrderListDialog::showNextPage()
{
    // False until an answer has come, so a click on the next button before the first one does
    // nothing.
    if (!m_hasNextPage)
        return;
    ++m_currentPage;
    m_pageSpinBox->setValue(m_currentPage);
    requestOrderList();
}

// Runs for each value the box takes: typed digit by digit, 25 arrives as 2 and then as 25, and
// each is stored and queried.
void OrderListDialog::onPageSizeChanged(int size)
{
    ConfigSettings settings(m_accountIniPath);
    settings.setValue(SettingsGroup, PageSizeKey, size);
    const FileWriter::Result written = settings.sync();
    // A failed save is only reported; the new size still applies to this dialog and the query
    // below goes out with it.
    if (!written)
        Prompt::message(this, QMessageBox::Warning, ReliefOrderText::tr("保存失败"), written.message(),
                        QMessageBox::Ok);
    // A page number means something else at another size: page 3 starts at order 21 with 10 per
    // page, but at order 101 with 50.
    m_currentPage = 1;
    m_pageSpinBox->setValue(1);
    requestOrderList();
}
