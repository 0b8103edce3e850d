/*
 * Gathers what the links of an SVG document can point at, and works out how many elements and
 * nesting levels a copy would add. collect() walks the document with a stack of open elements,
 * registers the first element of each id as a target and records the tokens met inside symbols in
 * one flat list. Contents are begin and end positions in that list, so nested symbols and the
 * elements within them share tokens. collect() has to run first; target() and cost() then answer
 * from what it gathered, and cost() keeps its results for later calls.
 */
#include "imported/SvgReferences.h"

#include "GenerationFeedback.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

const QLatin1String referencedSvgNamespace("http://www.w3.org/2000/svg");
const QLatin1String referencedXlinkNamespace("http://www.w3.org/1999/xlink");

// Element names match in any case, so "clippath" counts as "clipPath"; referenceValue() compares
// attribute names exactly.
bool referenceNamed(QStringView name, const char *what)
{
    return name.compare(QLatin1String(what), Qt::CaseInsensitive) == 0;
}

// Elements whose content is drawn only where something refers to it.
bool holdsDefinitions(QStringView name)
{
    return referenceNamed(name, "defs") || referenceNamed(name, "symbol") || referenceNamed(name, "clipPath")
        || referenceNamed(name, "mask") || referenceNamed(name, "pattern") || referenceNamed(name, "marker");
}

QString referenceValue(const SvgAttributes &attributes, const char *name)
{
    for (const auto &a : attributes) {
        if (a.first == QLatin1String(name))
            return a.second;
    }
    return {};
}

// Costs past this are refused anyway; the sums stay far from overflowing.
constexpr qint64 costCeiling = qint64(1) << 50;
// take() adds an inner depth of at most this to a base of 0 or 1 and the step's own depth, which
// keeps the int sum in range.
constexpr int depthCeiling = 1 << 24;

// One element open while the document is read.
struct OpenElement
{
    QString id; // set when it is the first element of its id
    SvgReferences::Kind kind = SvgReferences::Kind::Other;
    int texts = 0;
    int images = 0;
    bool hidesContent = false;
    int content = -1;
};

} // namespace

SvgAttributes SvgReferences::ownAttributes(const QXmlStreamAttributes &attributes)
{
    SvgAttributes own;
    QString href;
    QString xlinkHref;
    for (const QXmlStreamAttribute &a : attributes) {
        const QStringView space = a.namespaceUri();
        const QString name = a.name().toString();
        // Tested before the namespace check below, which would otherwise drop the link as foreign.
        // An empty href gives way to xlink:href, and the link kept is appended last under the
        // plain name href.
        if (space == referencedXlinkNamespace && name == QLatin1String("href"))
            xlinkHref = a.value().toString();
        else if (!space.isEmpty() && space != referencedSvgNamespace)
            continue;
        else if (name == QLatin1String("href"))
            href = a.value().toString();
        else
            own.append({name, a.value().toString()});
    }
    if (!href.isEmpty() || !xlinkHref.isEmpty())
        own.append({QStringLiteral("href"), href.isEmpty() ? xlinkHref : href});
    return own;
}

