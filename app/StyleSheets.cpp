/*
 * Reads style sheets from the resources as UTF-8 text and sets one of them on the whole
 * application.
 */
#include "StyleSheets.h"

#include <QApplication>
#include <QFile>

QString StyleSheets::load(const QString &name)
{
    QFile file(QStringLiteral(":/image/%1.qss").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void StyleSheets::applyProgramWide()
{
    qApp->setStyleSheet(load(QStringLiteral("ComboPopups")));
}
