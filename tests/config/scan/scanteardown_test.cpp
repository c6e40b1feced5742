// A scan of any kind, its computed members read, goes without leaving an
// observer behind on the probes, the wedges or the part it watched.

#include "config/part/partconfig.h"
#include "config/scantypes/scantypes.h"

#include "param/core/nodeset.h"

#include "support/hexception.h"

#include "../scanfixture.h"

#include <QPointer>
#include <QSet>
#include <QStringList>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

// The node and every node below it.
void collectNodes(const Param *node, QSet<const void *> &nodes)
{
    nodes.insert(node);
    for (const Param *child : node->children())
        collectNodes(child, nodes);
}

// The paths of the nodes below the root, the root included, that one of
// the given nodes observes; the given nodes themselves are passed over.
QStringList observedBy(const Param *node, const QSet<const void *> &observers)
{
    QStringList found;
    if (observers.contains(node))
        return found;
    if (const hmi::param::NodeSet *watching = node->observers()) {
        for (const Param *observer : *watching) {
            if (observers.contains(observer))
                found.append(node->path());
        }
    }
    for (const Param *child : node->children())
        found += observedBy(child, observers);
    return found;
}

// Reads every member, so that the computed ones fill their tables.
void readEveryMember(Param *node)
{
    for (Param *child : node->children()) {
        try {
            child->variantValue();
        } catch (const HException &) {
            // A member that cannot compute in this bare file still counts.
        }
        readEveryMember(child);
    }
}

class ScanTeardownTest : public ScanFixture
{
protected:
    template <typename T>
    void checkKind(const char *kind)
    {
        SCOPED_TRACE(kind);
        ScanList *list = addConfiguration(QString::fromLatin1(kind));
        Param *configuration = list->parentParam();
        {
            ParamLocker locker;
            new PartConfig(configuration, QStringLiteral("part"));
        }
        QPointer<Param> scan = appendScan<T>(list);
        QSet<const void *> scanNodes;
        {
            ParamLocker locker;
            readEveryMember(scan);
            collectNodes(scan, scanNodes);
            ASSERT_FALSE(observedBy(configuration, scanNodes).isEmpty()) << "the scan watched the configuration";
        }
        {
            ParamLocker locker;
            list->remove(scan);
        }
        ASSERT_TRUE(scan.isNull()) << "the scan went with its transaction";
        ParamLocker locker;
        EXPECT_EQ(observedBy(configuration, scanNodes), QStringList()) << "observers left behind";
    }
};

TEST_F(ScanTeardownTest, aRemovedScanOfEveryKindLeavesNoObserverOnWhatItWatched)
{
    checkKind<BeamScan>("beam");
    checkKind<SecondaryTfmScan>("secondary");
    checkKind<SettingsGroupBeta>("plain");
    checkKind<SettingsGroupAlpha>("tofd");
    checkKind<TfmScan>("tfm");
    checkKind<FmcScan>("fmc");
    checkKind<ScanTypeOmega>("omega");
}

} // namespace
