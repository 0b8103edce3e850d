#pragma once

#include <QString>

class QColorDialog;
class QMessageBox;

// The look of the colour-marking page's prompts.
namespace MarkColoursDialogs {

// A question box: white, a blue confirming button and a grey cancelling one.
void dressQuestion(QMessageBox &box, const QString &yesText, const QString &noText);

// A colour dialog with the page's own button texts in its blue.
void dressColourDialog(QColorDialog &dialog, const QString &okText, const QString &cancelText);

} // namespace MarkColoursDialogs
