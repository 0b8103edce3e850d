/*
 * Builds the whole dialog in the constructor from a copied order: a table of fields with the
 * chooser of generated images in its last row, two previews and a save button. The order keeps its
 * generated images in groups while the chooser is flat, so m_rowMap, filled along with the
 * chooser, leads from a row back to group and file. Preview and save both go through that map and
 * take the image bytes from the copy. The outcome of a save leaves as signals.
 */
#include "stl3D/OrderDetailDialog.h"

#include "GeneralWidget/CuttingLayerWidget/FormStyling.h"
#include "GeneralWidget/Prompt.h"
#include "stl3D/ReliefOrderRules.h"
#include "stl3D/ReliefOrderText.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
QLabel *previewLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // showImage scales to the label's size and already runs in the constructor, before any layout;
    // the fixed size makes that size right by then.
    label->setFixedSize(320, 240);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("border:1px solid gray;"));
    return label;
}

// Bytes that do not decode leave the label empty.
void showImage(QLabel *label, const QByteArray &bytes)
{
    QPixmap pixmap;
    // A 1000 by 500 image becomes 320 by 160. Clearing matters when the choice changes, as the
    // picture shown before would otherwise stay.
    if (pixmap.loadFromData(bytes))
        label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        label->clear();
}
} // namespace

OrderDetailDialog::OrderDetailDialog(const OrderInfo &order, QWidget *parent)
    : QDialog(parent)
    , m_order(order)
{
    setObjectName(QStringLiteral("orderDetailDialog"));
    setWindowTitle(ReliefOrderText::tr("订单详情"));
    setFixedSize(820, 680);
    auto *layout = new QVBoxLayout(this);

    // Counted over all groups: groups of 2, 0 and 3 images give 5 in the field name.
    int generatedCount = 0;
    for (const QList<ImageFileInfo> &group : m_order.apiResult)
        generatedCount += int(group.size());
    const QList<ImageFileInfo> &uploads = m_order.clientUpload;

    auto *table = new QTableWidget(7, 2, this);
    table->setObjectName(QStringLiteral("orderDetailTable"));
    table->setHorizontalHeaderLabels({ReliefOrderText::tr("字段"), ReliefOrderText::tr("内容")});
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    const QStringList fields{ReliefOrderText::tr("订单ID"),
                             ReliefOrderText::tr("订单编号"),
                             ReliefOrderText::tr("支付用户"),
                             ReliefOrderText::tr("支付状态"),
                             ReliefOrderText::tr("支付方式"),
                             ReliefOrderText::tr("已上传%1张图片").arg(uploads.size()),
                             ReliefOrderText::tr("已生成%1张图片").arg(generatedCount)};
    // One entry shorter than fields, because the content cell of the seventh row holds the
    // chooser.
    const QStringList contents{
        m_order.id,         m_order.code,
        m_order.clientName, m_order.statusName,
        m_order.payWayName, uploads.isEmpty() ? ReliefOrderText::tr("无") : uploads.first().fileName};
    for (int row = 0; row < fields.size(); ++row)
        table->setItem(row, 0, new QTableWidgetItem(fields.at(row)));
    for (int row = 0; row < contents.size(); ++row)
        table->setItem(row, 1, new QTableWidgetItem(contents.at(row)));

    m_generatedBox = new QComboBox(this);
    m_generatedBox->setObjectName(QStringLiteral("generatedImageBox"));
    table->setCellWidget(6, 1, m_generatedBox);
    // An empty group adds no entry but keeps its number.
    for (int g = 0; g < m_order.apiResult.size(); ++g) {
        const QList<ImageFileInfo> &group = m_order.apiResult.at(g);
        for (int f = 0; f < group.size(); ++f) {
            // count() is read before addItem, so it is the row the new entry will get. With groups
            // of 2, 0 and 1 files, row 2 maps to (2, 0) and is labelled group 3, file 1.
            m_rowMap.insert(m_generatedBox->count(), qMakePair(g, f));
            // The file name goes in last, so a %1 inside it is not taken for a placeholder.
            m_generatedBox->addItem(
                ReliefOrderText::tr("组%1 → 文件%2 : %3").arg(g + 1).arg(f + 1).arg(group.at(f).fileName));
        }
    }
    layout->addWidget(table);

    auto *previews = new QHBoxLayout;
    m_uploadPreview = previewLabel(QStringLiteral("uploadPreview"), this);
    m_generatedPreview = previewLabel(QStringLiteral("generatedPreview"), this);
    if (uploads.isEmpty())
        m_uploadPreview->setText(ReliefOrderText::tr("无上传图片"));
    else
        showImage(m_uploadPreview, uploads.first().data);
    previews->addWidget(m_uploadPreview);
    previews->addWidget(m_generatedPreview);
    layout->addLayout(previews);

    auto *buttonRow = new QHBoxLayout;
    auto *saveButton = new QPushButton(ReliefOrderText::tr("下载当前选中图片"), this);
    saveButton->setObjectName(QStringLiteral("saveGeneratedBtn"));
    saveButton->setFixedSize(150, 30);
    buttonRow->addStretch();
    buttonRow->addWidget(saveButton);
    buttonRow->addStretch();
    layout->addLayout(buttonRow);

    styleComboBoxPopups(this);
    // Connected only now because the first addItem moves the current index from -1 to 0, which
    // would have called the slot before m_generatedPreview existed. Row 0 is therefore shown by
    // hand below.
    connect(m_generatedBox, &QComboBox::currentIndexChanged, this, &OrderDetailDialog::showGeneratedPreview);
    if (m_generatedBox->count() == 0)
        m_generatedPreview->setText(ReliefOrderText::tr("无生成图片"));
    else
        showGeneratedPreview(0);
    connect(saveButton, &QPushButton::clicked, this, &OrderDetailDialog::saveSelectedGeneratedImage);
}

void OrderDetailDialog::showGeneratedPreview(int row)
{
    // An empty chooser has the index -1, which is never a key of the map.
    if (!m_rowMap.contains(row)) {
        m_generatedPreview->setText(ReliefOrderText::tr("无生成图片"));
        return;
    }
    // m_order does not change after construction, so a stored pair stays a valid index.
    const auto [g, f] = m_rowMap.value(row);
    showImage(m_generatedPreview, m_order.apiResult.at(g).at(f).data);
}

void OrderDetailDialog::saveSelectedGeneratedImage()
{
    const int row = m_generatedBox->currentIndex();
    if (!m_rowMap.contains(row)) {
        emit tipRequested(ReliefOrderText::tr("没有可下载的生成图片！"));
        return;
    }
    const auto [g, f] = m_rowMap.value(row);
    const ImageFileInfo &file = m_order.apiResult.at(g).at(f);
    const QString proposed = ReliefOrderRules::proposedSavePath(
        QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), file.fileName);
    const QString path = Prompt::saveFileName(this, ReliefOrderText::tr("保存图片"), proposed,
                                              ReliefOrderText::tr("图片 (*.png *.jpg *.bmp)"));
    if (path.isEmpty())
        return;
    // The order's own bytes are handed over, not the scaled preview, so the saved image keeps its
    // full resolution.
    const FileWriter::Result written = ReliefOrderRules::saveBytes(path, file.data);
    if (!written) {
        emit tipRequested(ReliefOrderText::tr("保存图片失败！") + QLatin1Char('\n') + written.message());
        return;
    }
    emit tipRequested(ReliefOrderText::tr("图片已保存至: %1").arg(path));
    // Reached only after a successful write; a failed one sends the tip alone.
    emit imageSaved(path);
}
