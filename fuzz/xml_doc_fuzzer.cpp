// The XML document of layout, session and palette files. The input is read
// as the embedded bytes of a layout; an accepted document is written in both
// of its forms, the embedded bytes and the file, and read back: the tree must
// come back as it was, and a form that does not read back at all is a
// finding too. Refusals are the document's own (code 4).
#include "fuzzenvironment.h"

#include "layout/xml/hxmldoc.h"

#include "support/hexception.h"

#include <QDir>
#include <QDomNamedNodeMap>
#include <QDomNode>
#include <QMap>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

namespace {

QString describe(const QDomNode &node)
{
    if (node.isNull())
        return QStringLiteral("nothing");
    return QStringLiteral("%1 (type %2, line %3)")
        .arg(node.nodeName())
        .arg(int(node.nodeType()))
        .arg(node.lineNumber());
}

QMap<QString, QString> attributesOf(const QDomNode &node)
{
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap map = node.attributes();
    for (int i = 0; i < map.length(); ++i) {
        const QDomNode attribute = map.item(i);
        attributes.insert(attribute.nodeName(), attribute.nodeValue());
    }
    return attributes;
}

// Qt's writer ends a processing instruction with a line break even where
// text follows it, so that text comes back with one in front; layout,
// session and palette files hold no processing instructions.
bool sameValue(const QDomNode &a, const QDomNode &b)
{
    if (a.nodeValue() == b.nodeValue())
        return true;
    return a.isText() && a.previousSibling().isProcessingInstruction()
        && b.nodeValue() == QLatin1Char('\n') + a.nodeValue();
}

// The first place where the trees differ in a node's kind, name, value or
// attributes, or in the number of children; empty when they are equal.
// Without recursion, so that no tree that the document accepts exhausts the
// stack here.
QString firstDifference(const QDomNode &first, const QDomNode &second)
{
    std::vector<std::pair<QDomNode, QDomNode>> pending{{first, second}};
    while (!pending.empty()) {
        const QDomNode a = pending.back().first;
        const QDomNode b = pending.back().second;
        pending.pop_back();
        if (a.isNull() != b.isNull() || a.nodeType() != b.nodeType() || a.nodeName() != b.nodeName() || !sameValue(a, b)
            || attributesOf(a) != attributesOf(b))
            return QStringLiteral("%1 came back as %2").arg(describe(a), describe(b));
        QDomNode childA = a.firstChild();
        QDomNode childB = b.firstChild();
        for (; !childA.isNull() || !childB.isNull(); childA = childA.nextSibling(), childB = childB.nextSibling())
            pending.emplace_back(childA, childB);
    }
    return QString();
}

void checkReadsBack(const char *form, const HXmlDoc &written, const std::function<void(HXmlDoc &)> &read)
{
    HXmlDoc back;
    try {
        read(back);
    } catch (const HException &e) {
        std::fprintf(stderr, "The %s form of an accepted document is refused: %s\n", form, qPrintable(e.message()));
        std::abort();
    }
    const QString difference = firstDifference(written, back);
    if (!difference.isEmpty()) {
        std::fprintf(stderr, "The %s form does not read back: %s\n", form, qPrintable(difference));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    HXmlDoc document;
    try {
        document.setContentFromBytes(fuzzBytes(data, size));
    } catch (const HException &) {
        return 0;
    }
    checkReadsBack("embedded", document, [&](HXmlDoc &back) { back.setContentFromBytes(document.toXmlBytes()); });
    const QString file = QDir(fuzzScratchFolder()).filePath(QStringLiteral("layout.xml"));
    document.save(file);
    checkReadsBack("file", document, [&](HXmlDoc &back) { back.load(file); });
    return 0;
}
