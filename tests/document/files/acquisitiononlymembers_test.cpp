// Members that only a data file restores (the lateral-wave removal settings
// of a TOFD scan): a data file gives them back as they were saved, while a
// configuration file leaves them at their starting values. Members that a
// data file fixes (the scan's manual sample count) answer inactive there.

#include "filefixture.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/scantypes/tofdscanconfig.h"

#include "param/core/paramlocker.h"

namespace {

using hmi::param::ParamLocker;

class AcquisitionOnlyMembersTest : public FileFixture
{
protected:
    // A file whose TOFD scan stores the threshold, saved under the name. It
    // holds acquisition data, as a data file that was opened does, so that
    // the setting is offered and written in either kind of file.
    void writeWithThreshold(const QString &name, double threshold)
    {
        FileNode *file = editedFile();
        {
            ParamLocker locker;
            file->configRoot()->acquisitionDataFlag()->setValue(true);
            auto *scan =
                dynamic_cast<SettingsGroupAlpha *>(file->configRoot()->scans()->append(SettingsGroupAlpha::typeName()));
            ASSERT_NE(scan, nullptr);
            ASSERT_TRUE(scan->scanParameters()->removalThreshold()->setValue(threshold));
        }
        writeFileOf(file, pathOf(name));
    }

    static TofdScanConfig *tofdOf(FileNode *file)
    {
        ParamLocker locker;
        const QList<hmi::param::Param *> scans = file->configRoot()->scans()->children();
        auto *scan = scans.isEmpty() ? nullptr : dynamic_cast<SettingsGroupAlpha *>(scans.last());
        return scan ? scan->scanParameters() : nullptr;
    }
};

TEST_F(AcquisitionOnlyMembersTest, aDataFileRestoresTheMemberAndAConfigurationFileLeavesIt)
{
    struct Case
    {
        const char *name;
        double opened;
        bool dataFile;
    };
    const Case cases[] = {{"run.utdata", 35.0, true}, {"setup.utcfg", TofdScanConfig::initialRemovalThreshold, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeWithThreshold(QLatin1String(c.name), 35.0);
        FileNode *opened = fileList()->openFile(pathOf(QLatin1String(c.name)));
        ASSERT_NE(opened, nullptr);
        TofdScanConfig *tofd = tofdOf(opened);
        ASSERT_NE(tofd, nullptr);
        ParamLocker locker;
        EXPECT_EQ(opened->hasAcquisitionData(), c.dataFile);
        EXPECT_EQ(tofd->removalThreshold()->value(), c.opened);
        fileList()->remove(opened);
    }
}

TEST_F(AcquisitionOnlyMembersTest, aDataFileLocksTheSampleCountThatAConfigurationFileOffers)
{
    struct Case
    {
        const char *name;
        bool ownFlag;
        bool active;
    };
    const Case cases[] = {{"locked.utdata", true, false},
                          {"offered.utcfg", true, true},
                          {"switchedoff.utcfg", false, false},
                          {"switchedoff.utdata", false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeWithThreshold(QLatin1String(c.name), 35.0);
        FileNode *opened = fileList()->openFile(pathOf(QLatin1String(c.name)));
        ASSERT_NE(opened, nullptr);
        TofdScanConfig *tofd = tofdOf(opened);
        ASSERT_NE(tofd, nullptr);
        ParamLocker locker;
        hmi::param::Param *count = tofd->element()->findChild(QStringLiteral("manualSampleCount"));
        ASSERT_NE(count, nullptr);
        count->setActive(c.ownFlag);
        EXPECT_EQ(count->isActiveFlag(), c.ownFlag);
        EXPECT_EQ(count->isActive(), c.active);
        fileList()->remove(opened);
    }
}

} // namespace
