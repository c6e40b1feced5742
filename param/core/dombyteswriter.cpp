/*
 * Writes XML as UTF-8 into one byte array, either from a whole document through write() or element
 * by element through startElement(), addAttribute() and endElement(), with writeCopy() to put an
 * existing DOM element among the streamed ones. A streamed start tag is held back until the first
 * child or the end of its element, when its attributes are complete and its form is known. A
 * result of false means a node that is not supported; the bytes written up to then stay in the
 * array, so the caller has to discard them. A high surrogate that ends a text waits in
 * m_pendingHigh for the next text or tag.
 */
#include "param/core/dombyteswriter.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QHash>
#include <QTextCodec>

#include <algorithm>

namespace hmi {
namespace param {

// Gets the order by filling a QHash in the order of the set and walking it. That order depends on
// the keys, the insertions and the hash seed of the process, so sorting could not replace it. Of
// two attributes with one name the later wins. The two vectors must be different objects, as the
// result is cleared first.
void DomBytesWriter::orderAsHash(const QVector<Attribute> &set, QVector<Attribute> &ordered)
{
    ordered.clear();
    if (set.size() < 2) {
        ordered = set;
        return;
    }
    QHash<QString, int> map;
    for (int i = 0; i < set.size(); ++i)
        map.insert(set.at(i).name, i);
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        ordered.append(set.at(it.value()));
}

DomBytesWriter::DomBytesWriter(int indent)
    : m_indent(indent)
    , m_codec(QTextCodec::codecForName("UTF-8"))
{
}

char *DomBytesWriter::putLatin1(char *out, const char *text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

// Writes the unit in hexadecimal without leading zeros: a line feed, 0x000a, gives "&#xa;". The
// last digit is written even when it is zero.
char *DomBytesWriter::putReference(char *out, ushort unit)
{
    static const char digits[] = "0123456789abcdef";
    out = putLatin1(out, "&#x");
    bool leading = true;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const int digit = (unit >> shift) & 0xf;
        if (leading && digit == 0 && shift > 0)
            continue;
        leading = false;
        *out++ = digits[digit];
    }
    *out++ = ';';
    return out;
}

bool DomBytesWriter::write(const QDomDocument &document)
{
    const QDomNode first = document.firstChild();
    if (first.isNull())
        return true;
    if (!writeDocumentType(document))
        return false;
    if (!writeNodes(first, 0, 0, false))
        return false;
    // After the last node no low surrogate can follow any more.
    settleSurrogate();
    return true;
}

bool DomBytesWriter::writeDocumentType(const QDomDocument &document)
{
    const QDomDocumentType type = document.doctype();
    if (type.name().isEmpty())
        return true;
    if (!type.publicId().isNull() || !type.systemId().isNull() || type.entities().length() > 0
        || type.notations().length() > 0)
        return false;
    writeDocumentType(type.name());
    return true;
}

void DomBytesWriter::writeDocumentType(const QString &name)
{
    m_out += "<!DOCTYPE ";
    writeName(name);
    m_out += ">\n";
}

// Walks depth first without recursion, so deep documents need no deep stack. The floor is the
// depth of the starting node, below which the climb back does not go. With copied set, only the
// starting node and its descendants are written.
bool DomBytesWriter::writeNodes(QDomNode node, int depth, int floor, bool copied)
{
    // A copy is placed among elements: its root has no text beside it.
    while (!node.isNull()) {
        if (node.nodeType() == QDomNode::ElementNode) {
            const QDomElement element = node.toElement();
            if (!writeStartTag(element, depth, copied && depth == floor, copied))
                return false;
            if (element.hasChildNodes()) {
                node = element.firstChild();
                ++depth;
                continue;
            }
        } else if (node.nodeType() == QDomNode::TextNode) {
            // Double quotes are escaped only in text at depth zero; within elements they stay as
            // they are.
            writeEscaped(node.nodeValue(), depth == 0, false, true, true);
        } else {
            return false;
        }
        // One leaf can close several ancestors: in <a><b><c/></b></a>, c has no next sibling, so b
        // is closed at depth 1 and then a at depth 0. An element without children never gets here
        // for its own end tag, as writeStartTag() has already closed it.
        while (depth > floor && node.nextSibling().isNull()) {
            node = node.parentNode();
            --depth;
            writeEndTag(node.toElement(), depth, copied && depth == floor);
        }
        // The siblings of a copy's root belong to the source document and must not be followed.
        if (copied && depth == floor)
            return true;
        node = node.nextSibling();
    }
    return true;
}

bool DomBytesWriter::writeStartTag(const QDomElement &element, int depth, bool amongElements, bool copied)
{
    if (!element.namespaceURI().isNull())
        return false;
    // A tag separates the texts around it, so a waiting high surrogate cannot be completed and has
    // to come out before the '<'.
    settleSurrogate();
    reachDepth(depth + 1);
    // Blanks next to text would become part of that text, so an element right after text is not
    // indented.
    if (amongElements || !element.previousSibling().isText())
        writeIndentation(depth);
    m_out += '<';
    writeName(element.tagName());
    // The attributes in the order of the element's attribute map, which is
    // the order QDomDocument writes them in; a copy's map is filled in the
    // order of its source's.
    const QDomNamedNodeMap attributes = element.attributes();
    // The vector is shared with the streamed elements; writeCopy() has written out the open tag
    // before its attributes are dropped here.
    if (copied)
        m_attributes.clear();
    for (int i = 0, count = attributes.length(); i < count; ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!attribute.namespaceURI().isNull())
            return false;
        if (copied)
            m_attributes.append({attribute.name(), attribute.value()});
        else
            writeAttribute(attribute.name(), attribute.value());
    }
    if (copied) {
        orderAsHash(m_attributes, m_ordered);
        for (const Attribute &attribute : qAsConst(m_ordered))
            writeAttribute(attribute.name, attribute.value);
    }
    if (!element.hasChildNodes()) {
        m_out += "/>";
        writeLineEnd(element, amongElements);
        return true;
    }
    m_out += '>';
    if (m_indent != -1 && !element.firstChild().isText())
        m_out += '\n';
    return true;
}

void DomBytesWriter::writeEndTag(const QDomElement &element, int depth, bool amongElements)
{
    settleSurrogate();
    if (!element.lastChild().isText())
        writeIndentation(depth);
    m_out += "</";
    writeName(element.tagName());
    m_out += '>';
    writeLineEnd(element, amongElements);
}

void DomBytesWriter::writeAttribute(const QString &name, const QString &value)
{
    m_out += ' ';
    writeName(name);
    m_out += "=\"";
    writeEscaped(value, true, true, false, false);
    m_out += '"';
}

void DomBytesWriter::writeLineEnd(const QDomNode &node, bool amongElements)
{
    if (m_indent != -1 && (amongElements || !node.nextSibling().isText()))
        m_out += '\n';
}

void DomBytesWriter::reachDepth(int depth)
{
    m_deepest = std::max(m_deepest, depth);
}

// The order matters: the parent's held-back tag takes its name and depth from the end of m_open
// and its attributes from m_attributes, so it must be written before either changes.
void DomBytesWriter::startElement(const QString &name)
{
    closeStreamedTag(true);
    m_open.append(name);
    reachDepth(m_open.size());
    m_tagOpen = true;
    m_attributes.clear();
}

// Belongs between startElement() and the first child, copy or end of that element; once the tag is
// written, an attribute added here no longer reaches it.
void DomBytesWriter::addAttribute(const QString &name, const QString &value)
{
    m_attributes.append({name, value});
}

// Does nothing when the tag is out already, so each further child may call it again.
void DomBytesWriter::closeStreamedTag(bool children)
{
    if (!m_tagOpen)
        return;
    m_tagOpen = false;
    // The element itself is in m_open, so the outermost one, with a size of 1, is at depth 0.
    writeIndentation(m_open.size() - 1);
    m_out += '<';
    writeName(m_open.constLast());
    orderAsHash(m_attributes, m_ordered);
    for (const Attribute &attribute : qAsConst(m_ordered))
        writeAttribute(attribute.name, attribute.value);
    if (children) {
        m_out += '>';
        if (m_indent != -1)
            m_out += '\n';
    } else {
        m_out += "/>";
        if (m_indent != -1)
            m_out += '\n';
    }
}

// A tag still held back means that the element got no children and ends in "/>". An element must
// be open, since the last entry of m_open is read and removed.
void DomBytesWriter::endElement()
{
    if (m_tagOpen) {
        closeStreamedTag(false);
    } else {
        writeIndentation(m_open.size() - 1);
        m_out += "</";
        writeName(m_open.constLast());
        m_out += '>';
        if (m_indent != -1)
            m_out += '\n';
    }
    m_open.removeLast();
}

bool DomBytesWriter::writeCopy(const QDomElement &element)
{
    closeStreamedTag(true);
    // With two elements open, the root of the copy is written at depth 2, as a child of the inner
    // one.
    const int depth = m_open.size();
    if (!writeNodes(element, depth, depth, true))
        return false;
    settleSurrogate();
    return true;
}

// An indent of 2 at depth 3 gives six blanks. Neither 0 nor -1 gives any, but with 0 the line ends
// are still written.
void DomBytesWriter::writeIndentation(int depth)
{
    if (m_indent > 0)
        m_out.append(depth * m_indent, ' ');
}

// Writes one byte for each unit as long as the name is ASCII; at the first other character it
// takes back what it wrote and converts the whole name.
void DomBytesWriter::writeName(const QString &name)
{
    const int start = m_out.size();
    m_out.resize(start + name.size());
    char *out = m_out.data() + start;
    for (const QChar c : name) {
        if (c.unicode() >= 0x80) {
            m_out.resize(start);
            m_out += name.toUtf8();
            return;
        }
        *out++ = char(c.unicode());
    }
}

void DomBytesWriter::settleSurrogate()
{
    if (m_pendingHigh) {
        m_out += '?';
        m_pendingHigh = false;
    }
}

// Splits the code point into 3, 6, 6 and 6 bits: the pair d83d de00 is U+1F600 and gives the bytes
// f0 9f 98 80.
char *DomBytesWriter::putPair(char *out, ushort high, ushort low)
{
    const uint code = QChar::surrogateToUcs4(high, low);
    *out++ = char(0xf0 | (code >> 18));
    *out++ = char(0x80 | ((code >> 12) & 0x3f));
    *out++ = char(0x80 | ((code >> 6) & 0x3f));
    *out++ = char(0x80 | (code & 0x3f));
    return out;
}

// For attribute values whiteSpace turns tabs, line feeds and carriage returns into references,
// because an XML parser would read them as blanks. For text, carriageReturns does so for carriage
// returns alone, which a parser would read as line feeds. With continued set, a high surrogate at
// the end is kept for the next text.
void DomBytesWriter::writeEscaped(const QString &text, bool quotes, bool whiteSpace, bool carriageReturns,
                                  bool continued)
{
    // An empty text leaves a waiting surrogate as it is, for the text after it.
    if (text.isEmpty())
        return;
    const QChar *const units = text.constData();
    const int size = text.size();
    int i = 0;
    // At most eight bytes for one UTF-16 unit: "&#xdc00;".
    const int start = m_out.size();
    m_out.resize(start + 8 * size);
    char *const begin = m_out.data() + start;
    // Points into the array's storage, so nothing may append to m_out or resize it until the loop
    // is done.
    char *out = begin;
    if (m_pendingHigh) {
        m_pendingHigh = false;
        if (units[0].isLowSurrogate() && m_codec->canEncode(units[0])) {
            out = putPair(out, m_highSurrogate, units[0].unicode());
            i = 1;
        } else {
            *out++ = '?';
        }
    }
    for (; i < size; ++i) {
        const QChar c = units[i];
        const ushort unit = c.unicode();
        // In this switch, continue means that the unit is written, while break passes it on to the
        // encoding below.
        switch (unit) {
        case '<':
            out = putLatin1(out, "&lt;");
            continue;
        case '&':
            out = putLatin1(out, "&amp;");
            continue;
        case '"':
            if (quotes) {
                out = putLatin1(out, "&quot;");
                continue;
            }
            break;
        // Looks at the bytes written, and only at those of this call: "]]>" becomes "]]&gt;", but
        // brackets that ended an earlier text do not count.
        case '>':
            // Only where it would close "]]>".
            if (out - begin >= 2 && out[-1] == ']' && out[-2] == ']') {
                out = putLatin1(out, "&gt;");
                continue;
            }
            break;
        case '\t':
        case '\n':
            if (whiteSpace) {
                out = putReference(out, unit);
                continue;
            }
            break;
        case '\r':
            if (whiteSpace || carriageReturns) {
                out = putReference(out, unit);
                continue;
            }
            break;
        default:
            break;
        }
        if (unit < 0x80) {
            *out++ = char(unit);
        } else if (!m_codec->canEncode(c)) {
            out = putReference(out, unit);
        } else if (c.isHighSurrogate()) {
            // UTF-8 has the pair, or its replacement when the high one
            // stands alone; at the end of a text the next text may hold
            // the low one.
            if (i + 1 < size && units[i + 1].isLowSurrogate() && m_codec->canEncode(units[i + 1])) {
                out = putPair(out, unit, units[i + 1].unicode());
                // The low half went out with the pair.
                ++i;
            } else if (i + 1 == size && continued) {
                // If this text ends in d83d and the next begins with de00, that call writes the
                // four bytes of the pair.
                m_pendingHigh = true;
                m_highSurrogate = unit;
            } else {
                *out++ = '?';
            }
        } else if (c.isLowSurrogate()) {
            *out++ = '?';
        } else if (unit < 0x800) {
            *out++ = char(0xc0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3f));
        } else {
            *out++ = char(0xe0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3f));
            *out++ = char(0x80 | (unit & 0x3f));
        }
    }
    // Cuts off the part of the reserved space that was not used.
    m_out.resize(int(out - m_out.constData()));
}

} // namespace param
} // namespace hmi
