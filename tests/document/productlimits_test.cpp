// What a file's product lets it hold: the limits come from the product's
// profile under the keys the lists' validation reads, with its defaults
// where the profile is silent; recorded data stops additions, except beside
// a TFM scan, which the TFM limit bounds.
#include "document/productlimits.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "document/filenode.h"
#include "document/filenodelookup.h"

#include "param/core/paramlocker.h"
#include "support/hexception.h"
#include "support/productprofile.h"

#include "common/temporaryprofilefolder.h"
#include "openfilesfixture.h"

namespace {

using hmi::param::ParamLocker;

// Opens files whose product profiles the test writes itself. The profile folder is a member of the
// fixture, so it exists before SetUp and outlasts TearDown, and with it the open files that refer
// to its profiles.
class ProductLimitsTest : public OpenFilesTest
{
protected:
    // An open file of its own product, of the probes and the TFM scan
    // asked for, with recorded data or not.
    QString openFile(const QString &productId, int probes, bool tfmScan, bool data)
    {
        // One lock spans the whole build of the file, so the tree isn't released half configured.
        ParamLocker locker;
        auto *file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        ConfigRoot *config = file->configRoot();
        config->productId()->setValue(productId);
        // Only adds probes, so the count asked for is a minimum: a file that already holds as many
        // is left as it is.
        while (config->probes()->count() < probes)
            config->probes()->append(QString());
        if (tfmScan)
            config->scans()->append(TfmScan::typeName());
        config->acquisitionDataFlag()->setValue(data);
        // The node's object name is the file id that the limit functions take.
        return file->objectName();
    }

    TemporaryProfileFolder profiles;
};

// Runs each profile against a fresh file and compares both limits and the four permissions drawn
// from them.
TEST_F(ProductLimitsTest, limitsFollowTheProfileTheFileAndItsData)
{
    struct Case
    {
        const char *what;
        const char *profile;
        int probes;
        bool tfmScan;
        bool data;
        unsigned probeLimit;
        unsigned scanLimit;
        bool canAddProbe;
        bool probesEditable;
        bool scansEditable;
        bool canAddScan;
    };
    // The silent profile gives 6 probes and 4 scans, written out in the later rows. "many" reads
    // as 0, which stops additions but leaves the list editable, while a limit of 1 makes a list
    // uneditable. A new file already has one scan, so the TFM rows hold two: with
    // maxScansWithTfm=3 one more fits, even with recorded data or a scan limit of 1.
    const Case cases[] = {
        {"no limit in the profile: the validation's defaults", "", 1, false, false, ProbeList::kDefaultMaxProbes,
         ScanList::kDefaultMaxScanCount, true, true, true, true},
        {"recorded data", "", 1, false, true, 6, 4, false, false, false, false},
        {"the probe limit reached", "maxProbes=2\n", 2, false, false, 2, 4, false, true, true, true},
        {"one probe only", "maxProbes=1\n", 1, false, false, 1, 4, false, false, true, true},
        {"one scan only", "maxScanCount=1\n", 1, false, false, 6, 1, true, true, false, false},
        {"a limit that is no number", "maxProbes=many\n", 1, false, false, 0, 4, false, true, true, true},
        {"a TFM scan at the default limit beside it", "", 1, true, false, 6, 4, true, true, true, false},
        {"a TFM scan below its limit", "maxScansWithTfm=3\n", 1, true, false, 6, 4, true, true, true, true},
        {"a TFM scan below its limit, with data", "maxScansWithTfm=3\n", 1, true, true, 6, 4, false, false, false,
         true},
        {"a TFM scan whose limit the scan limit does not bound", "maxScanCount=1\nmaxScansWithTfm=3\n", 1, true, false,
         6, 1, true, true, false, true},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own product, L1, L2 and so on, because the files of earlier cases are
        // still open and a shared profile would change under them.
        const QString product = QStringLiteral("L%1").arg(++number);
        ASSERT_TRUE(profiles.write(product, c.profile));
        const QString fileId = openFile(product, c.probes, c.tfmScan, c.data);
        EXPECT_EQ(hardwareProfileLimit(fileId), c.probeLimit);
        EXPECT_EQ(scanCountLimit(fileId), c.scanLimit);
        EXPECT_EQ(canAddProbe(fileId), c.canAddProbe);
        EXPECT_EQ(probeListEditable(fileId), c.probesEditable);
        EXPECT_EQ(scanListEditable(fileId), c.scansEditable);
        EXPECT_EQ(canAddAnotherScan(fileId), c.canAddScan);
    }
}

TEST_F(ProductLimitsTest, theLimitsAgreeWithTheListsValidation)
{
    ASSERT_TRUE(profiles.write(QStringLiteral("L1"), "maxProbes=2\nmaxScanCount=2\n"));
    const QString fileId = openFile(QStringLiteral("L1"), 2, false, false);
    ParamLocker locker;
    ConfigRoot *config = openFileNodeOf(fileId)->configRoot();
    EXPECT_FALSE(canAddProbe(fileId));
    // The append itself goes through at the limit of 2; it is checkCount that then refuses the
    // third probe.
    config->probes()->append(QString());
    QString message = QStringLiteral("");
    EXPECT_FALSE(config->probes()->checkCount(false, &message)) << "a third probe is refused";
    config->probes()->remove(nullptr);
    // The file came with one scan, so this one makes two and reaches maxScanCount=2.
    config->scans()->append(BeamScan::typeName());
    EXPECT_FALSE(canAddAnotherScan(fileId)) << "two scans of two";
    EXPECT_EQ(config->scans()->maximumCount(), scanCountLimit(fileId));
}

TEST_F(ProductLimitsTest, aFileIdThatNamesNoOpenFileThrows)
{
    for (const QString &id : {QString(), QStringLiteral("nofile")}) {
        // The exception is caught by hand because its code is compared as well, which EXPECT_THROW
        // can't do. ADD_FAILURE doesn't return, so the second id is still tried when the first
        // fails.
        try {
            hardwareProfileLimit(id);
            ADD_FAILURE() << "no exception for " << qPrintable(id);
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::TreeAccess);
        }
        EXPECT_THROW(canAddAnotherScan(id), HException);
    }
}

} // namespace
