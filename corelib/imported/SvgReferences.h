#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QXmlStreamAttributes>

class GenerationFeedback;

// An element's attributes of the document's own, by local name.
using SvgAttributes = QList<QPair<QString, QString>>;

// What the use elements of an SVG document refer to, gathered in a pass of
// its own before the document is copied, since a use may come before what
// it draws: every element with an id, the texts and pictures a use of it
// would draw, and the content of every symbol, kept to be copied wherever
// a use draws it. A symbol's content is drawn only so, elements with an id
// within it as well.
class SvgReferences
{
public:
    // One token of a symbol's content as the copy meets it.
    struct Token
    {
        enum Type { Start, End, Characters };
        Type type = Start;
        QString name;             // Start: local name
        QString space;            // Start: namespace
        SvgAttributes attributes; // Start: the document's own
        QString text;             // Characters
    };

    enum class Kind { Other, Symbol, Text, Image, Foreign };

    struct Target
    {
        Kind kind = Kind::Other;
        // Texts and pictures a use of it draws, itself included; those
        // within a definition or another vocabulary's element draw nothing.
        int texts = 0;
        int images = 0;
        int content = -1; // what a use of it copies, for a symbol or an element within one
    };

    // What a use copies: a symbol's content, drawn in a viewport of its
    // own, or an element within a symbol, itself included.
    struct Content
    {
        bool symbol = false;
        SvgAttributes attributes; // a symbol's own
        // Among tokens(); end -1 for what the document breaks off in, which
        // is drawn nowhere.
        qsizetype begin = 0;
        qsizetype end = -1;
    };

    // What one copy adds where a use draws it, the copies made by its own
    // uses included: elements written, and levels of nesting below the
    // use's own.
    struct Cost
    {
        qint64 elements = 0;
        int depth = 0;
    };

    // Reads the document up to its first XML error or to elements nested
    // deeper than maxDepth, where its copy stops too. False when feedback
    // asks to stop; it hears progress up to 10 percent.
    bool collect(const QString &document, int maxDepth, GenerationFeedback *feedback);

    // The element a link within the document names; nothing for a link to
    // another file or to no element. The first element of an id counts.
    const Target *target(const QString &link) const;
    const Content &content(int index) const { return m_contents.at(index); }
    const QList<Token> &tokens() const { return m_tokens; }
    // Uses within a copy of what is being copied, directly or not, count as
    // drawing nothing: they are not copied.
    Cost cost(int content);

    // The attributes of the document's own, by local name, with the link
    // once (href before xlink:href); other vocabularies' are left out.
    static SvgAttributes ownAttributes(const QXmlStreamAttributes &attributes);

private:
    QHash<QString, Target> m_targets;
    QList<Content> m_contents;
    QList<Token> m_tokens;
    QString m_rootNamespace;
    enum class Costing { Unknown, Busy, Known };
    QList<Costing> m_costing;
    QList<Cost> m_costs;
};
