#pragma once

#include <QDialog>

// The spot detector's debug window: an empty row for pictures and a close
// button. Nothing shows it during a measurement.
class VisualAutoFocus : public QDialog
{
    Q_OBJECT
public:
    explicit VisualAutoFocus(QWidget *parent = nullptr);
};
