// Point-pair records as a configuration stores them: an input that parses
// as XML, as the configuration's document does, is read as a record from
// its document element and from each child element. Whatever it holds, a
// record reads with finite numbers only and equals itself.
#include "fuzzenvironment.h"
#include "readdocument.h"

#include "config/extendedscan/pointpairrecord.h"

#include "param/core/xmlsnapshot.h"

#include <QDomElement>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void checkRecord(const QDomElement &element)
{
    PointPairRecord record;
    record.readXml(element);
    bool finite = std::isfinite(record.value);
    for (const PointPairRecord::Point *point : {&record.firstPoint, &record.secondPoint}) {
        for (double coordinate : *point)
            finite = finite && std::isfinite(coordinate);
    }
    if (!finite || !(record == record)) {
        std::fprintf(stderr, "The record at line %d reads a number that is not finite\n", element.lineNumber());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    hmi::param::XmlSnapshot document;
    if (!parseDocument(fuzzBytes(data, size), document))
        return 0;
    const QDomElement root = document.documentElement();
    checkRecord(root);
    for (QDomElement child = root.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        checkRecord(child);
    return 0;
}
