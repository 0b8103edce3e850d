#pragma once

#include <QDialog>

class QPushButton;
class QScrollArea;

// The disclaimer: a scrollable rich-text body with refuse and agree. Refuse
// is the default button, so Enter never agrees by accident.
class DisclaimerDialog : public QDialog
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit DisclaimerDialog(QWidget *parent = nullptr);

    QScrollArea *scrollArea() const { return m_scrollArea; }
    QPushButton *agreeButton() const { return m_agreeBtn; }
    QPushButton *refuseButton() const { return m_refuseBtn; }

private:
    QScrollArea *m_scrollArea = nullptr;
    QPushButton *m_agreeBtn = nullptr;
    QPushButton *m_refuseBtn = nullptr;
};
