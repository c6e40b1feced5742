// The rules of the inspection settings that follow the scans: the focal-law
// source with its law file and data, and reading law data from a file.
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/focallawfilenameparam.h"
#include "config/inspection/focallawsourceparam.h"
#include "config/inspection/lawdatafile.h"
#include "config/probe/probelist.h"
#include "config/registeredtypes.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"

#include "param/values/blobnode.h"

#include "inspectionprofilefixture.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace inspectiontests;
using InspectionRulesTest = InspectionProfileTest;

int choiceCount(FocalLawSourceParam *source)
{
    ParamLocker locker;
    return source->allowedValues(true).size();
}

TEST_F(InspectionRulesTest, customFocalLawsLastWhileAScanUsesFocalLaws)
{
    ConfigRoot *config = makeRoot(QStringLiteral("L1"));
    InspectionConfig *inspection = config->inspection();
    FocalLawSourceParam *source = inspection->focalLawsSource();
    FocalLawFilenameParam *filename = inspection->customFocalLawsFilename();
    EXPECT_EQ(choiceCount(source), 3) << "the sector scan uses focal laws";
    {
        ParamLocker locker;
        EXPECT_FALSE(filename->isEnabled());
        source->setValue(FocalLawSourceParam::kCustomLaws);
        EXPECT_TRUE(filename->isEnabled());
        filename->setValue(QStringLiteral("weld.law"));
        inspection->customFocalLawsData()->setData("laws");
        inspection->customFocalLawsDataSecond()->setData("more laws");
        // A conventional scan beside it changes nothing.
        config->probes()->append(ProbeVariantGamma::typeName());
        config->scans()->append(SettingsGroupBeta::typeName());
        EXPECT_EQ(source->value(), FocalLawSourceParam::kCustomLaws);
        EXPECT_EQ(filename->value(), QStringLiteral("weld.law"));
    }
    {
        ParamLocker locker;
        config->scans()->remove(config->scans()->childAt(0));
    }
    EXPECT_EQ(choiceCount(source), 1);
    ParamLocker locker;
    EXPECT_EQ(source->value(), FocalLawSourceParam::kComputedLaws);
    EXPECT_EQ(filename->value(), FocalLawFilenameParam::emptyFileText());
    EXPECT_TRUE(inspection->customFocalLawsData()->data().isEmpty());
    EXPECT_TRUE(inspection->customFocalLawsDataSecond()->data().isEmpty());
    EXPECT_FALSE(filename->isEnabled());
}

// The third source, laws imported into each scan, is a value the section
// keeps: it commits, and leaves the inspection's own law file behind.
TEST_F(InspectionRulesTest, lawsImportedIntoEachScanAreASourceOfTheirOwn)
{
    ConfigRoot *config = makeRoot(QStringLiteral("L3"));
    InspectionConfig *inspection = config->inspection();
    FocalLawSourceParam *source = inspection->focalLawsSource();
    FocalLawFilenameParam *filename = inspection->customFocalLawsFilename();
    {
        ParamLocker locker;
        source->setValue(FocalLawSourceParam::kCustomLaws);
        filename->setValue(QStringLiteral("weld.law"));
        inspection->customFocalLawsData()->setData("laws");
    }
    {
        ParamLocker locker;
        ASSERT_EQ(source->allowedValues(true).size(), 3);
        EXPECT_EQ(source->allowedValues(true).last().second.toUInt(), FocalLawSourceParam::kScanImportedLaws);
        source->setValue(FocalLawSourceParam::kScanImportedLaws);
    }
    ParamLocker locker;
    EXPECT_EQ(source->value(), FocalLawSourceParam::kScanImportedLaws) << "committed";
    EXPECT_EQ(filename->value(), FocalLawFilenameParam::emptyFileText());
    EXPECT_TRUE(inspection->customFocalLawsData()->data().isEmpty());
    EXPECT_FALSE(filename->isEnabled());
    QString message = QStringLiteral("");
    EXPECT_TRUE(source->isValid(&message)) << message.toStdString();
}

