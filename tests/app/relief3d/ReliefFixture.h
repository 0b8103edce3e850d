#pragma once

#include "GeneralWidget/Prompt.h"
#include "stl3D/Relief3D.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QTemporaryDir>

class ConfigSettings;
class PluseFrequencyMap;
class Quarvel;
class QComboBox;
class QLineEdit;
class QSlider;

// What the relief page finds in the registry, made once for the whole test
// program (registrations are never removed, and the first one of a name
// wins): the facade, the settings and a pulse table with the rows 200 ns
// (40 to 500 kHz) and 250 ns (60 to 800 kHz).
class ReliefEnvironment
{
public:
    static ReliefEnvironment &instance();

    // The device reports these laser-source codes.
    void useSources(const QList<int> &codes);

    Quarvel *quarvel = nullptr;
    ConfigSettings *settings = nullptr;
    PluseFrequencyMap *pulseTable = nullptr;

private:
    ReliefEnvironment();
    QTemporaryDir m_home;
};

// Fixture files written by the tests.
namespace ReliefFiles {
// An ASCII STL box from (0, 0, 0) to (x, y, z).
QString writeBox(const QString &path, double x, double y, double z);
// A grey ramp that the canvas reads as widthMm x heightMm (50 pixels a mm).
QString writeImage(const QString &path, double widthMm, double heightMm, const char *format = "PNG");
QString writeText(const QString &path, const QByteArray &text);
} // namespace ReliefFiles

// Reaches the page's controls by their object names.
struct ReliefControls
{
    explicit ReliefControls(Relief3D &page)
        : page(page)
    {
    }

    QLineEdit *edit(const char *name) const;
    QSlider *slider(const char *name) const;
    QComboBox *combo(const char *name) const;
    QString text(const char *name) const;
    QStringList items(const char *name) const;

    // Types into a field as the operator does, ending with Return.
    void type(const char *name, const QString &text) const;
    // Sets a field's text and finishes editing (text no validator admits).
    void enter(const char *name, const QString &text) const;
    // Opens a source through the page's file dialog; the prompts asked.
    QList<Prompt::Request> open(const QString &path, QList<QVariant> moreAnswers = {}) const;
    void click(const char *name) const;

    Relief3D &page;
};
