// The count of samples an FMC scan's elements record, on a data file written
// with the program's own writers and opened again: the file's A-scans have
// that length, so the opened scan reads it back rather than recomputing it,
// while a configuration file's scan follows its settings.

#include "config/configroot.h"
#include "config/fmc/fmcscanparams.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/tfm/tfmconfig.h"
#include "document/filelist.h"
#include "document/filenode.h"

#include "param/core/paramlocker.h"

#include "fmcdatafile.h"

namespace {

using hmi::param::ParamLocker;

int sampleCountOf(KindTaggedNode &scan)
{
    return scan.child(QStringLiteral("amplitudesPerBeamPulser"))->variantValue().toInt();
}

TEST_F(FmcDataFileTest, theOpenedScanReadsBackTheSampleCountItsFileWasWrittenWith)
{
    ParamLocker locker;
    ASSERT_GT(writtenSampleCount, 0);
    EXPECT_EQ(writtenSampleCount % 4, 0) << "the count is aligned";
    EXPECT_EQ(sampleCountOf(*scan()), writtenSampleCount);
}

TEST_F(FmcDataFileTest, aSettingChangedOnTheOpenedFileLeavesTheRecordedCount)
{
    ParamLocker locker;
    // A deeper region would need longer A-scans than the file holds.
    ASSERT_TRUE(fmc()->tfm()->roiMaxDepth()->setValue(fmcdatafile::kMaxDepth + 10.0));
    EXPECT_EQ(sampleCountOf(*scan()), writtenSampleCount);
}

TEST_F(FmcDataFileTest, aConfigurationFileFollowsItsSettingsWithTheCount)
{
    const QString path = pathOf(QStringLiteral("setup.utcfg"));
    {
        ParamLocker locker;
        file->writePropertiesTo(path);
    }
    FileNode *opened = fileList()->openFile(path);
    ASSERT_NE(opened, nullptr);
    ParamLocker locker;
    ASSERT_FALSE(opened->hasAcquisitionData());
    auto *element = static_cast<KindTaggedNode *>(opened->configRoot()->scans()->childAt(0));
    auto *params = dynamic_cast<FmcScanParams *>(element->scanParameters());
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(sampleCountOf(*element), writtenSampleCount);
    ASSERT_TRUE(params->tfm()->roiMaxDepth()->setValue(fmcdatafile::kMaxDepth + 10.0));
    EXPECT_GT(sampleCountOf(*element), writtenSampleCount) << "a deeper region records longer A-scans";
    fileList()->remove(opened);
}

} // namespace
