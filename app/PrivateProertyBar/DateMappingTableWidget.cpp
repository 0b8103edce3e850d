/*
 * Shows the names that stand for date and time values and lets the user change them, one part
 * (year, month, day and so on) at a time. A radio button fills the list through showTable, which
 * also notes the part in m_currentPart. The modify button opens a separate dialog with the chosen
 * row's name; the text it sends back goes into the row and through updateMapValue into m_tables.
 * OK hands all seven tables to the facade and emits updateTime.
 */
#include "PrivateProertyBar/DateMappingTableWidget.h"

#include "GeneralWidget/GeneralSettingWidget.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The text of a row is "value=name".
QString beforeEquals(const QString &row)
{
    // Both helpers split at the first '=', so a name may hold one itself: "5=a=b" gives value "5"
    // and name "a=b". A row without '=' is returned whole by both.
    const qsizetype at = row.indexOf(QLatin1Char('='));
    return at < 0 ? row : row.left(at);
}

QString afterEquals(const QString &row)
{
    const qsizetype at = row.indexOf(QLatin1Char('='));
    return at < 0 ? row : row.mid(at + 1);
}
} // namespace

DateMappingTableWidget::DateMappingTableWidget(QWidget *parent, const QString &path)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DateMappingTableWidget"));
    resize(499, 361);
    setWindowModality(Qt::ApplicationModal);
    // The dialog flag makes this a window of its own even when it has a parent.
    setWindowFlags(Qt::Dialog);
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    setWindowTitle(tr("自定义对应映射表"));
    setStyleSheet(QStringLiteral(
        "QWidget#DateMappingTableWidget{background-color: white;}"
        "QRadioButton{spacing: 10px;}"
        "QRadioButton::indicator:unchecked{width: 14px; height: 14px; border: 1px solid rgb(170, 170, 170);"
        " border-radius: 7px; background: white;}"
        "QRadioButton::indicator:checked{width: 8px; height: 8px; border: 4px solid #158cc5; border-radius: 8px;"
        " background: white;}"
        "QPushButton{background-color: #158cc5; color: white; border: none; border-radius: 3px;}"
        "QPushButton:hover{background-color: #02b5ec;}"
        "QPushButton:pressed{background-color: #106c96;}"));

    // Created without a parent here, so the destructor deletes it.
    m_valueDialog = new GeneralSettingWidget(tr("修改对应值"), tr("名称"));
    m_tables.load(path.isEmpty() ? DateMappingTables::defaultFilePath() : path);

    // One row per radio button: object name, caption and the slot that shows its table. The order
    // is the order on screen, and the year must stay first because the loop takes the first button
    // as the year.
    struct Button
    {
        const char *name;
        QString text;
        void (DateMappingTableWidget::*slot)();
    };
    const Button buttons[] = {
        {"CustYearRBtn", tr("年-自定义"), &DateMappingTableWidget::on_CustYearRBtn_clicked},
        {"CustMoonRBtn", tr("月-自定义"), &DateMappingTableWidget::on_CustMoonRBtn_clicked},
        {"CustDayRBtn", tr("日-自定义"), &DateMappingTableWidget::on_CustDayRBtn_clicked},
        {"CustWeakRBtn", tr("星期(x)-自定义"), &DateMappingTableWidget::on_CustWeakRBtn_clicked},
        {"CustHourRBtn", tr("小时-自定义"), &DateMappingTableWidget::on_CustHourRBtn_clicked},
        {"CustMinRBtn", tr("分钟-自定义"), &DateMappingTableWidget::on_CustMinRBtn_clicked},
        {"CustSecondRBtn", tr("秒-自定义"), &DateMappingTableWidget::on_CustSecondRBtn_clicked},
    };
    auto *grid = new QGridLayout;
    auto *radios = new QVBoxLayout;
    QRadioButton *year = nullptr;
    QRadioButton *weekday = nullptr;
    for (const Button &b : buttons) {
        // Having this widget as common parent makes the radio buttons exclude one another.
        auto *radio = new QRadioButton(b.text, this);
        radio->setObjectName(QString::fromLatin1(b.name));
        connect(radio, &QRadioButton::clicked, this, b.slot);
        radios->addWidget(radio);
        if (!year)
            year = radio;
        if (qstrcmp(b.name, "CustWeakRBtn") == 0)
            weekday = radio;
    }
    radios->addStretch();
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("listWidget"));
    auto *modify = new QPushButton(tr("修改对应值"), this);
    modify->setObjectName(QStringLiteral("ModifyBtn"));
    modify->setFixedHeight(31);
    connect(modify, &QPushButton::clicked, this, &DateMappingTableWidget::on_ModifyBtn_clicked);
    grid->addLayout(radios, 0, 0, 2, 1);
    grid->addWidget(m_list, 0, 1);
    grid->addWidget(modify, 1, 1);

    auto *ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    for (QPushButton *b : {ok, cancel})
        b->setMinimumSize(121, 41);
    connect(ok, &QPushButton::clicked, this, &DateMappingTableWidget::on_OKBtn_clicked);
    connect(cancel, &QPushButton::clicked, this, &DateMappingTableWidget::on_CancelBtn_clicked);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(ok);
    bottom->addStretch();
    bottom->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(bottom);

    // setChecked does not emit clicked, so the slot is called by hand to fill the list and set
    // m_currentPart.
    year->setChecked(true);
    on_CustYearRBtn_clicked();
    // The weekday names are kept and handed on, but not offered for editing.
    weekday->hide();
    connect(m_valueDialog, &GeneralSettingWidget::sendContent, this, &DateMappingTableWidget::onChangedItemValue);
}

