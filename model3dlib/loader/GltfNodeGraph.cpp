#include "loader/GltfNodeGraph.h"

#include "loader/SceneGuard.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <optional>
#include <vector>

namespace {
quint32 word(const QByteArray &bytes, int at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The JSON part of a binary glTF (version 1: one content block, version 2:
// the first chunk); nothing when the header does not hold together.
std::optional<QByteArray> binaryJson(const QByteArray &bytes)
{
    if (bytes.size() < 20)
        return std::nullopt;
    const quint32 version = word(bytes, 4);
    const quint32 length = word(bytes, 12);
    const quint32 kind = word(bytes, 16);
    const bool json = (version == 1 && kind == 0) || (version == 2 && kind == 0x4E4F534Au);
    if (!json || length > quint32(bytes.size() - 20))
        return std::nullopt;
    return bytes.mid(20, qsizetype(length));
}

// Node numbers: glTF 2 lists nodes in an array and names children by
// index, glTF 1 keys them by id and names children by id.
struct Nodes
{
    QHash<QString, int> numbers;
    std::vector<QStringList> children;
};

Nodes readNodes(const QJsonValue &value)
{
    Nodes nodes;
    const auto childIds = [](const QJsonObject &node) {
        QStringList ids;
        for (const QJsonValue &child : node.value(QLatin1String("children")).toArray())
            ids << (child.isString() ? child.toString() : QString::number(child.toDouble(-1)));
        return ids;
    };
    if (value.isArray()) {
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            nodes.numbers.insert(QString::number(i), int(i));
            nodes.children.push_back(childIds(list.at(i).toObject()));
        }
    } else if (value.isObject()) {
        const QJsonObject map = value.toObject();
        for (auto it = map.begin(); it != map.end(); ++it) {
            nodes.numbers.insert(it.key(), int(nodes.children.size()));
            nodes.children.push_back(childIds(it.value().toObject()));
        }
    }
    return nodes;
}
} // namespace

QString GltfNodeGraph::problem(const QByteArray &bytes, bool namedGltf)
{
    QByteArray text;
    if (bytes.startsWith("glTF")) {
        const std::optional<QByteArray> json = binaryJson(bytes);
        if (!json)
            return QStringLiteral("binary glTF header does not match the file");
        text = *json;
    } else {
        text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
        if (!namedGltf && !text.trimmed().startsWith('{'))
            return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (!document.isObject()) {
        if (!namedGltf && !bytes.startsWith("glTF"))
            return {};
        return QStringLiteral("glTF JSON unreadable at byte %1: %2").arg(error.offset).arg(error.errorString());
    }
    const Nodes nodes = readNodes(document.object().value(QLatin1String("nodes")));
    const int count = int(nodes.children.size());
    std::vector<int> parent(count, -1);
    for (int n = 0; n < count; ++n) {
        for (const QString &id : nodes.children[n]) {
            const auto child = nodes.numbers.constFind(id);
            if (child == nodes.numbers.constEnd())
                continue; // the importer names a missing child itself
            if (parent[*child] != -1)
                return QStringLiteral("glTF node %1 is the child of more than one node").arg(id);
            parent[*child] = n;
        }
    }
    // With one parent each, the nodes form trees unless they form a ring;
    // the depth of each node is counted once, from its parent.
    std::vector<int> depth(count, -1);
    for (int n = 0; n < count; ++n) {
        std::vector<int> chain;
        int at = n;
        while (at != -1 && depth[at] == -1) {
            chain.push_back(at);
            if (int(chain.size()) > count)
                return QStringLiteral("glTF nodes are their own ancestors");
            at = parent[at];
        }
        int level = at == -1 ? -1 : depth[at];
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            depth[*it] = ++level;
            if (level > SceneGuard::kMaxNodeDepth)
                return QStringLiteral("node tree deeper than %1 levels").arg(SceneGuard::kMaxNodeDepth);
        }
    }
    return {};
}
