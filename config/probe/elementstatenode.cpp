/*
 * Keeps one on/off bit per element position in the node's flag words and gives each position a
 * child that shows and sets its bit. An edit through a child goes to setElement() and on to
 * setFlags(), and the child fetches its value back from the node in recompute(). A change of the
 * watched element total rebuilds the set and carries over the bits that both totals cover, which
 * is why m_count has to hold the total that was handled last. In XML the node stores the whole set
 * as one text, and it also reads a form with one word per child element.
 */
#include "config/probe/elementstatenode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"
#include "param/values/intvalueleaf.h"
#include "param/values/owningfile.h"
#include "param/values/parentorthrow.h"
#include "param/values/prevalidation.h"

#include "support/logging.h"
#include "support/stacktrace.h"

#include <QCoreApplication>
#include <QDomText>

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace {

constexpr int kWordBits = 32;
constexpr int kPositions = hmi::param::FlagSetNode::flagCount;

using Words = hmi::param::FlagSetNode::Words;

// Position 37 is bit 5 of word 1 (37 / 32 = 1, 37 % 32 = 5). The position is not checked here, so
// callers keep it within 0 to kPositions - 1.
bool bitOf(const Words &words, int position)
{
    return (words[std::size_t(position / kWordBits)] >> (position % kWordBits)) & 1u;
}

void setBit(Words &words, int position, bool on)
{
    const quint32 bit = 1u << (position % kWordBits);
    quint32 &word = words[std::size_t(position / kWordBits)];
    word = on ? word | bit : word & ~bit;
}

// Positions 0 to n - 1 on, the others off.
Words firstPositionsOn(unsigned int n)
{
    // The braces zero the words, so only the positions set below are on. For n = 3 the first word
    // becomes 7; an n above kPositions turns all positions on.
    Words words{};
    for (int position = 0; position < int(std::min<unsigned int>(n, kPositions)); ++position)
        setBit(words, position, true);
    return words;
}

Words allOn()
{
    Words words;
    words.fill(~0u);
    return words;
}

// A node built without an element total counts as having 0 elements.
unsigned int countOf(hmi::param::Param *elementTotal)
{
    return elementTotal ? elementTotal->variantValue().toUInt() : 0u;
}

} // namespace

QString ElementStateNode::childName(int position)
{
    // Written in place: 4096 names are made for every probe.
    static const QLatin1String prefix("element #");
    // Room for the longest int. std::to_chars writes no terminator, so the length comes from the
    // end pointer it returns.
    char digits[16];
    const int length = int(std::to_chars(digits, digits + sizeof digits, position + 1).ptr - digits);
    // The buffer starts uninitialized, so the two loops have to fill exactly prefix plus digits.
    // Position 0 gives "element #1".
    QString name(prefix.size() + length, Qt::Uninitialized);
    QChar *out = name.data();
    for (const char c : prefix)
        *out++ = QLatin1Char(c);
    for (int i = 0; i < length; ++i)
        *out++ = QLatin1Char(digits[i]);
    return name;
}

ElementStateNode::ElementStateNode(ProbeConfig *probe, const QString &name, hmi::param::Param *elementTotal)
    : ProbeElementMask(probe, name)
    , m_probe(probe)
    , m_elementTotal(elementTotal)
{
    hmi::param::ParamLocker locker;
    setAllFlags(true);
    // Only the editors look at single elements: every probe of every file
    // would otherwise build 8192 nodes (the children and their triggers).
    deferChildren();
    if (m_elementTotal) {
        // The total is taken over without a rebuild, so the set stays fully on until the total
        // changes or states are set or read.
        watch(m_elementTotal);
        m_count = std::min<unsigned int>(countOf(m_elementTotal), kPositions);
    }
}

ElementStateNode::~ElementStateNode() = default;

void ElementStateNode::makeDeferredChildren()
{
    hmi::param::ParamLocker locker;
    reserveChildren(childCount() + kPositions);
    for (int position = 0; position < kPositions; ++position)
        new ElementStateLeaf(this, position);
}

bool ElementStateNode::setValue(const Words &flags)
{
    hmi::param::ParamLocker locker;
    if (isBeingDestroyed()) {
        // The warning carries a stack trace to show who made the change; the flags are still set
        // afterwards.
        logWarning(QStringLiteral("The element states of %1 are changed while they are destroyed\n").arg(path())
                   + stackTrace(10).join(QLatin1Char('\n')));
    }
    setFlags(flags);
    return true;
}

unsigned int ElementStateNode::elementCount() const
{
    hmi::param::ParamLocker locker;
    return m_count;
}

int ElementStateNode::preValidate(QString *message)
{
    hmi::param::ParamLocker locker;
    if (anyFlagSet())
        return ProbeElementMask::preValidate(message);
    // A null string means that no text is wanted. A caller who wants the reason passes a string
    // that is not null, which may be empty.
    if (message && !message->isNull())
        *message += QCoreApplication::translate("ElementStateNode", "%1: no element of the probe is on.").arg(path());
    return hmi::param::PreValidation::Invalid;
}

