// The file operations of the layout context, read and written as layout XML.
#include "layout/records/layoutcontext.h"

#include "layout/xml/hxmldoc.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlwriter.h"

#include <QByteArray>

LayoutContext::LayoutContext(const QString &path)
{
    loadFromFile(path);
}

LayoutContext::LayoutContext(const QByteArray &text)
{
    loadFromXmlText(text);
}

void LayoutContext::loadFromFile(const QString &path)
{
    clear();
    LayoutXmlDoc document;
    document.loadContextFromFile(*this, path);
    this->path = path;
}

LayoutContext &LayoutContext::loadFromXmlText(const QByteArray &text)
{
    clear();
    if (!text.isEmpty()) {
        LayoutXmlDoc document;
        document.loadContextFromText(*this, text);
    }
    return *this;
}

void LayoutContext::saveToFile(const QString &path)
{
    LayoutXmlDoc document;
    document.saveContextToFile(*this, path);
    this->path = path;
}

QByteArray LayoutContext::toXmlText() const
{
    // As an empty text is read as an empty context: a layout without sheets
    // and files is no layout the reader takes.
    if (kind == SingleScan && sheets.empty() && files.isEmpty() && cursorLinks.isEmpty() && path.isEmpty()
        && layoutName.isEmpty() && layoutDescription.isEmpty())
        return QByteArray();
    return writeLayoutBytes(*this, HXmlDoc::kBytesIndent);
}