TEST_F(InspectionRulesTest, lawDataIsReadWholeFromItsFileOrNotAtAll)
{
    ConfigRoot *config = makeRoot(QStringLiteral("L2"));
    BlobNode *data = config->inspection()->customFocalLawsData();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString lawFile = folder.filePath(QStringLiteral("weld.law"));
    // Bytes with a zero among them; the literal's own terminator is not one.
    static const char lawBytes[] = "LAW\0\x01\x02 file";
    const QByteArray laws(lawBytes, int(sizeof lawBytes) - 1);
    {
        QFile file(lawFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(laws);
    }
    const QString tooLarge = folder.filePath(QStringLiteral("huge.law"));
    {
        QFile file(tooLarge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(kMostLawDataBytes + 1));
    }
    ParamLocker locker;
    EXPECT_TRUE(readNodeFromFile(data, lawFile));
    EXPECT_EQ(data->data(), laws);
    EXPECT_TRUE(readNodeFromFile(data, lawFile)) << "the same file read again";
    EXPECT_FALSE(readNodeFromFile(data, folder.filePath(QStringLiteral("missing.law"))));
    EXPECT_FALSE(readNodeFromFile(data, tooLarge));
    EXPECT_EQ(data->data(), laws);
}

} // namespace

namespace {

using namespace inspectiontests;
using MaxFrameRateTest = InspectionProfileTest;

QVector<double> offeredRatesOf(ConfigRoot *config)
{
    ParamLocker locker;
    return config->inspection()->maxFrameRate()->offeredRates();
}

double maxFrameRateOf(ConfigRoot *config)
{
    ParamLocker locker;
    return config->inspection()->maxFrameRate()->value();
}

// The rates come from the property map under the mode's prefix; a change of
// mode moves the rate to the first new rate not below it.
TEST_F(MaxFrameRateTest, theOfferedRatesFollowThePropertyMapAndTheMode)
{
    ASSERT_TRUE(m_profiles.write(QStringLiteral("R1"),
                                 "phasedArrayFrameRate1=20\nphasedArrayFrameRate2=30\n"
                                 "phasedArrayFrameRate3=40\nconventionalFrameRate1=5\n"
                                 "conventionalFrameRate2=8\nconventionalFrameRate3=12\n"));
    ConfigRoot *config = makeRoot(QStringLiteral("R1"));
    EXPECT_EQ(offeredRatesOf(config), (QVector<double>{20, 30, 40, hmi::param::AllowedRateLeaf::kTopRate}));
    EXPECT_EQ(maxFrameRateOf(config), 30.0);
    auto *file = static_cast<TestFileNode *>(m_file);
    {
        ParamLocker locker;
        const int modifications = file->modifications;
        EXPECT_TRUE(config->inspection()->maxFrameRate()->setValue(35.0));
        EXPECT_EQ(file->modifications, modifications + 1);
        EXPECT_FALSE(config->inspection()->maxFrameRate()->setValue(40.0));
        EXPECT_EQ(file->modifications, modifications + 1);
    }
    EXPECT_EQ(maxFrameRateOf(config), 40.0);
    {
        ParamLocker locker;
        config->probes()->append(ProbeVariantGamma::typeName());
        config->scans()->append(SettingsGroupBeta::typeName());
        config->scans()->remove(config->scans()->childAt(0));
        config->probes()->remove(config->probes()->childAt(0));
    }
    EXPECT_EQ(offeredRatesOf(config), (QVector<double>{5, 8, 12, hmi::param::AllowedRateLeaf::kTopRate}));
    EXPECT_EQ(maxFrameRateOf(config), hmi::param::AllowedRateLeaf::kTopRate);

    ConfigRoot *plain = makeRoot(QStringLiteral("R2"), QStringLiteral("plain"));
    EXPECT_EQ(offeredRatesOf(plain), (QVector<double>{10, 15, 25, hmi::param::AllowedRateLeaf::kTopRate}));
    EXPECT_EQ(maxFrameRateOf(plain), 15.0);
}

} // namespace
