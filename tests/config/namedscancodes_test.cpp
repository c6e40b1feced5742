// The codes that cross the scan's boundary read as names: every scan type
// answers its named kind, the kind member reads it and the kind names the
// type back; the scan's actions carry their named command tags.

#include "config/scan/scancommandnode.h"
#include "config/scan/scancommandtag.h"
#include "config/scan/scankindparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/enums/scankind.h"

#include "scanfixture.h"

#include <QPointer>

#include <vector>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;

class NamedScanCodesTest : public ScanFixture
{
};

TEST_F(NamedScanCodesTest, everyScanTypeAnswersItsNamedKind)
{
    const std::vector<std::pair<QString, SevenWayChoiceC>> cases = {
        {BeamScan::typeName(), BeamScanKind},
        {SecondaryTfmScan::typeName(), SecondaryTfmScanKind},
        {SettingsGroupBeta::typeName(), PlainScanKind},
        {SettingsGroupAlpha::typeName(), TofdScanKind},
        {TfmScan::typeName(), TfmScanKind},
        {FmcScan::typeName(), FmcScanKind},
        {ScanTypeOmega::typeName(), ScanTypeOmegaKind},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        // A configuration of its own: the list's rules keep some kinds apart.
        ScanList *list = addConfiguration(c.first);
        QPointer<Param> made;
        {
            ParamLocker locker;
            made = list->append(c.first);
            receiveWithB(made);
        }
        auto *scan = dynamic_cast<KindTaggedNode *>(made.data());
        ASSERT_NE(scan, nullptr);
        ParamLocker locker;
        EXPECT_EQ(scan->scanKind(), c.second);
        EXPECT_EQ(scan->scanParameters()->scanKind()->currentKind(), c.second);
        EXPECT_EQ(ScanKindParam::typeNameOfKind(c.second), c.first);
    }
}

TEST_F(NamedScanCodesTest, theScansActionsCarryTheirNamedCommandTags)
{
    const std::vector<std::pair<QString, ScanCommandTag::Tag>> cases = {
        {QStringLiteral("commandNodeA"), ScanCommandTag::CommandNodeA},
        {QStringLiteral("convertDacToTcg"), ScanCommandTag::ConvertDacToTcg},
        {QStringLiteral("convertTcgToDac"), ScanCommandTag::ConvertTcgToDac},
        {QStringLiteral("importSequence"), ScanCommandTag::ImportSequence},
        {QStringLiteral("clearSequence"), ScanCommandTag::ClearSequence},
        {QStringLiteral("loadESBTFile"), ScanCommandTag::LoadEsbtFile},
    };
    BeamScan *scan = appendScan<BeamScan>();
    ParamLocker locker;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first.toStdString());
        auto *action = dynamic_cast<ScanCommandNode *>(scan->child(c.first));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->commandTag(), c.second);
        EXPECT_TRUE(action->isCommand());
    }
}

} // namespace
