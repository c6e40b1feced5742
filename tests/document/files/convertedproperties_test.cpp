// Document properties stored as another type than the one this program
// writes are read with a conversion: a format version written as text, a
// configuration or a session layout as a string, a recording date as text.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"

#include "param/core/paramlocker.h"
#include "param/values/blobnode.h"
#include "param/values/datetimeleaf.h"
#include "param/values/stringleaf.h"

#include "support/hexception.h"
#include "support/versioncheckscope.h"

#include <QDateTime>
#include <QFile>

#include <functional>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;

using ConvertedPropertiesTest = FileFixture;

// Each case saves a fresh valid file, lets retype overwrite one property through a store of its
// own, opens the file and hands the node to check. The cases with an empty check pass when the
// open does not throw.
TEST_F(ConvertedPropertiesTest, propertiesOfAnotherTypeReadAsTheTypeTheyStandFor)
{
    struct Case
    {
        const char *name;
        const char *fileName;
        // Stores a property as another type.
        std::function<void(FrameStore &)> retype;
        // What the opened file holds.
        std::function<void(FileNode *)> check;
    };
    // The returned function keeps its own copy of the key, since it runs long after asText has
    // returned. It decodes the stored bytes as UTF-8 and puts the same text back as a QString.
    const auto asText = [](const QString &key) {
        return
            [key](FrameStore &store) { store.setProperty(key, QString::fromUtf8(store.property(key).toByteArray())); };
    };
    // Whole seconds in UTC survive the trip through text: Qt::ISODate writes 2024-05-06T07:08:09Z,
    // without milliseconds, so the date read back can equal this one exactly.
    const QDateTime recorded(QDate(2024, 5, 6), QTime(7, 8, 9), Qt::UTC);
    const Case cases[] = {
        {"format version as text", "a.utcfg",
         [](FrameStore &store) { store.setProperty(Keys::formatVersion(), QStringLiteral("11")); }, [](FileNode *) {}},
        // The edited file's second probe shows that the configuration was read.
        {"configuration as a string", "a.utcfg", asText(Keys::configuration()),
         [](FileNode *file) { EXPECT_EQ(file->configRoot()->probes()->childCount(), 2); }},
        {"session layout as a string", "a.utcfg",
         [](FrameStore &store) { store.setProperty(Keys::sessionLayout(), QStringLiteral("layout")); },
         [](FileNode *file) { EXPECT_EQ(file->sessionLayout()->data(), QByteArray("layout")); }},
        {"system text as a number", "a.utcfg",
         [](FrameStore &store) { store.setProperty(Keys::savedSystemText(), qint64(42)); },
         [](FileNode *file) { EXPECT_EQ(file->savedSystemTextLeaf()->value(), QStringLiteral("42")); }},
        {"instrument version as text", "b.utdata",
         [](FrameStore &store) { store.setProperty(Keys::instrumentVersion(), QStringLiteral("2")); },
         [](FileNode *) {}},
        {"recording date as text", "b.utdata",
         [recorded](FrameStore &store) { store.setProperty(Keys::recordingDate(), recorded.toString(Qt::ISODate)); },
         [recorded](FileNode *file) { EXPECT_EQ(file->recordingDateLeaf()->value(), recorded); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QLatin1String(c.fileName));
        // Four cases share a.utcfg and two share b.utdata. Without the removal, a property retyped
        // by one case could still be there in the next.
        QFile::remove(path);
        writeValidFile(QLatin1String(c.fileName));
        {
            // The inner scope closes this store before openFile goes to the same path.
            FrameStore store(path, FrameStore::OpenReadWrite);
            c.retype(store);
            store.flush();
        }
        const VersionCheckScope strict(true);
        FileNode *file = nullptr;
        // Catching the refusal here reports its message under the case's name and lets the
        // remaining cases run. The continue is needed because file is still null then.
        try {
            file = fileList()->openFile(path);
        } catch (const HException &e) {
            ADD_FAILURE() << qPrintable(e.message());
            continue;
        }
        ParamLocker locker;
        c.check(file);
        fileList()->remove(file);
    }
}

} // namespace
