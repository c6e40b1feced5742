#pragma once

#include "param/core/xmlmode.h"

#include <QDomDocument> // base class
#include <QSharedPointer>

class FileAccessor;

namespace hmi {
namespace param {

class Param;

// The XML form of a parameter subtree held in memory: a DOM document whose
// first element is the element a node wrote, with the node, the mode and the
// stamp it stands for. Copies share one DOM tree. It is also the context in
// which every node writes its element.
class XmlSnapshot : public QDomDocument
{
public:
    XmlSnapshot();
    XmlSnapshot(const XmlSnapshot &other);
    // A stamp of 0 stands for the node's filtered subtree stamp.
    XmlSnapshot(Param *node, XmlMode mode = XmlNormal, quint64 stamp = 0);
    XmlSnapshot(const QDomDocument &document, quint64 stamp);
    explicit XmlSnapshot(const QString &path);
    virtual ~XmlSnapshot();

    XmlSnapshot &operator=(const XmlSnapshot &other);
    // Equal when both documents serialise to the same unindented text.
    bool operator==(const XmlSnapshot &other) const;
    bool operator!=(const XmlSnapshot &other) const { return !(*this == other); }

    Param *node() const { return m_node; }
    XmlMode mode() const { return m_mode; }
    quint64 stamp() const { return m_stamp; }

    void recapture(Param *node, XmlMode mode);
    void restoreInto(Param *node) const;
    // Parses the bytes into the document. A document nested too deep or
    // holding too many elements (XmlNestingCheck) is refused before the DOM is
    // built, naming the source (a file, a settings key, a store property)
    // when one is given, and leaves the content as it was.
    void setContent(const QByteArray &bytes, const QString &source = QString());
    QByteArray bytes() const;

    static XmlMode documentMode(const QDomDocument &document);
    static XmlMode elementDocumentMode(const QDomElement &element);
    static QString modeLabel(int mode);

    virtual void writeThrough(const QSharedPointer<FileAccessor> &writer, const QString &path) const;
    void saveToFile(const QString &path) const;
    // Replaces the content by the document in the file; an empty path, one
    // that the caller's file chooser returned unchosen, throws code 3. A
    // refusal names the file and leaves the content as it was.
    void loadFile(const QString &path);

    QString rootTagName() const;
    QDomNode findElementWithAttribute(const QString &tagName, const QString &attributeName) const;
    QDomElement appendElement(QDomElement &parent, const QString &tagName, const QString &text);
    void removeAttributes(const QStringList &names, QDomElement &element);

private:
    void capture(Param *node);
    void setModeAttribute();

    Param *m_node;
    XmlMode m_mode;
    quint64 m_stamp;
};

} // namespace param
} // namespace hmi
