// A configuration whose lists hold more elements than they may, or a list
// that cannot be read to its end, is refused by the open with a message that
// names the file and the list: nothing of it is built beyond the limit, and
// the file, the list of open files and the instruments stay as they were.
#include "filefixture.h"

#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/referenceascanlist.h"
#include "config/scan/scanlist.h"

#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include "common/peakresidentgrowth.h"

#include <QDomDocument>
#include <QFile>

#include <functional>

namespace {

namespace Keys = DocumentPropertyKeys;
using hmi::param::ParamLocker;

// The list element below the configuration root of the document: the path
// parts name child elements, "#0" the first one.
QDomElement listElement(const QDomElement &config, const QStringList &parts)
{
    QDomElement e = config;
    for (const QString &part : parts)
        e = part == QLatin1String("#0") ? e.firstChildElement() : e.firstChildElement(part);
    return e;
}

// Appends empty elements until the list element holds the count.
void fillTo(QDomElement list, int count)
{
    int held = 0;
    for (QDomElement e = list.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        ++held;
    for (int i = held; i < count; ++i) {
        QDomElement entry =
            list.ownerDocument().createElement(QStringLiteral("entry%1").arg(i, 3, 10, QLatin1Char('0')));
        entry.setAttribute(QStringLiteral("ver"), QStringLiteral("9"));
        list.appendChild(entry);
    }
}

class BoundedListsTest : public FileFixture
{
protected:
    // Rewrites the configuration of the saved file through the edit.
    void editConfiguration(const QString &path, const std::function<void(QDomElement)> &edit)
    {
        FrameStore store(path, FrameStore::OpenReadWrite);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(store.property(Keys::configuration()).toByteArray()));
        edit(document.documentElement());
        store.setProperty(Keys::configuration(), document.toByteArray(-1));
        store.flush();
    }

    // Opens the file, which must be refused; the refusal's text. The file,
    // the list of open files and the instruments stay as they were, and a
    // node that read the file does not save over it.
    QString refusal(const QString &path)
    {
        const QByteArray before = fileBytes(path);
        const int openFiles = fileList()->childCount();
        const int instruments = TestLocalDevice::profiles()->childCount();
        QString text;
        ParamLocker locker;
        try {
            fileList()->openFile(path);
            ADD_FAILURE() << "opened";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            text = e.message();
        }
        EXPECT_EQ(fileList()->childCount(), openFiles);
        EXPECT_EQ(TestLocalDevice::profiles()->childCount(), instruments);

        auto *node = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        EXPECT_THROW(node->load(path), HException);
        EXPECT_THROW(node->save(), HException) << "the half-read file is not saved over";
        fileList()->remove(node);
        EXPECT_EQ(fileBytes(path), before);
        return text;
    }

    // The configuration of a new file node, which is removed again.
    template <typename Read>
    auto readNewConfiguration(Read read)
    {
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        const auto value = read(file->configRoot());
        fileList()->remove(file);
        return value;
    }
};

// The 5 000 empty probes of a 99 KB file once took more than 13 GB before
// the process ended (7 MB a probe): refused now before a probe is built,
// the whole open within 32 MB.
TEST_F(BoundedListsTest, aListBeyondItsLimitIsRefusedBeforeItsElementsAreBuilt)
{
    const long kBoundKilobytes = 32 * 1024;
    const int scanLimit = readNewConfiguration([](ConfigRoot *config) { return int(config->scans()->maximumCount()); });
    const struct
    {
        const char *name;
        QStringList list;
        int stored;
        QString says;
    } cases[] = {
        {"5 000 empty probes",
         {QStringLiteral("probes")},
         5000,
         QStringLiteral("the list \"probes\" holds 5000 elements, more than the 12 it may hold")},
        {"a scan beyond the instrument's",
         {QStringLiteral("scans")},
         scanLimit + 1,
         QStringLiteral("the list \"scans\" holds %1 elements, more than the %2 it may hold")
             .arg(scanLimit + 1)
             .arg(scanLimit)},
        {"101 reference A-scans",
         {QStringLiteral("referenceAScans")},
         101,
         QStringLiteral("the list \"referenceAScans\" holds 101 elements, more than the 100 it may hold")},
        {"a second weld",
         {QStringLiteral("part"), QStringLiteral("weld")},
         2,
         QStringLiteral("the list \"part/weld\" holds 2 elements, more than the 1 it may hold")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = pathOf(QStringLiteral("hostile.utcfg"));
        QFile::remove(path);
        writeValidFile(QStringLiteral("hostile.utcfg"));
        editConfiguration(path, [&c](QDomElement config) {
            QDomElement list = listElement(config, c.list);
            ASSERT_FALSE(list.isNull());
            fillTo(list, c.stored);
        });
        const PeakResidentGrowth peak;
        const QString text = refusal(path);
        EXPECT_LE(peak.kilobytes(), kBoundKilobytes) << "kilobytes";
        EXPECT_TRUE(text.contains(path)) << qPrintable(text);
        EXPECT_TRUE(text.contains(c.says)) << qPrintable(text);
    }
}

// A probe list whose fourth probe cannot be read once opened with three
// probes and without a word, and saved so.
TEST_F(BoundedListsTest, aListWhoseFourthElementIsDamagedRefusesTheOpen)
{
    const QString path = pathOf(QStringLiteral("damaged.utcfg"));
    {
        ParamLocker locker;
        FileNode *file = editedFile();
        while (file->configRoot()->probes()->count() < 4)
            file->configRoot()->probes()->append(QString());
        writeFileOf(file, path);
    }
    QString fourth;
    editConfiguration(path, [&fourth](QDomElement config) {
        QDomElement probe = config.firstChildElement(QStringLiteral("probes")).firstChildElement();
        for (int i = 0; i < 3; ++i)
            probe = probe.nextSiblingElement();
        ASSERT_FALSE(probe.isNull());
        fourth = probe.tagName();
        QDomElement states = probe.firstChildElement(QStringLiteral("elementStates"));
        ASSERT_FALSE(states.isNull());
        while (states.hasChildNodes())
            states.removeChild(states.firstChild());
        states.appendChild(states.ownerDocument().createTextNode(QStringLiteral("0120")));
    });
    const QString text = refusal(path);
    EXPECT_TRUE(text.contains(path)) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("the list \"probes\" could not be read to its end"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("other than 0 and 1"))) << qPrintable(text);
}

} // namespace
