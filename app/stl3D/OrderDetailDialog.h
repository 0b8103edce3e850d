#pragma once

#include "clientCore/OrderInfo.h"

#include <QDialog>
#include <QMap>
#include <QPair>

class QComboBox;
class QLabel;

// One order with its downloaded images: its fields, a preview of the first
// uploaded picture, a chooser and preview of the generated ones, and saving
// the chosen generated image. Works on its own copy of the order.
class OrderDetailDialog : public QDialog
{
    Q_OBJECT
public:
    OrderDetailDialog(const OrderInfo &order, QWidget *parent);

    void saveSelectedGeneratedImage();

signals:
    // Texts for the panel's message box and log.
    void tipRequested(const QString &text);
    void imageSaved(const QString &path);

private:
    void showGeneratedPreview(int row);

    OrderInfo m_order;
    // Chooser row -> (group, file) in the order's generated groups.
    QMap<int, QPair<int, int>> m_rowMap;
    QComboBox *m_generatedBox = nullptr;
    QLabel *m_uploadPreview = nullptr;
    QLabel *m_generatedPreview = nullptr;
};
