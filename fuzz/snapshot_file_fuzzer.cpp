// Snapshot files read back as the parameter inspector loads them: the input
// is the file, loaded into a snapshot of its own and, when it loads, restored
// into the root of open files, preferences, a tree of every kind of node and
// a configuration, in one transaction. A document refused by the file's
// reader is refused before it is built.
#include "fuzzenvironment.h"
#include "readdocument.h"
#include "snapshotroot.h"

#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include <QDir>
#include <QFile>

using namespace hmi::param;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    setUpFuzzEnvironment();
    const QString path = QDir(fuzzScratchFolder()).filePath(QStringLiteral("input.xml"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    XmlSnapshot document;
    try {
        document.loadFile(path);
    } catch (const HException &) {
        dropUserMessages();
        return 0;
    }
    const SnapshotRoot tree(document);
    restoreDocumentInto(document, tree.root(), size % 2 == 1);
    dropUserMessages();
    return 0;
}
