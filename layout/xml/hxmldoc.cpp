#include "layout/xml/hxmldoc.h"

#include "layout/xml/palettefile.h"

#include "param/core/dombytes.h"

#include "support/hexception.h"
#include "support/wholewrite.h"
#include "support/xmlnestingcheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <algorithm>

namespace {

const char *const kContext = "HXmlDoc";

QString parseErrorText(int line, int column, const QString &message)
{
    return QCoreApplication::translate(kContext, "XML error at line %1, column %2: %3")
        .arg(line)
        .arg(column)
        .arg(message);
}

HException fileError(const char *text, const QString &path, const QString &reason)
{
    return HException(QCoreApplication::translate(kContext, text).arg(path, reason), HException::FileFormat);
}

// The parse error, for a file with the file's name in front.
HException parseError(const QString &path, int line, int column, const QString &message)
{
    const QString text = parseErrorText(line, column, message);
    if (path.isEmpty())
        return HException(text, HException::FileFormat);
    return fileError(QT_TRANSLATE_NOOP("HXmlDoc", "Cannot read %1: %2"), path, text);
}

// The DOM parser recurses once per level and overflows the stack on deep
// nesting: a stream reader that builds nothing measures the depth first. It
// is also the stricter parser: what the DOM takes and the stream reader does
// not (control characters, NUL) would be written into a file that no reader
// opens again, so it is refused.
template <typename Source>
void parseInto(QDomDocument &document, const Source &source, const QByteArray &bytes, const QString &path)
{
    const XmlNestingCheck check(bytes, HXmlDoc::kMaxDepth);
    switch (check.verdict()) {
    case XmlNestingCheck::TooDeep:
    case XmlNestingCheck::TooManyElements:
        throw HException(check.limitMessage(path), HException::FileFormat);
    case XmlNestingCheck::NotWellFormed:
        throw parseError(path, int(check.line()), int(check.column()), check.errorText());
    case XmlNestingCheck::Acceptable:
        break;
    }
    QString message;
    int line = 0;
    int column = 0;
    if (!document.setContent(source, &message, &line, &column))
        throw parseError(path, line, column, message);
    const XmlNestingCheck::StreamError &error = check.streamError();
    if (!error.text.isEmpty()) {
        document.clear();
        throw parseError(path, int(error.line), int(error.column), error.text);
    }
}

QString tooDeepToWrite()
{
    return QCoreApplication::translate("HXmlDoc",
                                       "the document nests elements deeper than %1 levels, which no reader "
                                       "opens again.")
        .arg(HXmlDoc::kMaxDepth);
}

HException tooLargeError(const QString &path)
{
    return HException(QCoreApplication::translate(kContext, "Cannot read %1: it holds more than %2 bytes.")
                          .arg(path)
                          .arg(HXmlDoc::kMaxFileBytes),
                      HException::FileFormat);
}

// At most one byte beyond the limit, so that a file that reports no size (a
// pipe, a device) is bounded as well.
QByteArray readBounded(QFile &file)
{
    const qint64 chunk = 1 << 16;
    QByteArray bytes;
    bytes.reserve(int(file.size()));
    while (bytes.size() <= HXmlDoc::kMaxFileBytes) {
        const QByteArray part = file.read(chunk);
        if (part.isEmpty())
            break;
        bytes += part;
    }
    return bytes;
}

} // namespace

HXmlDoc::HXmlDoc() = default;

HXmlDoc::HXmlDoc(const QString &typeName)
    : QDomDocument(typeName)
{
}

void HXmlDoc::setContentFromText(const QString &text)
{
    parseInto(*this, text, text.toUtf8(), QString());
    m_fileName.clear();
}

void HXmlDoc::setContentFromBytes(const QByteArray &bytes)
{
    parseInto(*this, bytes, bytes, QString());
    m_fileName.clear();
}

void HXmlDoc::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError(QT_TRANSLATE_NOOP("HXmlDoc", "Cannot open %1: %2"), path, file.errorString());
    if (file.size() > kMaxFileBytes)
        throw tooLargeError(path);
    const QByteArray bytes = readBounded(file);
    if (file.error() != QFileDevice::NoError)
        throw fileError(QT_TRANSLATE_NOOP("HXmlDoc", "Cannot read %1: %2"), path, file.errorString());
    if (bytes.size() > kMaxFileBytes)
        throw tooLargeError(path);
    file.close();
    parseInto(*this, bytes, bytes, path);
    m_fileName = path;
}

int HXmlDoc::nestingDepth(const QDomNode &node)
{
    // Without recursion: the walk also measures what is too deep to recurse
    // over. depth is that of current below the node.
    int deepest = 0;
    int depth = 1;
    QDomElement current = node.firstChildElement();
    while (!current.isNull()) {
        deepest = std::max(deepest, depth);
        const QDomElement child = current.firstChildElement();
        if (!child.isNull()) {
            current = child;
            ++depth;
            continue;
        }
        // The next sibling, else that of the nearest ancestor below the node.
        QDomElement next = current.nextSiblingElement();
        while (next.isNull() && depth > 1) {
            current = current.parentNode().toElement();
            --depth;
            next = current.nextSiblingElement();
        }
        current = next;
    }
    return deepest + (node.isElement() ? 1 : 0);
}

void HXmlDoc::refuseTooDeepToWrite(int levels, const QString &path)
{
    if (levels <= kMaxDepth)
        return;
    if (path.isEmpty())
        throw HException(tooDeepToWrite(), HException::FileFormat);
    throw fileError(QT_TRANSLATE_NOOP("HXmlDoc", "Cannot save %1: %2"), path, tooDeepToWrite());
}

void HXmlDoc::save(const QString &path)
{
    refuseTooDeepToWrite(nestingDepth(*this), path);
    saveBytes(path, hmi::param::domBytes(*this, kFileIndent));
}

void HXmlDoc::saveBytes(const QString &path, const QByteArray &bytes)
{
    // The bytes go to a temporary file beside the target, which replaces it
    // only once every byte is written: a full disk never truncates the user's
    // layout or session.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileError(QT_TRANSLATE_NOOP("HXmlDoc", "Cannot save %1: %2"), path, file.errorString());
    // Written whole, the device keeps the system's reason for a short write.
    if (!writeWhole(file, bytes) || !file.commit())
        throw fileError(QT_TRANSLATE_NOOP("HXmlDoc", "Cannot save %1: %2"), path, file.errorString());
    m_fileName = path;
}

namespace {

HException paletteFileError(const QString &path, const HException &caught)
{
    return HException(QCoreApplication::translate(kContext, "Palette file %1: %2").arg(path, caught.message()),
                      HException::FileFormat);
}

} // namespace

void HXmlDoc::saveFileFrom(const PaletteRecord &record, const QString &path)
{
    try {
        static_cast<QDomDocument &>(*this) = QDomDocument(PaletteFile::elementName());
        appendChild(writePaletteElement(*this, record));
        save(path);
    } catch (const HException &caught) {
        throw paletteFileError(path, caught);
    }
}

void HXmlDoc::loadFileInto(PaletteRecord &record, const QString &path)
{
    try {
        load(path);
        readPaletteElement(documentElement(), record);
    } catch (const HException &caught) {
        throw paletteFileError(path, caught);
    }
}

QByteArray HXmlDoc::toXmlBytes() const
{
    refuseTooDeepToWrite(nestingDepth(*this), QString());
    return hmi::param::domBytes(*this, kBytesIndent);
}
