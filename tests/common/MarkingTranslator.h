#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// While it lives, every text that passes tr() comes out in brackets: a
// message built of translated texts shows a bracket pair per text, and a
// part that bypasses the catalogues shows none.
class MarkingTranslator : public QTranslator
{
public:
    MarkingTranslator() { QCoreApplication::installTranslator(this); }
    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }
    MarkingTranslator(const MarkingTranslator &) = delete;
    MarkingTranslator &operator=(const MarkingTranslator &) = delete;

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QLatin1Char('[') + QString::fromUtf8(sourceText) + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }

    // What a text of this source gives once translated.
    static QString marked(const QString &text) { return QLatin1Char('[') + text + QLatin1Char(']'); }
};