void ElementStateNode::watchedParamChanged(hmi::param::Param *source)
{
    hmi::param::ParamLocker locker;
    // A change skipped here leaves m_count untouched, so the next one handled still compares with
    // the total that the set was built for.
    if (source != m_elementTotal || isSuspended() || isBeingDestroyed())
        return;
    const unsigned int n = std::min<unsigned int>(countOf(m_elementTotal), kPositions);
    // A conventional probe with a total of 0 gets all positions on; with none on, preValidate()
    // would call the node invalid.
    Words rebuilt = n == 0 && m_probe->conventionalFlag() ? allOn() : firstPositionsOn(n);
    const Words working = flags();
    if (rebuilt == working) {
        m_count = n;
        return;
    }
    // The positions both counts hold keep their states; new ones come on.
    const int kept = int(std::min(m_count, n));
    // From 4 to 6 elements with position 1 off, positions 0 to 3 are copied, so 1 stays off, while
    // 4 and 5 come on. From 6 back to 4, positions 4 and 5 go off and their states are forgotten.
    for (int position = 0; position < kept; ++position)
        setBit(rebuilt, position, bitOf(working, position));
    setFlags(rebuilt);
    // Updated last, because the kept range above needs the previous total.
    m_count = n;
}

QDomElement ElementStateNode::writeXml(hmi::param::XmlSnapshot &snapshot)
{
    hmi::param::ParamLocker locker;
    QDomElement element = writeXmlElement(snapshot);
    const Words working = flags();
    const int along = int(std::min<unsigned int>(m_probe->elementsAlong(), kPositions));
    QString text(along, QLatin1Char('0'));
    // The highest position written comes first.
    for (int position = 0; position < along; ++position) {
        // With 4 elements along and only positions 0 and 1 on, the text is "0011".
        if (bitOf(working, position))
            text[along - 1 - position] = QLatin1Char('1');
    }
    element.appendChild(snapshot.createTextNode(text));
    return element;
}

void ElementStateNode::readXml(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    readWatchLinksXml(element);
    // Child elements mark the word form; the plain form holds nothing but text.
    if (!element.firstChildElement().isNull()) {
        readXmlChunked(element);
        return;
    }
    const QByteArray text = element.text().toLatin1().left(kPositions);
    const int n = text.size();
    Words read{};
    for (int k = 0; k < n; ++k) {
        const char c = text.at(k);
        // Mirrors writeXml(): in "0011" the character at k = 2 sets position 4 - 1 - 2 = 1. The
        // bits gather in a local set, which reaches the node only after the whole text has been
        // read.
        if (c == '1')
            setBit(read, n - 1 - k, true);
        else if (c != '0')
            throw std::invalid_argument("element states hold a character other than 0 and 1");
    }
    // An empty or all-zero text turns all positions on for a conventional probe; for another probe
    // the set stays empty and preValidate() reports it.
    if (m_probe->conventionalFlag() && std::all_of(read.begin(), read.end(), [](quint32 w) { return w == 0; }))
        read = allOn();
    setFlags(read);
}

void ElementStateNode::readXmlChunked(const QDomElement &element)
{
    hmi::param::ParamLocker locker;
    // One leaf without a parent serves as the parser for each word in turn.
    hmi::param::IntValueLeaf word(nullptr, QStringLiteral("stateWord"));
    // Starts from the current flags, so words without a child element keep their states: three
    // children replace positions 0 to 95 only. Children past the last word are ignored.
    Words read = flags();
    int first = 0;
    for (QDomElement child = element.firstChildElement(); !child.isNull() && first < kPositions;
         child = child.nextSiblingElement(), first += kWordBits) {
        word.readXml(child);
        read[std::size_t(first / kWordBits)] = word.value();
    }
    setFlags(read);
}

bool ElementStateNode::setElement(int position, bool on)
{
    hmi::param::ParamLocker locker;
    // Returning before the file is marked keeps an edit that changes nothing, or names no
    // position, from making the file look modified.
    if (position < 0 || position >= kPositions || flag(position) == on)
        return false;
    hmi::param::markOwningFileModified(this);
    Words changed = flags();
    setBit(changed, position, on);
    return setFlags(changed);
}

ElementStateLeaf::ElementStateLeaf(ElementStateNode *parent, int position)
    : ProbeElementFlag(parent, ElementStateNode::childName(position))
    , m_position(position)
{
    // The bit lives in the parent, so the leaf depends on it to follow changes made to the whole
    // set.
    addDependency(parent);
}

ElementStateLeaf::~ElementStateLeaf() = default;

bool ElementStateLeaf::setValue(const bool &on)
{
    hmi::param::ParamLocker locker;
    auto *states = parentOrThrow<ElementStateNode>(this);
    return states->setElement(m_position, on);
}

bool ElementStateLeaf::isEnabled(const hmi::param::Param *) const
{
    hmi::param::ParamLocker locker;
    // Two steps up: the state node, then the probe. Position 3 is enabled from a total of 4 on.
    hmi::param::Param *probe = parentOrThrow(parentOrThrow(this));
    return unsigned(m_position) < probe->child(QStringLiteral("nbElements"))->variantValue().toUInt();
}

QDomElement ElementStateLeaf::writeXml(hmi::param::XmlSnapshot &)
{
    return QDomElement();
}

QString ElementStateLeaf::displayName() const
{
    return QCoreApplication::translate("ElementStateLeaf", "Element %1").arg(m_position + 1);
}

QString ElementStateLeaf::translatedSecondText() const
{
    return QCoreApplication::translate("ElementStateLeaf", "State of element %1").arg(m_position + 1);
}

bool ElementStateLeaf::recompute()
{
    setComputedValue(parentOrThrow<ElementStateNode>(this)->elementOn(m_position));
    return true;
}
