// The XML form of a subtree read into a tree of every kind of node: value
// leaves, lists that create their elements by type name, references,
// computed leaves, the configuration's sections. Only the sections that the
// document's top-level elements name are made, so that an input addressing
// one section does not pay for the making of all. An input of odd length has
// its transaction rejected, one of even length committed when it validates.
#include "fuzzenvironment.h"
#include "mixedtree.h"
#include "readdocument.h"

#include "param/core/param.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include <QDomElement>
#include <QStringList>

using namespace hmi::param;

namespace subtreexmlfuzzer {

void readIntoSections(const XmlSnapshot &document, bool reject)
{
    QStringList tags;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        tags << e.tagName();
    Param *tree = nullptr;
    {
        ParamLocker locker;
        tree = makeMixedTree(ParamSys::rootNode(), QStringLiteral("tree"), tags);
    }
    restoreDocumentInto(document, tree, reject);
    ParamLocker locker;
    delete tree;
}

} // namespace subtreexmlfuzzer

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    XmlSnapshot document;
    if (parseDocument(fuzzBytes(data, size), document))
        subtreexmlfuzzer::readIntoSections(document, size % 2 == 1);
    dropUserMessages();
    return 0;
}