DateMappingTableWidget::~DateMappingTableWidget()
{
    delete m_valueDialog;
}

void DateMappingTableWidget::applyDateTimeMaps()
{
    // Without a facade the tables are not handed over, but updateTime is still emitted.
    if (m_facade) {
        // The arguments go by position: year, month, day, weekday, hour, minute, second.
        m_facade->setDateTimeMaps(m_tables.table(QStringLiteral("yyyy")), m_tables.table(QStringLiteral("MM")),
                                  m_tables.table(QStringLiteral("dd")), m_tables.table(QStringLiteral("ddd")),
                                  m_tables.table(QStringLiteral("hh")), m_tables.table(QStringLiteral("min")),
                                  m_tables.table(QStringLiteral("ss")));
    }
    emit updateTime();
}

QString DateMappingTableWidget::formatWithMapping(const QString &dateTime, const QString &format) const
{
    return m_tables.formatWithMapping(dateTime, format);
}

void DateMappingTableWidget::showTable(const QString &part)
{
    m_list->clear();
    const QMap<QString, QVariant> table = m_tables.table(part);
    // Year and weekday rows keep the map's own order, by key as text; their keys are not turned
    // into numbers.
    if (part == QLatin1String("yyyy") || part == QLatin1String("ddd")) {
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            m_list->addItem(it.key() + QLatin1Char('=') + it.value().toString());
    } else {
        // Numerical order: "10" after "9".
        QList<int> values;
        for (const QString &key : table.keys())
            values << key.toInt();
        std::sort(values.begin(), values.end());
        for (int n : values) {
            // The number is written back as text to find its name, which matches keys without
            // leading zeros, such as "7".
            const QString key = QString::number(n);
            m_list->addItem(key + QLatin1Char('=') + table.value(key).toString());
        }
    }
    // Edits are stored under this part, so it must change together with the list.
    m_currentPart = part;
}

void DateMappingTableWidget::updateMapValue(const QString &value, const QString &content)
{
    // A change that is not stored is always logged; the user gets a message only when the last
    // write to the file failed.
    if (!m_tables.setName(m_currentPart, value, content)) {
        qWarning() << "Date name not stored:" << m_currentPart << value << m_tables.fileName();
        if (!m_tables.lastWrite())
            Prompt::message(this, QMessageBox::Warning, tr("保存失败"), m_tables.lastWrite().message(),
                            QMessageBox::Ok);
    }
}

void DateMappingTableWidget::onChangedItemValue(const QString &content)
{
    // The row is taken when the text arrives, not when the dialog was opened; with no current row
    // the text is dropped.
    QListWidgetItem *row = m_list->currentItem();
    if (!row)
        return;
    // The value is read before the row's text is replaced, since the row is the only place that
    // holds it here.
    const QString value = beforeEquals(row->text());
    row->setText(value + QLatin1Char('=') + content);
    updateMapValue(value, content);
}

void DateMappingTableWidget::on_OKBtn_clicked()
{
    // The tables are handed over before closing, so listeners of updateTime run while this window
    // is still open.
    applyDateTimeMaps();
    close();
}

void DateMappingTableWidget::on_CancelBtn_clicked()
{
    // Names changed so far have already gone into m_tables; closing this way only leaves out
    // handing them to the facade and the updateTime signal.
    close();
}

void DateMappingTableWidget::on_CustYearRBtn_clicked() { showTable(QStringLiteral("yyyy")); }
void DateMappingTableWidget::on_CustMoonRBtn_clicked() { showTable(QStringLiteral("MM")); }
void DateMappingTableWidget::on_CustDayRBtn_clicked() { showTable(QStringLiteral("dd")); }
void DateMappingTableWidget::on_CustHourRBtn_clicked() { showTable(QStringLiteral("hh")); }
void DateMappingTableWidget::on_CustMinRBtn_clicked() { showTable(QStringLiteral("min")); }
void DateMappingTableWidget::on_CustSecondRBtn_clicked() { showTable(QStringLiteral("ss")); }
void DateMappingTableWidget::on_CustWeakRBtn_clicked() { showTable(QStringLiteral("ddd")); }

void DateMappingTableWidget::on_ModifyBtn_clicked()
{
    // Refilling the list clears the current row, so after a change of part a row must be chosen
    // again before this does anything.
    QListWidgetItem *row = m_list->currentItem();
    if (!row)
        return;
    m_valueDialog->show();
    m_valueDialog->raise();
    m_valueDialog->activateWindow();
    // Only the name is offered for editing; the value before '=' stays as it is and is put back in
    // front in onChangedItemValue.
    m_valueDialog->setContent(afterEquals(row->text()));
}
