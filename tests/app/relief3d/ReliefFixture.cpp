/*
 * Sets up what the relief page's tests stand on and drives the page for them. The first call for
 * the environment fills the object registry and the global device parameters, in an order the
 * pulse table depends on; later calls return the same objects. The file writers give back the path
 * they wrote, or a null string on failure, so a result can go straight to opening a source. The
 * control helpers look widgets up by object name on each call and keep no state but the page
 * reference.
 */
#include "ReliefFixture.h"

#include "Device/ConfigSettings.h"
#include "Device/DeviceState.h"
#include "Device/PluseFrequencyMap.h"
#include "Device/PulseFreqRow.h"
#include "ObjectRegistry.h"
#include "facade/Quarvel.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include "TestWait.h"

ReliefEnvironment &ReliefEnvironment::instance()
{
    // Never deleted, so the pointers handed to the registry stay valid until the program ends.
    static ReliefEnvironment *environment = new ReliefEnvironment;
    return *environment;
}

ReliefEnvironment::ReliefEnvironment()
{
    quarvel = new Quarvel;
    ObjectRegistry::registerObject(quarvel, QStringLiteral("Quarvel"));
    // Before the pulse table, whose own settings object takes the name too.
    settings = new ConfigSettings(m_home.filePath(QStringLiteral("SystemSeting.ini")));
    ObjectRegistry::registerObject(settings, QStringLiteral("ConfigSettings"));

    const PulseFreqRow narrow {1, 200, QStringLiteral("40"), QStringLiteral("500")};
    const PulseFreqRow wide {2, 250, QStringLiteral("60"), QStringLiteral("800")};
    // Replaces the whole parameter map, dropping earlier entries, and has to come before the
    // reload below.
    CommonApi::GlobaDevParam = {{"$MP00", "2"},
                                {"$MP01", QString::number(narrow.packed())},
                                {"$MP02", QString::number(wide.packed())}};
    pulseTable = new PluseFrequencyMap;
    pulseTable->reloadFromDevice();
    ObjectRegistry::registerObject(pulseTable, QStringLiteral("PluseFrequencyMap"));
}

void ReliefEnvironment::useSources(const QList<int> &codes)
{
    // "$LATY" bits of the source codes.
    static const QMap<int, int> bits = {{1, 0x001}, {0, 0x100}, {2, 0x002}, {3, 0x200},
                                        {4, 0x004}, {5, 0x400}, {7, 0x800}};
    // Codes 1 and 3 give 0x001 | 0x200 = 0x201. A code without an entry, such as 6, adds 0, and a
    // repeated one changes nothing.
    int types = 0;
    for (int code : codes)
        types |= bits.value(code);
    quarvel->setGlobaDevParam({{QStringLiteral("$LATY"), types}});
}

QString ReliefFiles::writeBox(const QString &path, double x, double y, double z)
{
    // Corners 0 to 3 go round the bottom; corner i + 4 lies directly above corner i.
    const QList<QVector3D> v = {{0, 0, 0}, {float(x), 0, 0}, {float(x), float(y), 0}, {0, float(y), 0},
                                {0, 0, float(z)}, {float(x), 0, float(z)}, {float(x), float(y), float(z)},
                                {0, float(y), float(z)}};
    // Two triangles a side, wound counter-clockwise seen from outside, so for positive sizes the
    // normals computed below point outwards.
    const int faces[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                              {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}};
    QByteArray text = "solid box\n";
    for (const auto &f : faces) {
        const QVector3D n = QVector3D::normal(v[f[0]], v[f[1]], v[f[2]]);
        text += QStringLiteral("  facet normal %1 %2 %3\n    outer loop\n").arg(n.x()).arg(n.y()).arg(n.z()).toUtf8();
        // Nine significant digits bring a float back from text unchanged.
        for (int i : f)
            text += QStringLiteral("      vertex %1 %2 %3\n").arg(v[i].x(), 0, 'g', 9).arg(v[i].y(), 0, 'g', 9)
                        .arg(v[i].z(), 0, 'g', 9).toUtf8();
        text += "    endloop\n  endfacet\n";
    }
    text += "endsolid box\n";
    return writeText(path, text);
}

QString ReliefFiles::writeImage(const QString &path, double widthMm, double heightMm, const char *format)
{
    QImage image(qRound(widthMm * 50), qRound(heightMm * 50), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // Only green varies, in integer steps: in a row of 100 pixels it runs from 40 at x = 0 to
        // 158 at x = 99.
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb(200, 40 + 120 * x / image.width(), 40);
    }
    return image.save(path, format) ? path : QString();
}

QString ReliefFiles::writeText(const QString &path, const QByteArray &text)
{
    // Closed on leaving the function, so the buffered text is flushed before the caller uses the
    // path.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return {};
    return path;
}

QLineEdit *ReliefControls::edit(const char *name) const
{
    auto *w = page.findChild<QLineEdit *>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

QSlider *ReliefControls::slider(const char *name) const
{
    auto *w = page.findChild<QSlider *>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

QComboBox *ReliefControls::combo(const char *name) const
{
    auto *w = page.findChild<QComboBox *>(QLatin1String(name));
    Q_ASSERT(w);
    return w;
}

QString ReliefControls::text(const char *name) const
{
    return edit(name)->text();
}

QStringList ReliefControls::items(const char *name) const
{
    QStringList out;
    QComboBox *box = combo(name);
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

void ReliefControls::type(const char *name, const QString &text) const
{
    QLineEdit *field = edit(name);
    // Without this the keys would add to the old text.
    field->clear();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

void ReliefControls::enter(const char *name, const QString &text) const
{
    QLineEdit *field = edit(name);
    field->setText(text);
    // setText() bypasses the validator and does not emit this signal itself.
    emit field->editingFinished();
}

QList<Prompt::Request> ReliefControls::open(const QString &path, QList<QVariant> moreAnswers) const
{
    // Queued before the click, since the page asks while the click is still being handled; the
    // path answers the first prompt.
    Prompt::Answers answers(QList<QVariant>{path} + moreAnswers);
    click("openReliefFileBtn_2");
    return answers.requests();
}

void ReliefControls::click(const char *name) const
{
    auto *button = page.findChild<QPushButton *>(QLatin1String(name));
    Q_ASSERT(button);
    button->click();
}
