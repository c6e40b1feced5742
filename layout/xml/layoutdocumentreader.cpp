/*
 * Builds a LayoutContext from a parsed layout document in a fixed sequence: root attributes,
 * sheets, cursor links, then normalisation. The cursor ids of the links go through the id map held
 * by the document, which is emptied at the start of each read. A link that lacks an attribute or
 * has a negative number throws and abandons the whole read, while an unknown axis kind or a
 * foreign element among the links is logged and skipped. The context is a local until it is
 * returned, so a throw hands the caller no partly filled one.
 */
#include "layout/xml/layoutdocumentreader.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutnormalisation.h"
#include "layout/xml/layouttreereader.h"
#include "layout/xml/layoutxmldoc.h"
#include "layout/xml/layoutxmlformat.h"

#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluecount.h"
#include "param/enums/enumvaluename.h"

#include "support/hexception.h"
#include "support/logging.h"

#include <QCoreApplication>
#include <QHash>

using namespace LayoutXmlFormat;

namespace {

const char *const kDocumentReaderContext = "LayoutDocumentReader";

QString documentReaderText(const char *text)
{
    return QCoreApplication::translate(kDocumentReaderContext, text);
}

// Built on first use: the names are registered by static initialisation.
const QHash<QString, int> &axisKindByName()
{
    static const QHash<QString, int> kinds = [] {
        QHash<QString, int> names;
        // Relies on the kinds being numbered from 0 without gaps; the number stored here is what
        // ends up in the link's code.
        for (int kind = 0; kind < hmi::param::EnumValueCount<TenWayChoice>::value; ++kind)
            names.insert(hmi::param::enumValueName<TenWayChoice>(kind), kind);
        return names;
    }();
    return kinds;
}

void readLink(LayoutXmlDoc &document, const QDomElement &element, LayoutContext &context)
{
    const char *const names[] = {kFirstCursorId, kFirstIndex, kSecondCursorId, kSecondIndex, kAxisKind};
    // Checked before any value is read, because toInt would turn a missing attribute into 0, which
    // passes as an index.
    for (const char *name : names) {
        if (!element.hasAttribute(QLatin1String(name)))
            throw HException(
                documentReaderText("A cursor link of the layout at line %1 is incomplete.").arg(element.lineNumber()),
                HException::FileFormat);
    }
    const auto number = [&element](const char *name) { return element.attribute(QLatin1String(name)).toInt(); };
    LayoutCursorLink link;
    link.ownerLayerId = document.remapLayoutId(number(kFirstCursorId));
    link.ownerIndex = number(kFirstIndex);
    link.referencedLayerId = document.remapLayoutId(number(kSecondCursorId));
    link.referencedIndex = number(kSecondIndex);
    // No point has a negative index: what the writer would refuse is refused
    // here too.
    if (link.ownerLayerId < 0 || link.ownerIndex < 0 || link.referencedLayerId < 0 || link.referencedIndex < 0)
        throw HException(documentReaderText("A cursor link of the layout at line %1 names no cursor point.")
                             .arg(element.lineNumber()),
                         HException::FileFormat);
    const QString kindName = element.attribute(QLatin1String(kAxisKind));
    const auto kind = axisKindByName().constFind(kindName);
    // The name must match exactly, case included. This comes after the checks above, so an
    // incomplete or negative link throws even when its kind is unknown as well.
    if (kind == axisKindByName().cend()) {
        logError(documentReaderText("Layout cursor link at line %1: unknown axis kind \"%2\"; the link is left out.")
                     .arg(element.lineNumber())
                     .arg(kindName));
        return;
    }
    link.code = kind.value();
    context.cursorLinks.append(link);
}

void readLinks(LayoutXmlDoc &document, const QDomElement &root, LayoutContext &context)
{
    // The root may hold several link lists; their links are appended in document order.
    for (QDomElement list = root.firstChildElement(); !list.isNull(); list = list.nextSiblingElement()) {
        if (!isElementNamed(list, kCursorLinks))
            continue;
        for (QDomElement child = list.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
            if (isElementNamed(child, kLink))
                readLink(document, child, context);
            else
                logError(
                    documentReaderText("Layout cursor links: the element %1 at line %2 is not a link and is skipped.")
                        .arg(child.tagName())
                        .arg(child.lineNumber()));
        }
    }
}

} // namespace

LayoutContext readLayoutDoc(LayoutXmlDoc &document)
{
    // Ids mapped by an earlier read of the same document must not carry over into this one.
    document.idMap.clear();
    const QDomElement root = document.documentElement();
    if (!isElementNamed(root, kRoot))
        throw HException(documentReaderText("The document is not a layout."), HException::FileFormat);
    LayoutContext context;
    context.layoutName = root.attribute(QLatin1String(kLayoutName));
    context.layoutDescription = root.attribute(QLatin1String(kLayoutDescription));
    context.path = root.attribute(QLatin1String(kLayoutPath));
    readLayoutSheets(document, root, context);
    readLinks(document, root, context);
    // Runs last so that it sees the sheets and the links together.
    normalizeLayoutContext(context);
    return context;
}
