#include "param/core/dombytes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QTextCodec>

namespace hmi {
namespace param {

namespace {

// Writes what QDomDocument writes through a text stream, then turns into
// UTF-8: the same indentation and line ends around elements and text, the
// same escapes, and a character reference for every character that the
// stream's codec (UTF-8) cannot encode on its own, which QDomDocument asks
// character by character and this writer asks only for the non-ASCII ones.
class DomBytesWriter
{
public:
    explicit DomBytesWriter(int indent)
        : m_indent(indent)
        , m_codec(QTextCodec::codecForName("UTF-8"))
    {
    }

    // False when the document holds a node that QDomDocument must write.
    bool write(const QDomDocument &document);
    QByteArray bytes() const { return m_out; }

private:
    bool writeDocumentType(const QDomDocumentType &type);
    bool writeStartTag(const QDomElement &element, int depth);
    void writeEndTag(const QDomElement &element, int depth);
    void writeLineEnd(const QDomNode &node);
    void writeIndentation(int depth);
    void writeName(const QString &name);
    // Quote marks in attribute values and in text outside elements; tabs,
    // line feeds and carriage returns in attribute values (as references,
    // so that reading does not turn them into spaces); carriage returns in
    // text. A text is continued when the next output may be more text.
    void writeEscaped(const QString &text, bool quotes, bool whiteSpace, bool carriageReturns, bool continued);
    // A high surrogate left at the end of a text with no low one after it.
    void settleSurrogate();
    static char *putPair(char *out, ushort high, ushort low);
    static char *putLatin1(char *out, const char *text);
    static char *putReference(char *out, ushort unit);

    const int m_indent;
    QTextCodec *const m_codec;
    QByteArray m_out;
    bool m_pendingHigh = false;
    ushort m_highSurrogate = 0;
};

char *DomBytesWriter::putLatin1(char *out, const char *text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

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
    QDomNode node = document.firstChild();
    if (node.isNull())
        return true;
    if (!writeDocumentType(document.doctype()))
        return false;
    int depth = 0;
    while (!node.isNull()) {
        if (node.nodeType() == QDomNode::ElementNode) {
            const QDomElement element = node.toElement();
            if (!writeStartTag(element, depth))
                return false;
            if (element.hasChildNodes()) {
                node = element.firstChild();
                ++depth;
                continue;
            }
        } else if (node.nodeType() == QDomNode::TextNode) {
            writeEscaped(node.nodeValue(), depth == 0, false, true, true);
        } else {
            return false;
        }
        while (depth > 0 && node.nextSibling().isNull()) {
            node = node.parentNode();
            --depth;
            writeEndTag(node.toElement(), depth);
        }
        node = node.nextSibling();
    }
    settleSurrogate();
    return true;
}

bool DomBytesWriter::writeDocumentType(const QDomDocumentType &type)
{
    if (type.name().isEmpty())
        return true;
    if (!type.publicId().isNull() || !type.systemId().isNull() || type.entities().length() > 0
        || type.notations().length() > 0)
        return false;
    m_out += "<!DOCTYPE ";
    writeName(type.name());
    m_out += ">\n";
    return true;
}

bool DomBytesWriter::writeStartTag(const QDomElement &element, int depth)
{
    if (!element.namespaceURI().isNull())
        return false;
    settleSurrogate();
    if (!element.previousSibling().isText())
        writeIndentation(depth);
    m_out += '<';
    writeName(element.tagName());
    // The attributes in the order of the element's attribute map, which is
    // the order QDomDocument writes them in.
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0, count = attributes.length(); i < count; ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!attribute.namespaceURI().isNull())
            return false;
        m_out += ' ';
        writeName(attribute.name());
        m_out += "=\"";
        writeEscaped(attribute.value(), true, true, false, false);
        m_out += '"';
    }
    if (!element.hasChildNodes()) {
        m_out += "/>";
        writeLineEnd(element);
        return true;
    }
    m_out += '>';
    if (m_indent != -1 && !element.firstChild().isText())
        m_out += '\n';
    return true;
}

void DomBytesWriter::writeEndTag(const QDomElement &element, int depth)
{
    settleSurrogate();
    if (!element.lastChild().isText())
        writeIndentation(depth);
    m_out += "</";
    writeName(element.tagName());
    m_out += '>';
    writeLineEnd(element);
}

void DomBytesWriter::writeLineEnd(const QDomNode &node)
{
    if (m_indent != -1 && !node.nextSibling().isText())
        m_out += '\n';
}

void DomBytesWriter::writeIndentation(int depth)
{
    if (m_indent > 0)
        m_out.append(depth * m_indent, ' ');
}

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

char *DomBytesWriter::putPair(char *out, ushort high, ushort low)
{
    const uint code = QChar::surrogateToUcs4(high, low);
    *out++ = char(0xf0 | (code >> 18));
    *out++ = char(0x80 | ((code >> 12) & 0x3f));
    *out++ = char(0x80 | ((code >> 6) & 0x3f));
    *out++ = char(0x80 | (code & 0x3f));
    return out;
}

void DomBytesWriter::writeEscaped(const QString &text, bool quotes, bool whiteSpace, bool carriageReturns,
                                  bool continued)
{
    if (text.isEmpty())
        return;
    const QChar *const units = text.constData();
    const int size = text.size();
    int i = 0;
    // At most eight bytes for one UTF-16 unit: "&#xdc00;".
    const int start = m_out.size();
    m_out.resize(start + 8 * size);
    char *const begin = m_out.data() + start;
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
                ++i;
            } else if (i + 1 == size && continued) {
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
    m_out.resize(int(out - m_out.constData()));
}

} // namespace

QByteArray domBytes(const QDomDocument &document, int indent)
{
    DomBytesWriter writer(indent);
    if (writer.write(document))
        return writer.bytes();
    return document.toByteArray(indent);
}

} // namespace param
} // namespace hmi
