/*
 * Restyles prompts that the caller has already built: each function looks up the standard buttons,
 * gives them new texts and style sheets, and passes over a button the prompt does not have.
 */
#include "MarkColours/MarkColoursDialogs.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>

namespace MarkColoursDialogs {

// The standard buttons must be added to the box before this call: box.button() gives null for one
// that is not there yet, and a button added later would keep its plain look.
void dressQuestion(QMessageBox &box, const QString &yesText, const QString &noText)
{
    box.setStyleSheet(QStringLiteral("QMessageBox {background-color: white;}QMessageBox QLabel {font-family: "
                                     "Microsoft YaHei UI;font-size: 14px;color: #333333;}"));
    const QFont font(QStringLiteral("Microsoft YaHei UI"), 10);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes)) {
        yes->setText(yesText);
        yes->setFont(font);
        yes->setStyleSheet(QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: "
                                          "4px;padding: 5px 10px;}QPushButton:hover{background-color: #02b5ec;}"));
    }
    if (QAbstractButton *no = box.button(QMessageBox::No)) {
        no->setText(noText);
        no->setFont(font);
        no->setStyleSheet(QStringLiteral("QPushButton {background-color: #6c757d;color: white;border-radius: "
                                         "4px;padding: 5px 10px;}QPushButton:hover{background-color: #5a6268;}"));
    }
}

void dressColourDialog(QColorDialog &dialog, const QString &okText, const QString &cancelText)
{
    // A platform dialog has no Qt button box to find, so the option is set before the search
    // below.
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    if (!buttons)
        return;
    const QString style = QStringLiteral("QPushButton {background-color: #158cc5;color: white;border-radius: 4px;"
                                         "min-width: 80px;min-height: 25px;}"
                                         "QPushButton:hover{background-color: #02b5ec;}");
    // Each text is paired with its role, so a dialog with just one of the two buttons still gets
    // that one dressed.
    for (auto [which, text] : {std::pair{QDialogButtonBox::Ok, okText}, std::pair{QDialogButtonBox::Cancel, cancelText}}) {
        if (QPushButton *button = buttons->button(which)) {
            button->setText(text);
            button->setStyleSheet(style);
        }
    }
}

} // namespace MarkColoursDialogs
