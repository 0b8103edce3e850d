#include "TopCommonWindows/ItemArrayDialog.h"

#include "CommonPropertyBar/JobChecks.h"
#include "Device/ComNetwork.h"
#include "Device/DeviceState.h"
#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "NumberField.h"
#include "GeneralWidget/Prompt.h"
#include "ObjectRegistry.h"
#include "PrivateProertyBar/TypingPause.h"
#include "SystemSwitches.h"
#include "canvas/items/GraphicsBaseShape.h"
#include "facade/ArrayPreviewGrid.h"
#include "facade/Quarvel.h"

#include <QCloseEvent>
#include <QDebug>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <memory>
#include <utility>

void ItemArrayDialog::runForSelection(Quarvel *facade, QWidget *parent)
{
    if (!facade)
        return;
    const auto selected = facade->selectedItems();
    if (selected.isEmpty())
        return;
    QGraphicsItem *item = selected.firstKey();
    QGraphicsView *preview = facade->CreateItemArray(item);
    if (!preview) {
        qDebug() << "阵列预览无法建立" << item;
        return;
    }
    // Deleted after use; its preview view goes with it.
    std::unique_ptr<ItemArrayDialog> dialog(new ItemArrayDialog(item, preview, parent));
    const s_itemPropety record = facade->getItemPropety(item);
    const int result = dialog->exec();
    facade->DeleteItemArray(item);
    if (result == QDialog::Accepted)
        facade->setFillParam(item, record.fill, true, 1);
}

ItemArrayDialog::ItemArrayDialog(QGraphicsItem *item, QGraphicsView *preview, QWidget *parent)
    : QDialog(parent)
    , m_item(item)
{
    buildForm();
    m_typingPause = new TypingPause([this] { applyTyping(); }, this, CountPauseMs);
    m_preview = preview;
    if (preview)
        m_scrollArea->setWidget(preview);
    m_facade = ObjectRegistry::find<Quarvel>(QStringLiteral("Quarvel"));
    m_link = ObjectRegistry::find<ComNetwork>(QStringLiteral("ComNetwork"));
    setWindowTitle(tr("阵列"));

    m_grid = m_facade->getArrayGrid(m_item);
    const s_arrayParam param = m_facade->getItemArrayParam(m_item);
    xoffset_v = param.xOffsets;
    yoffset_v = param.yOffsets;
    updateWidget();
    showCells();

    connect(m_facade, &Quarvel::arrayItemSelectd, this, &ItemArrayDialog::ArrayItemClicked);
}

