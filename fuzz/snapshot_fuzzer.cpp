// Whole snapshot documents of the root as the program holds it: the list of
// open files, the preferences, a tree of every kind of node (only the
// sections the document names) and a configuration. An input of
// odd length has its transaction rejected. Whatever the reading left is
// written again, in a mode the length picks, and must parse: the writer never
// writes what the reader cannot take back.
#include "fuzzenvironment.h"
#include "readdocument.h"
#include "snapshotroot.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <cstdio>
#include <cstdlib>

using namespace hmi::param;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    XmlSnapshot document;
    if (parseDocument(fuzzBytes(data, size), document)) {
        const SnapshotRoot tree(document);
        restoreDocumentInto(document, tree.root(), size % 2 == 1);
        ParamLocker locker;
        const XmlSnapshot written(tree.root(), static_cast<XmlMode>((size / 2) % 5));
        XmlSnapshot back;
        try {
            back.setContent(written.bytes());
        } catch (const HException &e) {
            std::fprintf(stderr, "The tree's own XML does not parse: %s\n%s\n", qPrintable(e.message()),
                         written.bytes().constData());
            std::abort();
        }
    }
    dropUserMessages();
    return 0;
}
