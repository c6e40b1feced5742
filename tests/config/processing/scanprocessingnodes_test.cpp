// A scan holds its processing nodes: the two gain-curve nodes after its
// gain-curve settings, the two DAC nodes after its DAC group and the node
// with a result after its DGS group; the curves of a DAC node
// come back whole when the scan is written and read again.

#include "config/processing/dataprocessingnode.h"
#include "config/processing/dgsnode.h"
#include "config/processing/fittedcurve.h"
#include "config/processing/processingnodea.h"
#include "config/processing/processingnodeb.h"
#include "config/processing/processingresult.h"
#include "config/processing/processingresultcache.h"
#include "config/scantypes/scantypes.h"

#include "param/core/xmlsnapshot.h"

#include "common/loggederrors.h"
#include "config/scanfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

using ScanProcessingNodesTest = ScanFixture;

TEST_F(ScanProcessingNodesTest, everyScanHoldsItsProcessingNodes)
{
    BeamScan *scan = appendScan<BeamScan>();
    ParamLocker locker;
    const struct
    {
        const char *key;
        QString typeName;
    } members[] = {{"processingNodeA", ProcessingNodeB::typeName()},
                   {"processingNodeB", ProcessingNodeB::typeName()},
                   {"processingNodeC", ProcessingNodeA::typeName()},
                   {"processingNodeD", ProcessingNodeA::typeName()},
                   {"processingNodeE", DgsNode::typeName()}};
    for (const auto &member : members) {
        auto *node = dynamic_cast<DataProcessingNode *>(scan->child(QLatin1String(member.key)));
        ASSERT_NE(node, nullptr) << member.key;
        EXPECT_EQ(node->elementTypeName(), member.typeName) << member.key;
        EXPECT_EQ(node->source()->node(), scan);
    }
}

TEST_F(ScanProcessingNodesTest, theCurvesOfADacNodeSurviveTheScansXml)
{
    // A single-element scan has its one beam.
    SettingsGroupAlpha *scan = appendScan<SettingsGroupAlpha>();
    auto *node = static_cast<ProcessingNodeA *>(scan->child(QStringLiteral("processingNodeC")));
    const int beams = int(node->source()->beamCount());
    ASSERT_GT(beams, 0);
    {
        ParamLocker locker;
        const QSharedPointer<ProcessingResult> result = node->editableResult(beams - 1);
        // The scan's axis has no extent until its sampling rules exist: one
        // point is all its curves can hold apart.
        result->addPoint(1.5, node->source()->indexOf(1.5), 80.0);
    }
    ParamLocker locker;
    ASSERT_EQ(node->result(beams - 1)->curveSize(), 1);
    const XmlSnapshot written(scan);
    SettingsGroupAlpha *copy = appendScan<SettingsGroupAlpha>();
    written.restoreInto(copy);
    auto *read = static_cast<ProcessingNodeA *>(copy->child(QStringLiteral("processingNodeC")));
    ASSERT_EQ(read->cache()->keys(), QList<int>{beams - 1});
    EXPECT_EQ(read->result(beams - 1)->curvePoints(), node->result(beams - 1)->curvePoints());
    EXPECT_NE(dynamic_cast<FittedCurve *>(read->resultData(beams - 1).data()), nullptr);
    EXPECT_TRUE(takeLoggedErrors().isEmpty());
}

} // namespace
