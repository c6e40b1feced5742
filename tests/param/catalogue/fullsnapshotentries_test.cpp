/*
 * Checks that the full-snapshot nodes appear in XML only for the observation and debug modes, and
 * that their type paths are built from their parent's. A table holds a factory and two paths for
 * each class, so both tests run the same checks over classes that share no common code here. The
 * first test makes each node under a temporary holder and takes a snapshot per mode; the second
 * only compares the stored paths.
 */
#include "param/catalogue/fullsnapshotentries.h"

#include "param/core/paramlocker.h"
#include "param/core/xmlsnapshot.h"

#include "common/paramtreefixture.h"

#include <QDomElement>

#include <functional>

namespace {

using namespace hmi::param;

struct Row
{
    std::function<Param *(Param *)> create;
    QString typePath;
    QString expectedPath;
};

template <typename T>
Row row()
{
    // The expected path is put together by hand from the catalogue parent, so it does not depend
    // on typePath() of the class under test.
    return {[](Param *parent) { return new T(parent, QStringLiteral("member")); }, T::typePath(),
            T::CatalogueParent::typePath() + QLatin1Char('[') + T::typeName() + QLatin1Char(']')};
}

const std::vector<Row> &rows()
{
    using namespace Parameter;
    static const std::vector<Row> all = {
        row<FullSnapshotFourWayChoiceM>(),  row<FullSnapshotText>(),          row<FullSnapshotFlag>(),
        row<FullSnapshotIntKindA>(),        row<FullSnapshotCount>(),         row<FullSnapshotRealKindK>(),
        row<FullSnapshotCountBravo>(),      row<FullSnapshotRealBravo>(),     row<FullSnapshotRealKindN>(),
        row<FullSnapshotRealKindO>(),       row<FullSnapshotRealKindP>(),     row<FullSnapshotRealKindS>(),
        row<FullSnapshotRealCharlie>(),     row<FullSnapshotViewKind>(),      row<FullSnapshotTenWayChoice>(),
        row<FullSnapshotThreeWayChoiceM>(), row<FullSnapshotTwoWayChoiceT>(),
    };
    return all;
}

using FullSnapshotEntriesTest = ParamTreeTest;

TEST_F(FullSnapshotEntriesTest, onlyTheObservationAndDebugSnapshotsCarryTheNode)
{
    ASSERT_EQ(rows().size(), 17u);
    for (const Row &r : rows()) {
        SCOPED_TRACE(r.typePath.toStdString());
        ParamLocker locker;
        auto *holder = new Param(root(), QStringLiteral("holder"));
        r.create(holder);
        for (XmlMode mode : {XmlFromFile, XmlNormal, XmlIdentity, XmlObservation, XmlDebug}) {
            SCOPED_TRACE(int(mode));
            const XmlSnapshot snapshot(holder, mode);
            const QDomElement member = snapshot.documentElement().firstChildElement(QStringLiteral("member"));
            if (mode <= XmlIdentity) {
                EXPECT_TRUE(member.isNull()) << "not even an empty element";
            } else {
                ASSERT_FALSE(member.isNull());
                EXPECT_EQ(member.attribute(QStringLiteral("ver")), QStringLiteral("2"));
            }
        }
        // Removed in each round, so the next one can again add a child named "holder" to root().
        delete holder;
    }
}

TEST_F(FullSnapshotEntriesTest, typePathIsTheParentsPathWithTheClassNameAppended)
{
    for (const Row &r : rows())
        EXPECT_EQ(r.typePath, r.expectedPath);
    // Two calls share one string buffer, so the path is not built anew each time.
    EXPECT_TRUE(Parameter::FullSnapshotFlag::typePath().isSharedWith(Parameter::FullSnapshotFlag::typePath()));
}

} // namespace
