#pragma once

#include <QVariantMap>
#include <QWidget>

class QLabel;

// One row of the colour combo box's list: a swatch and a text, white on the
// accent colour while hovered; any press chooses it.
class ItemClickWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ItemClickWidget(QWidget *parent = nullptr);

    void setData(const QVariantMap &data) { m_data = data; }
    QVariantMap data() const { return m_data; }
    void setLabel(QLabel *label) { m_label = label; }
    QLabel *label() const { return m_label; }

signals:
    void itemClicked(QVariantMap data);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QVariantMap m_data;
    QLabel *m_label = nullptr;
};
