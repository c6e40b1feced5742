// Curve families in both XML forms. An input that parses as XML is read as
// the configuration holds it: the element form from the document element,
// the compressed form from its text; any other input is the compressed text
// itself, and the lines of a reference curve. A family read from the
// compressed form is written again and must read back whole. The document is
// parsed as the configuration's is, through a snapshot, whose limits keep a
// document nested too deep from ever being built.
#include "fuzzenvironment.h"
#include "readdocument.h"

#include "param/core/xmlsnapshot.h"

#include "support/xmlvalueserializer.h"

#include <QDomDocument>
#include <QDomElement>

#include <cstdio>
#include <cstdlib>

namespace {

void checkCompressedRoundTrip(const XmlValueSerializer &serializer, const DoubleListValueMap &map)
{
    if (map.isEmpty())
        return;
    const QDomNode written = serializer.writeBinaryMapToXml(map);
    const DoubleListValueMap back = serializer.readMapFromNode(written);
    if (back.size() != map.size()) {
        std::fprintf(stderr, "A family of %d curves reads back as %d\n", int(map.size()), int(back.size()));
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const XmlValueSerializer serializer;
    const QByteArray bytes = fuzzBytes(data, size);
    hmi::param::XmlSnapshot document;
    if (parseDocument(bytes, document)) {
        const QDomElement element = document.documentElement();
        serializer.readMapFromNode(element);
        serializer.readCurveEntries(element);
        for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
            const DoubleListValueMap map = serializer.readMapFromNode(child);
            if (child.isText())
                checkCompressedRoundTrip(serializer, map);
        }
        const DoubleListValueMap map = serializer.readMapFromElements(element);
        serializer.replaceValueInDocument(serializer.writeMapAsElements(map), document);
        serializer.clearValueElements(element, size % 2 == 1);
        return 0;
    }
    const QString text = QString::fromLatin1(bytes);
    checkCompressedRoundTrip(serializer, serializer.readBinaryMapFromXml(text));
    serializer.readCurveFromLines(text, text.section(QLatin1Char('\n'), 0, 0));
    return 0;
}