bool SvgReferences::collect(const QString &document, int maxDepth, GenerationFeedback *feedback)
{
    // The members are added to and not cleared here, so each document needs an object of its own.
    QXmlStreamReader reader(document);
    QList<OpenElement> open;
    int symbolsOpen = 0;
    qint64 tokens = 0;
    while (!reader.atEnd()) {
        if (feedback && ++tokens % FeedbackPollInterval == 0) {
            if (feedback->stopped())
                return false;
            feedback->setProgress(int(10 * reader.characterOffset() / qMax<qsizetype>(1, document.size())));
        }
        reader.readNext();
        if (reader.hasError())
            break;
        switch (reader.tokenType()) {
        case QXmlStreamReader::StartElement: {
            // Elements still open here never reach their end tag: their contents keep end -1,
            // which cost() passes over, and their targets keep counts of zero.
            if (open.size() >= maxDepth)
                return true;
            const QString name = reader.name().toString();
            const QString space = reader.namespaceUri().toString();
            if (open.isEmpty())
                m_rootNamespace = space;
            const SvgAttributes attributes = ownAttributes(reader.attributes());
            if (symbolsOpen > 0)
                m_tokens.append({Token::Start, name, space, attributes, {}});
            OpenElement element;
            if (!space.isEmpty() && space != m_rootNamespace && space != referencedSvgNamespace)
                element.kind = Kind::Foreign;
            else if (referenceNamed(name, "symbol"))
                element.kind = Kind::Symbol;
            else if (referenceNamed(name, "text"))
                element.kind = Kind::Text;
            else if (referenceNamed(name, "image"))
                element.kind = Kind::Image;
            element.texts = element.kind == Kind::Text ? 1 : 0;
            element.images = element.kind == Kind::Image ? 1 : 0;
            // The counts of such an element stay with its own target and are not added to its
            // parent's, since drawing the parent does not draw them.
            element.hidesContent = element.kind == Kind::Foreign || holdsDefinitions(name);
            const QString id = referenceValue(attributes, "id");
            const bool first = !id.isEmpty() && !m_targets.contains(id);
            if (element.kind == Kind::Symbol) {
                element.content = int(m_contents.size());
                // A symbol's range leaves out its own tokens: an outermost symbol has none
                // recorded, and a nested one has its Start just before this position.
                m_contents.append({true, attributes, m_tokens.size(), -1});
                ++symbolsOpen;
            } else if (first && symbolsOpen > 0 && element.kind == Kind::Other) {
                // Begins at the element's own Start token, appended above. With a path and then an
                // empty group of id "a" in a symbol, the four tokens give the symbol 0 to 4 and
                // "a" 2 to 4. Texts, images and foreign elements get no content.
                element.content = int(m_contents.size());
                m_contents.append({false, {}, m_tokens.size() - 1, -1});
            }
            if (first) {
                // Registered at the start tag, so that an element of the same id nested inside
                // does not count as the first. The text and picture totals are filled in at the
                // end tag.
                m_targets.insert(id, {element.kind, 0, 0, element.content});
                element.id = id;
            }
            open.append(element);
            break;
        }
        case QXmlStreamReader::EndElement: {
            if (open.isEmpty())
                break;
            const OpenElement element = open.takeLast();
            if (element.kind == Kind::Symbol) {
                --symbolsOpen;
                // Closed before the End token below is appended, whereas an ordinary element's
                // range is closed after it, to take in its own End.
                m_contents[element.content].end = m_tokens.size();
            }
            if (symbolsOpen > 0)
                m_tokens.append({Token::End, {}, {}, {}, {}});
            if (element.kind != Kind::Symbol && element.content >= 0)
                m_contents[element.content].end = m_tokens.size();
            const bool drawn = element.kind != Kind::Foreign;
            if (!element.id.isEmpty()) {
                Target &target = m_targets[element.id];
                target.texts = drawn ? element.texts : 0;
                target.images = drawn ? element.images : 0;
            }
            if (!open.isEmpty() && !element.hidesContent) {
                open.last().texts += element.texts;
                open.last().images += element.images;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (symbolsOpen > 0)
                m_tokens.append({Token::Characters, {}, {}, {}, reader.text().toString()});
            break;
        default: break;
        }
    }
    return true;
}

const SvgReferences::Target *SvgReferences::target(const QString &link) const
{
    const QString trimmed = link.trimmed();
    if (!trimmed.startsWith(QLatin1Char('#')))
        return nullptr;
    // An empty id is never registered, so a bare "#" finds nothing. The pointer returned is good
    // only while m_targets is unchanged.
    const auto found = m_targets.constFind(trimmed.mid(1));
    return found == m_targets.cend() ? nullptr : &found.value();
}

SvgReferences::Cost SvgReferences::cost(int content)
{
    // Fills the cache on first use, and starts afresh should the number of contents have changed.
    if (m_costing.size() != m_contents.size()) {
        m_costing = QList<Costing>(m_contents.size(), Costing::Unknown);
        m_costs = QList<Cost>(m_contents.size());
    }
    if (m_costing.at(content) == Costing::Known)
        return m_costs.at(content);
    // Worked out without recursion: a chain of copies may be as long as the
    // document allows.
    struct Step
    {
        int content;
        qsizetype token;
        int base;      // the group a symbol's content is drawn in
        int depth = 0; // of the token within what is copied
        Cost cost;
    };
    const auto begin = [this](int index) {
        const Content &c = m_contents.at(index);
        m_costing[index] = Costing::Busy;
        const int base = c.symbol ? 1 : 0;
        // The group that replaces a symbol counts as one element and one level before any token is
        // read; an element within a symbol starts from zero.
        return Step{index, c.begin, base, 0, {base, base}};
    };
    // Adds a copy beneath the use just read. A symbol holding only a use stands at 2 elements and
    // depth 2; an inner copy of 3 elements and depth 2 makes it 5 elements and depth 1 + 1 + 2 =
    // 4.
    const auto take = [](Step &step, const Cost &inner) {
        step.cost.elements = std::min(costCeiling, step.cost.elements + inner.elements);
        step.cost.depth = std::max(step.cost.depth, std::min(depthCeiling, step.base + step.depth + inner.depth));
    };
    QList<Step> steps{begin(content)};
    while (!steps.isEmpty()) {
        // This reference is good only until steps grows or shrinks, so starting an inner content
        // has to be the last thing a round does. The outer step resumes after its use token, still
        // at that use's depth, when the inner cost is taken.
        Step &step = steps.last();
        if (step.token >= m_contents.at(step.content).end) {
            const Step done = steps.takeLast();
            m_costing[done.content] = Costing::Known;
            m_costs[done.content] = done.cost;
            if (!steps.isEmpty())
                take(steps.last(), done.cost);
            continue;
        }
        const Token &token = m_tokens.at(step.token++);
        if (token.type == Token::End) {
            --step.depth;
            continue;
        }
        if (token.type != Token::Start)
            continue;
        ++step.depth;
        step.cost.elements = std::min(costCeiling, step.cost.elements + 1);
        step.cost.depth = std::max(step.cost.depth, step.base + step.depth);
        if (!referenceNamed(token.name, "use"))
            continue;
        const Target *inner = target(referenceValue(token.attributes, "href"));
        if (!inner || inner->content < 0 || m_contents.at(inner->content).end < 0)
            continue;
        // A use of what is being worked out is a loop, copied nowhere.
        if (m_costing.at(inner->content) == Costing::Known)
            take(step, m_costs.at(inner->content));
        else if (m_costing.at(inner->content) == Costing::Unknown)
            steps.append(begin(inner->content));
    }
    return m_costs.at(content);
}
