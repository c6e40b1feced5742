#include "param/core/xmlsnapshot.h"

#include "param/core/dombytes.h"
#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/enums/enumtypemacros.h"
#include "param/enums/enumtyperegistration.h"
#include "param/enums/enumtyperegistry.h"

#include "support/demangledtypename.h"
#include "support/fileaccessor.h"
#include "support/hexception.h"
#include "support/xmlnestingcheck.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QHash>

#include <cstdio>

namespace hmi {
namespace param {

namespace {

const char *const kXmlSnapshotContext = "XmlSnapshot";

const QString &documentName()
{
    static const QString name = QStringLiteral("QuillonParameters");
    return name;
}

const QString &modeAttribute()
{
    static const QString name = QStringLiteral("xmlMode");
    return name;
}

const QStringList &modeLabels()
{
    static const QStringList labels{QStringLiteral("FromXml"), QStringLiteral("Normal"), QStringLiteral("Identity"),
                                    QStringLiteral("Observation"), QStringLiteral("Debug")};
    return labels;
}

const EnumTypeRegistration<XmlMode> g_xmlModeRegistration(modeLabels());

QString translate(const char *text)
{
    return QCoreApplication::translate(kXmlSnapshotContext, text);
}

QString parseErrorText(const QString &message, int line, int column, const QString &source)
{
    const QString text = QStringLiteral("XML parse error: %1 at line %2, column %3").arg(message).arg(line).arg(column);
    return source.isEmpty() ? text : QStringLiteral("%1 in %2").arg(text, source);
}

// Parses the bytes into the document unless they nest too deep or hold too
// many elements, which throws before anything is built. False, with the
// parser's message and place, for text that is not well-formed.
bool parseChecked(QDomDocument &document, const QByteArray &bytes, const QString &source, QString *message, int *line,
                  int *column)
{
    const XmlNestingCheck check(bytes);
    switch (check.verdict()) {
    case XmlNestingCheck::TooDeep:
    case XmlNestingCheck::TooManyElements:
        throw HException(check.limitMessage(source), HException::FileFormat);
    case XmlNestingCheck::NotWellFormed:
        *message = check.errorText();
        *line = int(check.line());
        *column = int(check.column());
        return false;
    case XmlNestingCheck::Acceptable:
        break;
    }
    return document.setContent(bytes, message, line, column);
}

} // namespace

QUILLON_DEFINE_ENUM_STREAM_OPERATORS(XmlMode, 5)

XmlSnapshot::XmlSnapshot()
    : QDomDocument(documentName())
    , m_node(nullptr)
    , m_mode(XmlNormal)
    , m_stamp(0)
{
}

XmlSnapshot::XmlSnapshot(const XmlSnapshot &other) = default;

XmlSnapshot::XmlSnapshot(Param *node, XmlMode mode, quint64 stamp)
    : QDomDocument(documentName())
    , m_node(node)
    , m_mode(mode)
    , m_stamp(stamp)
{
    if (m_stamp == 0 && node)
        m_stamp = node->modificationStamp(true, true);
    if (node)
        capture(node);
    setModeAttribute();
}

XmlSnapshot::XmlSnapshot(const QDomDocument &document, quint64 stamp)
    : QDomDocument(document)
    , m_node(nullptr)
    , m_mode(documentMode(document))
    , m_stamp(stamp)
{
}

XmlSnapshot::XmlSnapshot(const QString &path)
    : QDomDocument(documentName())
    , m_node(nullptr)
    , m_mode(XmlFromFile)
    , m_stamp(0)
{
    loadFile(path);
}

XmlSnapshot::~XmlSnapshot() = default;

XmlSnapshot &XmlSnapshot::operator=(const XmlSnapshot &other) = default;

bool XmlSnapshot::operator==(const XmlSnapshot &other) const
{
    // Copies of one snapshot share their tree.
    if (QDomDocument::operator==(other))
        return true;
    return toString(-1) == other.toString(-1);
}

void XmlSnapshot::capture(Param *node)
{
    ParamLocker locker;
    appendChild(node->writeXml(*this));
}

void XmlSnapshot::setModeAttribute()
{
    QDomElement root = documentElement();
    if (root.isNull())
        return;
    if (m_mode == XmlNormal)
        root.removeAttribute(modeAttribute());
    else
        root.setAttribute(modeAttribute(), modeLabel(m_mode));
}

QString XmlSnapshot::modeLabel(int mode)
{
    if (mode >= 0 && mode < modeLabels().size())
        return modeLabels().at(mode);
    return QStringLiteral("%1(%2)").arg(demangledTypeName(typeid(XmlMode).name())).arg(mode);
}

void XmlSnapshot::recapture(Param *node, XmlMode mode)
{
    while (hasChildNodes())
        removeChild(firstChild());
    m_node = node;
    m_mode = mode;
    m_stamp = node->modificationStamp(true, true);
    capture(node);
    setModeAttribute();
}

void XmlSnapshot::restoreInto(Param *node) const
{
    if (!node)
        return;
    ParamLocker locker;
    node->readXml(documentElement());
}

void XmlSnapshot::setContent(const QByteArray &bytes, const QString &source)
{
    QString message;
    int line = 0;
    int column = 0;
    if (!parseChecked(*this, bytes, source, &message, &line, &column))
        throw HException(parseErrorText(message, line, column, source), HException::FileFormat);
    m_mode = documentMode(*this);
}

QByteArray XmlSnapshot::bytes() const
{
    return domBytes(*this, 1);
}

XmlMode XmlSnapshot::documentMode(const QDomDocument &document)
{
    const QString value = document.documentElement().attribute(modeAttribute());
    if (value.isEmpty())
        return XmlNormal;
    static const QHash<QString, int> valuesByLabel = [] {
        QHash<QString, int> table;
        if (const QStringList *labels = EnumTypeRegistry::labels(qMetaTypeId<XmlMode>())) {
            for (int i = 0; i < labels->size(); ++i)
                table.insert(labels->at(i), i);
        }
        return table;
    }();
    return static_cast<XmlMode>(valuesByLabel.value(value, XmlFromFile));
}

XmlMode XmlSnapshot::elementDocumentMode(const QDomElement &element)
{
    return documentMode(element.ownerDocument());
}

void XmlSnapshot::writeThrough(const QSharedPointer<FileAccessor> &writer, const QString &path) const
{
    writer->writeAll(path, bytes());
}

void XmlSnapshot::saveToFile(const QString &path) const
{
    XmlSnapshot::writeThrough(QSharedPointer<FileAccessor>::create(), path);
}

void XmlSnapshot::loadFile(const QString &path)
{
    if (path.isEmpty())
        throw HException(translate("No file was chosen to load parameters from"), HException::MissingElement);
    FileAccessor accessor;
    const QByteArray content = accessor.readAll(path);
    QString message;
    int line = 0;
    int column = 0;
    if (!parseChecked(*this, content, accessor.fileName(), &message, &line, &column)) {
        const QByteArray errorLine = accessor.fileName().toLocal8Bit() + ':' + QByteArray::number(line)
            + ", at column: " + QByteArray::number(column) + ' ' + message.toLocal8Bit() + '\n';
        std::fputs(errorLine.constData(), stderr);
        std::fflush(stderr);
        throw HException(translate("Cannot read %1: %2 (line %3, column %4)")
                             .arg(accessor.fileName(), message)
                             .arg(line)
                             .arg(column),
                         HException::FileFormat);
    }
    m_mode = XmlFromFile;
}

QString XmlSnapshot::rootTagName() const
{
    return documentElement().tagName();
}

QDomNode XmlSnapshot::findElementWithAttribute(const QString &tagName, const QString &attributeName) const
{
    const QDomNodeList nodes = elementsByTagName(tagName);
    for (int i = 0; i < nodes.size(); ++i) {
        const QDomElement element = nodes.at(i).toElement();
        if (element.hasAttribute(attributeName))
            return element;
    }
    return QDomNode();
}

QDomElement XmlSnapshot::appendElement(QDomElement &parent, const QString &tagName, const QString &text)
{
    QDomElement element = createElement(tagName);
    parent.appendChild(element);
    if (!text.isNull())
        element.appendChild(createTextNode(text));
    return element;
}

void XmlSnapshot::removeAttributes(const QStringList &names, QDomElement &element)
{
    if (element.isNull())
        element = documentElement();
    for (const QString &name : names)
        element.removeAttribute(name);
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        removeAttributes(names, child);
}

} // namespace param
} // namespace hmi
