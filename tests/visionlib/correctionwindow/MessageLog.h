#pragma once

#include "widgets/VisionPrompt.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

// Answers every modal message of the library and keeps its text. A message
// that asks (it has "取消") is declined, or confirmed while
// confirmQuestions is set.
struct MessageLog
{
    QStringList texts;
    bool confirmQuestions = false;
    VisionPrompt::Answers answers{[this](QDialog *dialog) {
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("tipLabel"));
        texts << (label ? label->text() : QStringLiteral("<no tipLabel>"));
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"));
        if (confirmQuestions && cancel && !cancel->isHidden())
            dialog->findChild<QPushButton *>(QStringLiteral("confirmBtn"))->click();
        return int(QDialog::Rejected);
    }};
};
