#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class QDomDocument;
class QDomElement;
class QDomNode;
class QTextCodec;

namespace hmi {
namespace param {

// Writes the bytes QDomDocument::toByteArray(indent) gives, straight into a
// byte array: the same indentation and line ends around elements and text,
// the same escapes, and a character reference for every character that the
// stream's codec (UTF-8) cannot encode on its own, which QDomDocument asks
// character by character and this writer asks only for the non-ASCII ones.
//
// Either a whole document is written, or a writer that makes its elements
// itself streams them: then the bytes are those of the document that the
// same calls to createElement, setAttribute, importNode and appendChild
// would build, without building it.
class DomBytesWriter
{
public:
    explicit DomBytesWriter(int indent);

    // False when the document holds a node that QDomDocument must write (an
    // XML declaration, a document type with identifiers or declarations,
    // namespaces, CDATA, comments, processing instructions, entity
    // references).
    bool write(const QDomDocument &document);

    // The document type of a streamed document; before its root.
    void writeDocumentType(const QString &name);
    // An element as the next child of the open one; its attributes follow
    // before anything else. Attributes come out in the order of Qt's
    // attribute map, which depends on the order they were set in and on the
    // hash seed, as QDomDocument writes them.
    void startElement(const QString &name);
    void addAttribute(const QString &name, const QString &value);
    void endElement();
    // A copy of the element and everything below it as the next child of the
    // open element, as importNode makes it. False when it holds a node that
    // QDomDocument must write: the bytes are of no use then.
    bool writeCopy(const QDomElement &element);

    // The most element levels open at once so far; the root is level 1.
    int deepest() const { return m_deepest; }
    QByteArray bytes() const { return m_out; }

private:
    struct Attribute
    {
        QString name;
        QString value;
    };

    bool writeDocumentType(const QDomDocument &document);
    // The nodes from the node on, down its tree and on to its siblings,
    // until the walk climbs to the floor; of a copy, only the node's tree.
    bool writeNodes(QDomNode node, int depth, int floor, bool copied);
    // An element among elements (a copy's root) has no text beside it;
    // another is asked.
    bool writeStartTag(const QDomElement &element, int depth, bool amongElements, bool copied);
    void writeEndTag(const QDomElement &element, int depth, bool amongElements);
    // The start tag of the element streamed last, once it is known whether
    // children follow.
    void closeStreamedTag(bool children);
    void writeAttribute(const QString &name, const QString &value);
    // The attributes in the order of a fresh attribute map into which they
    // are set in the given order: QDomDocument keeps them in a QHash.
    static void orderAsHash(const QVector<Attribute> &set, QVector<Attribute> &ordered);
    void writeLineEnd(const QDomNode &node, bool amongElements);
    void writeIndentation(int depth);
    void writeName(const QString &name);
    void reachDepth(int depth);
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
    int m_deepest = 0;
    // The streamed elements open, outermost first, and the attributes of the
    // last one while its start tag is not yet written.
    QVector<QString> m_open;
    bool m_tagOpen = false;
    QVector<Attribute> m_attributes;
    QVector<Attribute> m_ordered;
};

} // namespace param
} // namespace hmi
