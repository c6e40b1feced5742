/*
 * Streams once through an XML text, before another parser gets it, and stops at the first element
 * that breaks the depth or count limit. The constructor does all the work and stores a verdict
 * with its position; limitMessage only words that result.
 */
#include "support/xmlnestingcheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

const char *const kContext = "XmlNestingCheck";

QString documentPhrase(const QString &source)
{
    if (source.isEmpty())
        return QCoreApplication::translate(kContext, "The XML document");
    return QCoreApplication::translate(kContext, "The XML document of %1").arg(source);
}

} // namespace

XmlNestingCheck::XmlNestingCheck(const QByteArray &bytes, int maxDepth)
    : m_maxDepth(maxDepth)
{
    // A pull reader keeps no tree and does not recurse per level, so deep input costs little here.
    QXmlStreamReader reader(bytes);
    int depth = 0;
    qint64 elements = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement) {
            // An empty element such as <b/> also yields an end token, so the depth stays balanced.
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        // The root has depth 1: with a limit of 2, <a><b/></a> passes and a child inside b is
        // TooDeep. Depth is tested first, and an element that fails it is not counted.
        if (++depth > m_maxDepth)
            m_verdict = TooDeep;
        else if (++elements > kMaxElements)
            m_verdict = TooManyElements;
        if (m_verdict != Acceptable) {
            m_line = reader.lineNumber();
            m_column = reader.columnNumber();
            return;
        }
    }
    // Kept even when the verdict stays Acceptable, as for a broken text with few tags.
    if (reader.hasError())
        m_streamError = {reader.lineNumber(), reader.columnNumber(), reader.errorString()};
    // Every element opens with a '<', so a text with fewer cannot nest deeper
    // than the limit whatever a more lenient parser makes of it.
    if (reader.hasError() && bytes.count('<') > m_maxDepth) {
        // With a limit of 100, a broken text holding 101 '<' is refused, one holding 100 is not.
        m_verdict = NotWellFormed;
        m_line = reader.lineNumber();
        m_column = reader.columnNumber();
        m_errorText = reader.errorString();
    }
}

QString XmlNestingCheck::limitMessage(const QString &source) const
{
    switch (m_verdict) {
    case TooDeep:
        return QCoreApplication::translate(kContext, "%1 nests elements deeper than %2 levels (line %3, column %4).")
            .arg(documentPhrase(source))
            .arg(m_maxDepth)
            .arg(m_line)
            .arg(m_column);
    case TooManyElements:
        return QCoreApplication::translate(kContext, "%1 holds more than %2 elements (line %3, column %4).")
            .arg(documentPhrase(source))
            .arg(kMaxElements)
            .arg(m_line)
            .arg(m_column);
    // These two break no limit, so the caller gets a null text.
    case Acceptable:
    case NotWellFormed:
        break;
    }
    return QString();
}
