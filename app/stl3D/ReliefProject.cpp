/*
 * Turns a relief project into JSON text and back. Saving goes from ReliefProjectParameters::toJson
 * through the project's raw parameters object and ReliefProject::toJson to write. Loading takes
 * two stages: ReliefProject::fromJson rejects only text that is not a JSON object and hands the
 * parameters on unread, then ReliefProjectParameters::fromJson reads them key by key, so one bad
 * value costs that value and not the project.
 */
#include "stl3D/ReliefProject.h"

#include <QJsonDocument>
#include <QJsonValue>

namespace {

// An absent key gives an undefined value, which fails isDouble just as a string does: 30 is taken,
// "30" in quotes gives the fallback.
double number(const QJsonObject &o, const char *key, double fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isDouble() ? v.toDouble() : fallback;
}

int integer(const QJsonObject &o, const char *key, int fallback)
{
    // toInt gives the fallback for a fraction or a value beyond int.
    return o.value(QLatin1String(key)).toInt(fallback);
}

// Nothing instead of a fallback, so that the caller can tell a size that was not stored from a
// stored 0.
std::optional<double> optionalNumber(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isDouble())
        return std::nullopt;
    return v.toDouble();
}

} // namespace

ReliefProjectParameters ReliefProjectParameters::fromJson(const QJsonObject &o)
{
    // p starts with the header's initial values and passes its own fields as fallbacks, so a
    // default is changed in the header alone; the offsets' 0 is repeated below.
    ReliefProjectParameters p;
    p.laserSource = integer(o, "laserSource", p.laserSource);
    p.frequency = number(o, "frequency", p.frequency);
    p.power = number(o, "power", p.power);
    p.speed = number(o, "speed", p.speed);
    p.pulse = number(o, "pulse", p.pulse);
    p.dpi = number(o, "dpi", p.dpi);
    p.modelScale = number(o, "modelScale", p.modelScale);
    p.objWidth = optionalNumber(o, "objWidth");
    p.objHeight = optionalNumber(o, "objHeight");
    p.topBottomMargin = number(o, "topBottomMargin", p.topBottomMargin);
    p.leftRightMargin = number(o, "leftRightMargin", p.leftRightMargin);
    p.imgMode = integer(o, "imgMode", p.imgMode);
    p.laminationSize = integer(o, "laminationSize", p.laminationSize);
    p.stepDeep = number(o, "stepDeep", p.stepDeep);
    p.laminationTimes = integer(o, "laminationTimes", p.laminationTimes);
    p.stepAngle = integer(o, "stepAngle", p.stepAngle);
    p.fillMode = integer(o, "fillMode", p.fillMode);
    p.viewDirection = integer(o, "viewDirection", p.viewDirection);
    p.modelOffsetX = integer(o, "modelOffsetX", 0);
    p.modelOffsetY = integer(o, "modelOffsetY", 0);
    p.modelOffsetZ = integer(o, "modelOffsetZ", 0);
    return p;
}

QJsonObject ReliefProjectParameters::toJson(bool model) const
{
    // A size that holds nothing is written as 0 and therefore reads back as 0, not as nothing.
    QJsonObject o {
        {"laserSource", laserSource},
        {"frequency", frequency},
        {"power", power},
        {"speed", speed},
        {"pulse", pulse},
        {"dpi", dpi},
        {"modelScale", modelScale},
        {"objWidth", objWidth.value_or(0)},
        {"objHeight", objHeight.value_or(0)},
        {"topBottomMargin", topBottomMargin},
        {"leftRightMargin", leftRightMargin},
        {"imgMode", imgMode},
        {"laminationSize", laminationSize},
        {"stepDeep", stepDeep},
        {"laminationTimes", laminationTimes},
        {"stepAngle", stepAngle},
        {"fillMode", fillMode},
    };
    // Without these four keys fromJson gives view 5 and offsets of 0.
    if (model) {
        o.insert("viewDirection", viewDirection);
        o.insert("modelOffsetX", modelOffsetX);
        o.insert("modelOffsetY", modelOffsetY);
        o.insert("modelOffsetZ", modelOffsetZ);
    }
    return o;
}

QByteArray ReliefProject::toJson() const
{
    // The object sorts its keys, so the order here is not the order in the file. The version is
    // written but not consulted by fromJson.
    const QJsonObject root {
        {"version", 1},
        {"reliefType", reliefType},
        {"reliefFilePath", reliefFilePath},
        {"parameters", parameters},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<ReliefProject> ReliefProject::fromJson(const QByteArray &text)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    // An array is valid JSON too, hence the second test.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    const QJsonObject root = doc.object();
    ReliefProject project;
    // Wrong or absent members do not fail the load: "{}" gives type 0, an empty path and empty
    // parameters.
    project.reliefType = root.value(QLatin1String("reliefType")).toInt(0);
    project.reliefFilePath = root.value(QLatin1String("reliefFilePath")).toString();
    project.parameters = root.value(QLatin1String("parameters")).toObject();
    return project;
}

FileWriter::Result ReliefProject::write(const QString &path, const QByteArray &content)
{
    return FileWriter::write(path, content);
}

QString ReliefProject::withSuffix(const QString &name)
{
    // "a.RELIEFPROJ" stays as it is, "a.json" becomes "a.json.reliefproj".
    if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
        return name;
    return name + QLatin1String(suffix);
}