void ItemArrayDialog::buildForm()
{
    setObjectName(QStringLiteral("ItemArrayDialog"));
    resize(1066, 694);
    auto *row = new QHBoxLayout(this);
    m_scrollArea = new QScrollArea(this);
    m_scrollArea->setObjectName(QStringLiteral("scrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->setMinimumWidth(700);
    m_scrollArea->setMaximumWidth(1000);
    row->addWidget(m_scrollArea, 1);

    auto *side = new QVBoxLayout;
    const auto label = [this](const QString &text) { return new QLabel(text, this); };
    // Counts and distances show their shortest form, offsets two decimals.
    const auto field = [this](const char *name, const NumberRule &rule, double value, bool trimZeros = true) {
        auto *e = new NumberField(rule, this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumHeight(25);
        e->setTrimZeros(trimZeros);
        e->setValue(value);
        return e;
    };
    const auto distance = [](const QString &caption) {
        return NumberRule::closed(caption, QString(), -maximumDistance, maximumDistance, 2);
    };

    auto *arrayTitle = label(tr("阵列"));
    arrayTitle->setMinimumSize(53, 15);
    side->addWidget(arrayTitle);
    auto *counts = new QGridLayout;
    m_columns = field("spinBox_ArrayCol", NumberRule::closed(tr("列数"), QString(), 1, maximumCount, 0), 1);
    m_rows = field("spinBox_ArrayRow", NumberRule::closed(tr("行数"), QString(), 1, maximumCount, 0), 1);
    m_columnDistance = field("CenterColLineEdit", distance(tr("中心列距(mm)")), 8);
    m_rowDistance = field("CenterRowLineEdit", distance(tr("中心行距(mm)")), 8);
    auto *precisionLabel = label(tr("操作精度(mm)"));
    auto *precision = new QLineEdit(QStringLiteral("1"), this);
    precision->setObjectName(QStringLiteral("PrecisionOffsetLineEdit"));
    counts->addWidget(label(tr("列数")), 0, 0);
    counts->addWidget(m_columns, 0, 1);
    counts->addWidget(label(tr("行数")), 1, 0);
    counts->addWidget(m_rows, 1, 1);
    counts->addWidget(label(tr("中心列距(mm)")), 2, 0);
    counts->addWidget(m_columnDistance, 2, 1);
    counts->addWidget(label(tr("中心行距(mm)")), 3, 0);
    counts->addWidget(m_rowDistance, 3, 1);
    counts->addWidget(precisionLabel, 4, 0);
    counts->addWidget(precision, 4, 1);
    side->addLayout(counts);

    side->addSpacing(12);
    side->addWidget(label(tr("偏移")));
    auto *offsets = new QGridLayout;
    m_offsetX = field("offsetXLineEdit", distance(tr("偏移X(mm)")), 0, false);
    m_offsetY = field("offsetYLineEdit", distance(tr("偏移Y(mm)")), 0, false);
    offsets->addWidget(label(tr("偏移X(mm)")), 0, 0);
    offsets->addWidget(m_offsetX, 0, 1);
    offsets->addWidget(label(tr("偏移Y(mm)")), 1, 0);
    offsets->addWidget(m_offsetY, 1, 1);
    side->addLayout(offsets);

    // Buttons of the hand-placement and red-light guide, not offered.
    QList<QWidget *> hidden{precisionLabel, precision};
    for (const char *name : {"pushButton", "pushButton_2", "pushButton_3", "pushButton_4"}) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        side->addWidget(b);
        hidden << b;
    }
    auto *guide = new QPushButton(tr("红光指引"), this);
    guide->setObjectName(QStringLiteral("RLGuideBtn"));
    auto *stop = new QPushButton(tr("停止"), this);
    stop->setObjectName(QStringLiteral("stopBtn"));
    hidden << guide << stop;
    side->addWidget(guide);
    side->addWidget(stop);
    for (QWidget *w : std::as_const(hidden))
        w->hide();

    side->addStretch();
    auto *save = new QPushButton(tr("保存"), this);
    save->setObjectName(QStringLiteral("SaveBtn"));
    for (QPushButton *b : {guide, stop, save})
        b->setMinimumHeight(31);
    side->addWidget(save);
    row->addLayout(side);

    setStyleSheet(QStringLiteral("QDialog{background-color:white;}"
                                 "QPushButton{background-color:white;border:1px solid #158cc5;border-radius:4px;}"
                                 "QPushButton:hover{background-color:#158cc5;color:white;}"
                                 "QLineEdit{border:1px solid #c0c0c0;border-radius:3px;padding-left:6px;"
                                 "background:white;}"));

    connect(save, &QPushButton::clicked, this, &ItemArrayDialog::on_SaveBtn_clicked);
    connect(guide, &QPushButton::clicked, this, &ItemArrayDialog::on_RLGuideBtn_clicked);
    connect(stop, &QPushButton::clicked, this, &ItemArrayDialog::on_stopBtn_clicked);
    // An offset without a cell to go to is refused as the field refuses a
    // number, rather than shown and dropped.
    m_offsetX->setCheck([this](double) { return offsetRefusal(m_offsetX); });
    m_offsetY->setCheck([this](double) { return offsetRefusal(m_offsetY); });
    connect(m_offsetX, &NumberField::valueCommitted, this, [this](double value) { editOffset(true, value); });
    connect(m_offsetY, &NumberField::valueCommitted, this, [this](double value) { editOffset(false, value); });
    connect(m_columnDistance, &NumberField::valueCommitted, this, [this](double value) {
        m_columnDistanceTyped = value;
        m_typingPause->keyTyped();
    });
    connect(m_rowDistance, &NumberField::valueCommitted, this, [this](double value) {
        m_rowDistanceTyped = value;
        m_typingPause->keyTyped();
    });
    connect(m_columns, &NumberField::valueCommitted, this, [this](double value) { countChanged(true, int(value)); });
    connect(m_rows, &NumberField::valueCommitted, this, [this](double value) { countChanged(false, int(value)); });
    // A count committed with Tab waits while the next one is typed: the grid
    // between the two is never laid out.
    for (NumberField *field : {m_columns, m_rows, m_columnDistance, m_rowDistance}) {
        connect(field, &QLineEdit::textEdited, this, [this] {
            if (m_typingPause->pending())
                m_typingPause->keyTyped();
        });
    }
}

void ItemArrayDialog::updateWidget()
{
    const s_arrayParam p = m_facade->getItemArrayParam(m_item);
    m_columns->setValue(p.cols);
    m_rows->setValue(p.rows);
    m_columnDistance->setValue(p.colMargin);
    m_rowDistance->setValue(p.rowMargin);
    if (p.cols >= 0 && p.rows >= 0) {
        xoffset_v = p.xOffsets;
        yoffset_v = p.yOffsets;
    }
}

void ItemArrayDialog::showOffsets(const QPointF &offsets)
{
    m_offsetX->setValue(offsets.x());
    m_offsetY->setValue(offsets.y());
}

void ItemArrayDialog::ArrayItemClicked(QList<QPair<int, int>> list)
{
    m_selectedCells = list;
    if (list.isEmpty()) {
        showOffsets({});
        return;
    }
    for (const ArrayOffsets::Cell &cell : std::as_const(list)) {
        if (ArrayOffsets::holds(xoffset_v, cell) && ArrayOffsets::holds(yoffset_v, cell))
            qDebug().noquote() << QStringLiteral("行:%1, 列:%2, X偏移:%3, Y偏移:%4")
                                      .arg(cell.second)
                                      .arg(cell.first)
                                      .arg(xoffset_v[cell.first][cell.second])
                                      .arg(yoffset_v[cell.first][cell.second]);
    }
    showOffsets(ArrayOffsets::shown(xoffset_v, yoffset_v, list));
}

QString ItemArrayDialog::offsetRefusal(const NumberField *field) const
{
    const QString caption = field->rule().caption;
    // A single cell has nothing to shift against.
    if (int(m_columns->value()) == 1 && int(m_rows->value()) == 1)
        return tr("%1：阵列只有一个单元格，没有可偏移的单元格；请先把列数或行数设为 2 以上").arg(caption);
    // The cells written are those picked that the grid of the counts in
    // force holds, up to the preview's end marker.
    for (const ArrayOffsets::Cell &cell : m_selectedCells) {
        if (cell.first == -1 || cell.second == -1)
            break;
        if (ArrayOffsets::holds(xoffset_v, cell) && ArrayOffsets::holds(yoffset_v, cell))
            return {};
    }
    return tr("%1：没有选中要偏移的单元格；请先在左侧预览中点选单元格").arg(caption);
}

void ItemArrayDialog::editOffset(bool alongX, double value)
{
    // The cells and tables the offset goes to are those of the counts
    // committed, held back or not.
    flushTyping();
    if (m_facade->selectedItems().isEmpty())
        return;
    const int written = ArrayOffsets::write(alongX ? xoffset_v : yoffset_v, m_selectedCells, value);
    // The preview moves every cell selected in it to that offset at once:
    // once is enough however many cells were written.
    if (written > 0) {
        if (alongX)
            m_facade->setItemArrayCMOffset(m_item, value);
        else
            m_facade->setItemArrayRMOffset(m_item, value);
    }
}

void ItemArrayDialog::countChanged(bool columns, int value)
{
    Q_UNUSED(value)
    // The offset tables follow at once; a grid past the copy limit, which
    // Save refuses, leaves them as they are.
    const int columnCount = int(m_columns->value());
    const int rowCount = int(m_rows->value());
    if (GraphicsBaseShape::arrayCellsAllowed(columnCount, rowCount)) {
        ArrayOffsets::resize(xoffset_v, columnCount, rowCount);
        ArrayOffsets::resize(yoffset_v, columnCount, rowCount);
    }
    // A grid of thousands of cells takes longer to lay out than the gap
    // between two keys: the preview waits for a pause in typing.
    (columns ? m_columnsTyped : m_rowsTyped) = true;
    m_typingPause->keyTyped();
}

void ItemArrayDialog::flushTyping()
{
    m_typingPause->flush();
}

void ItemArrayDialog::applyTyping()
{
    const int columns = int(m_columns->value());
    const int rows = int(m_rows->value());
    if ((m_columnsTyped || m_rowsTyped) && GraphicsBaseShape::arrayCellsAllowed(columns, rows)) {
        // Fewer rows first: the preview refuses a grid past its limit, which
        // more columns over the old rows could reach on the way.
        const bool rowsFirst = m_rowsTyped && m_grid && rows < m_grid->rows();
        if (rowsFirst)
            m_facade->setItemArrayRows(m_item, rows);
        if (m_columnsTyped)
            m_facade->setItemArrayCols(m_item, columns);
        if (m_rowsTyped && !rowsFirst)
            m_facade->setItemArrayRows(m_item, rows);
        showCells();
        m_columnsTyped = false;
        m_rowsTyped = false;
    }
    if (m_columnDistanceTyped)
        m_facade->setItemArrayColMagin(m_item, *std::exchange(m_columnDistanceTyped, std::nullopt));
    if (m_rowDistanceTyped)
        m_facade->setItemArrayRowMagin(m_item, *std::exchange(m_rowDistanceTyped, std::nullopt));
}

void ItemArrayDialog::on_SaveBtn_clicked()
{
    // A refused value keeps the dialog open with the value in force shown.
    if (!NumberField::commitPending(this))
        return;
    for (NumberField *field : {m_columns, m_rows, m_columnDistance, m_rowDistance}) {
        if (!field->checkHeld())
            return;
    }
    const int columnCount = int(m_columns->value());
    const int rowCount = int(m_rows->value());
    if (!GraphicsBaseShape::arrayCellsAllowed(columnCount, rowCount)) {
        const qint64 copies = qint64(columnCount) * rowCount;
        Prompt::message(this, QMessageBox::Warning, tr("提示"),
                        tr("阵列的副本过多：%1 列 × %2 行共 %3 个，最多 %4 个。")
                            .arg(QLocale().toString(columnCount), QLocale().toString(rowCount),
                                 QLocale().toString(copies), QLocale().toString(GraphicsBaseShape::maxArrayCells)),
                        QMessageBox::Ok);
        return;
    }
    // The preview closes with the dialog: a grid of tens of thousands of
    // cells still waiting for the pause is not laid out on the way.
    m_typingPause->cancel();
    if (!m_facade->selectedItems().isEmpty()) {
        // The array mode stays the object's own.
        s_arrayParam p = m_facade->getItemArrayParam(m_item);
        p.cols = int(m_columns->value());
        p.rows = int(m_rows->value());
        p.colMargin = m_columnDistance->value();
        p.rowMargin = m_rowDistance->value();
        p.xOffsets = xoffset_v;
        p.yOffsets = yoffset_v;
        m_facade->setItemArrayParam(m_item, p);
    }
    done(QDialog::Accepted);
    emit m_facade->itemSelected();
}

void ItemArrayDialog::on_RLGuideBtn_clicked()
{
    // The pointer traces the cells: a preview job, checked as Start checks
    // one. The checks commit what is typed and the preview takes it at
    // once, so the cells traced are those of the counts in force.
    const JobChecks checks(m_facade, this);
    flushTyping();
    static const char *const modes[] = {"平面标刻", "滚轴标刻", "夹爪标刻", "扩幅标刻", "批量打标"};
    s_genDataParam param;
    for (int i = 0; i < 5; ++i) {
        if (SystemSwitches::mode == QString::fromUtf8(modes[i]))
            param.mode = i;
    }
    param.diam = SystemSwitches::diameter;
    param.cycle = SystemSwitches::cycle;
    // The preview's grid stands for the cells selected in it.
    QList<QGraphicsItem *> items;
    bool anyCell = false;
    for (const ArrayOffsets::Cell &cell : std::as_const(m_selectedCells))
        anyCell = anyCell || (m_grid && m_grid->holds(cell.first, cell.second));
    if (anyCell)
        items.append(m_grid);
    qDebug() << "列表大小" << items.size();
    // The preview's cells are pictures of the object: its codes and fonts
    // are what the checks read.
    const QList<QGraphicsItem *> checked = items.isEmpty() ? items : QList<QGraphicsItem *>{m_item};
    if (checks.refusedWithoutLink(m_link, false) || checks.refused(checked, false, true))
        return;
    if (DeviceModel::isVkA())
        m_facade->genPreviewData(param, items, SystemSwitches::redOutline);
    else if (DeviceModel::isVkB())
        m_facade->genPreviewProject(param, items, SystemSwitches::redOutline);
}

void ItemArrayDialog::on_stopBtn_clicked()
{
    if (m_link)
        m_link->sendTelnet(QByteArray(1, '\x18'));
}

void ItemArrayDialog::showCells()
{
    if (!m_preview)
        return;
    const QRectF cells = m_grid ? m_grid->cellsRect() : QRectF();
    // The preview's scene is far larger than the array: open on the cells.
    if (cells.isValid())
        m_preview->centerOn(cells.center());
}

void ItemArrayDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    showCells();
}

void ItemArrayDialog::closeEvent(QCloseEvent *event)
{
    done(QDialog::Rejected);
    event->accept();
}
