#pragma once

#include "widgets/VisionPrompt.h"

#include <QDialog>
#include <QLabel>
#include <QStringList>

// Answers every modal message of the library and keeps its text.
struct MessageLog
{
    QStringList texts;
    VisionPrompt::Answers answers{[this](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
        texts << (label ? label->text() : QStringLiteral("<no tipLabel>"));
        return int(QDialog::Rejected);
    }};
};
