// The checks section of an open file: its place and defaults, its lazy
// evaluation, the order in which it reports failing checks, and that it
// stays out of the configuration document while it follows what is loaded.
#include "checkfixture.h"

#include "document/checks/fileextrasection.h"
#include "document/checks/fmcscancheck.h"
#include "document/checks/partvelocitycheck.h"
#include "document/checks/probeelementrangecheck.h"
#include "document/checks/scangeometrycheck.h"
#include "document/files/documentpropertykeys.h"
#include "document/store/framestore.h"

#include "config/configroot.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"

namespace {

using hmi::param::ParamLocker;
using namespace checkfixture;

// Two phased-array probes of 32 elements, the second from element 16.
void overlapProbes(FileNode *file)
{
    // The first probe covers elements 0 to 31 and the second 16 to 47, so they share 16 to 31.
    twoProbesFrom(file, 0, 16);
}

// Names make a failed comparison of two lists readable, where pointers would not.
QStringList objectNames(const QList<ConfigCheck *> &checks)
{
    QStringList names;
    for (const ConfigCheck *check : checks)
        names << check->objectName();
    return names;
}

class FileExtraSectionTest : public CheckFixture
{
};

TEST_F(FileExtraSectionTest, aNewFileHasItsChecksLastAndPassesThemAll)
{
    FileNode *file = newFile();
    ParamLocker locker;
    FileExtraSection *section = file->extraSection();
    EXPECT_EQ(file->children().last(), section);
    EXPECT_EQ(section->objectName(), QStringLiteral("configurationChecks"));
    // Has to come before the read of value() below, which computes the section and clears the
    // dirty state.
    EXPECT_TRUE(section->isDirty()) << "nothing is computed before the first read";
    EXPECT_TRUE(section->value());
    EXPECT_TRUE(section->entriesNotSet().isEmpty());
    // The order is part of the expectation. The list stands in parentheses because the macro would
    // otherwise split it at its commas.
    EXPECT_EQ(
        objectNames(section->entries()),
        (QStringList{"probeElementRangeCheck", "partVelocityCheck", "acquisitionFrequencyCheck", "pulserVoltageCheck",
                     "dataRateCheck", "scanComputedBoundCheck", "scanRangeCheck", "scanGeometryCheck",
                     "secondaryProfileCheck", "encodingSpeedCheck", "fmcScanCheck", "elementWindowCheck"}))
        << "the order of the report";
}

TEST_F(FileExtraSectionTest, failingChecksAreReportedInOrderAndThePassingOnesAfterAreNotComputed)
{
    FileNode *file = newFile();
    ParamLocker locker;
    overlapProbes(file);
    hmi::param::Param *readOnly = file->configRoot()->probes()->childAt(0)->child(QStringLiteral("readOnly"));
    // The same unlocking as for a probe from the database: the leaf is opened for editing before
    // it is set to true through its parent, the probe.
    readOnly->setEditState(hmi::param::Param::UnlockedEdit);
    setMember(readOnly->parentParam(), "readOnly", true);
    setMember(file->configRoot()->part(), "longWaveVelocity", 4.0);
    FileExtraSection *section = file->extraSection();
    // Two checks are made to fail, the probe ranges and the part velocity. This read stops at the
    // first, and the dirty states have to be looked at before entriesNotSet(), which computes
    // every check.
    EXPECT_FALSE(section->value());
    EXPECT_TRUE(section->partVelocityCheck()->isDirty()) << "the group stops at the first failing entry";
    EXPECT_TRUE(section->fmcScanCheck()->isDirty());
    EXPECT_EQ(objectNames(section->entriesNotSet()), (QStringList{"probeElementRangeCheck", "partVelocityCheck"}));
    EXPECT_FALSE(section->fmcScanCheck()->isDirty()) << "the failing entries are looked for among all";
}

TEST_F(FileExtraSectionTest, aCheckComputesAgainOnlyAfterWhatItWatchesChanged)
{
    FileNode *file = newFile();
    ParamLocker locker;
    FileExtraSection *section = file->extraSection();
    // A passing section has to read all its entries, so after this every check is computed and
    // clean. A failing one would leave the later checks dirty and spoil the expectations below.
    ASSERT_TRUE(section->value());
    ProbeElementRangeCheck *probes = section->probeElementRangeCheck();
    ScanGeometryCheck *geometry = section->scanGeometryCheck();
    EXPECT_FALSE(probes->isDirty());
    EXPECT_FALSE(geometry->isDirty());

    setMember(file->configRoot()->part(), "thickness", 20.0);
    EXPECT_TRUE(geometry->isDirty()) << "it watches the part's thickness";
    EXPECT_TRUE(section->isDirty()) << "the section watches its checks";
    EXPECT_FALSE(probes->isDirty()) << "the probe ranges do not depend on it";
    EXPECT_TRUE(geometry->value());
    EXPECT_FALSE(geometry->isDirty());

    // Adds a second probe, so the check has to notice a member that did not exist when it was last
    // computed.
    overlapProbes(file);
    EXPECT_TRUE(probes->isDirty()) << "a new probe's members are watched";
    EXPECT_FALSE(section->value());
    // Moves the second probe to elements 32 to 63, directly after the first one's 0 to 31, which
    // is allowed.
    setMember(file->configRoot()->probes()->childAt(1), "firstElement", 32u);
    EXPECT_TRUE(section->value()) << "the section follows the probes back";
}

TEST_F(FileExtraSectionTest, theChecksStayOutOfTheSavedFileAndJudgeTheConfigurationLoaded)
{
    const QString path = pathOf(QStringLiteral("overlap.utcfg"));
    {
        FileNode *file = editedFile();
        ParamLocker locker;
        overlapProbes(file);
        // The section is computed and failing before the save, so the test covers a file whose
        // checks hold a result.
        ASSERT_FALSE(file->extraSection()->value());
        file->setFilePath(path);
        file->save();
        // The edited file is removed, and its lock released with the block, before the path is
        // opened again.
        fileList()->remove(file);
    }
    {
        const FrameStore stored(path, FrameStore::OpenReadOnly);
        const QByteArray configuration = stored.property(DocumentPropertyKeys::configuration()).toByteArray();
        // Shows that the property really holds a configuration. On an empty array the next
        // expectation would pass without proving anything.
        ASSERT_TRUE(configuration.contains("<probes")) << configuration.left(200).toStdString();
        EXPECT_FALSE(configuration.contains("Check"));
    }

    // Opened before the lock is taken, as newFile() is in the other tests.
    FileNode *opened = fileList()->openFile(path);
    ASSERT_NE(opened, nullptr);
    ParamLocker locker;
    // The overlap is found again from the probes that were loaded, since the saved configuration
    // holds no verdict.
    EXPECT_EQ(objectNames(opened->extraSection()->entriesNotSet()), QStringList{"probeElementRangeCheck"});
    EXPECT_FALSE(configurationXml(opened).contains("configurationChecks"));
}

} // namespace
