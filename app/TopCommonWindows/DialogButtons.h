#pragma once

#include <QHBoxLayout>

class QPushButton;

// The confirm and cancel pair at the foot of the small dialogs: confirm
// filled in the accent blue, cancel outlined, at least 111 x 41 pixels,
// apart at the two ends of the returned row.
QHBoxLayout *dialogButtonRow(QPushButton *confirm, QPushButton *cancel);
