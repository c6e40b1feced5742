// Adding probes and scans, new or copied, through the real choice dialog
// driven with keys, and deleting them after a question. A full list, a file
// with recorded data, a product at its limit and a transaction the
// validation rejects each refuse the addition with a warning and give no
// key; the last element is never deleted.
#include "gui/editors/probescanediting.h"

#include "config/configflags.h"
#include "config/probe/probeidentityleaves.h"
#include "config/productidleaf.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanconfig.h"
#include "config/scan/scanlist.h"
#include "config/scan/scanusertypeparam.h"
#include "config/scantypes/scantypes.h"

#include "param/core/paramsys.h"
#include "param/enums/probeusertype.h"
#include "param/enums/scanusertype.h"
#include "param/units/namedvaluelist.h"
#include "param/units/valuetext.h"
#include "param/values/enumtypedleaf.h"

#include "common/loggederrors.h"

#include "choicedialoganswer.h"
#include "probewedgefilesfixture.h"

#include <QCoreApplication>
#include <QDomElement>
#include <QMessageBox>

#include <algorithm>

namespace {

using hmi::gui::addProbe;
using hmi::gui::addScan;
using hmi::gui::deleteProbe;
using hmi::gui::deleteScan;
using hmi::param::ParamLocker;

class ProbeScanEditingTest : public TwoOpenFilesTest
{
protected:
    static int probeCount(FileNode *file)
    {
        ParamLocker locker;
        return file->configRoot()->probes()->count();
    }

    static int scanCount(FileNode *file)
    {
        ParamLocker locker;
        return file->configRoot()->scans()->count();
    }

    static QString probeLabel(FileNode *file, int index)
    {
        ParamLocker locker;
        return probeOf(file, index)->computedLabel();
    }

    static KindTaggedNode *scanOf(FileNode *file, int index)
    {
        ParamLocker locker;
        return file->configRoot()->scans()->childListOf().at(index);
    }

    // The probe's form in a file, without what names or plugs it.
    static QString probeForm(ProbeConfig *probe)
    {
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot(probe);
        QDomElement element = snapshot.documentElement();
        element.setTagName(QStringLiteral("probe"));
        element.removeChild(element.firstChildElement(QStringLiteral("connector")));
        return snapshot.toString(-1);
    }

    static QString scanForm(KindTaggedNode *scan)
    {
        ParamLocker locker;
        hmi::param::XmlSnapshot snapshot(scan);
        snapshot.documentElement().setTagName(QStringLiteral("scan"));
        return snapshot.toString(-1);
    }

    QString newScanLabel(int userType) const
    {
        ParamLocker locker;
        for (const auto &pair : scanOf(first, 0)->scanParameters()->userType()->allowedValues(false)) {
            if (hmi::param::enumtypedleaf::indexOf(pair.second, qMetaTypeId<ElevenWayChoice>()) == userType)
                return QStringLiteral("New scan: ")
                    + QCoreApplication::translate(hmi::param::kValueTextContext, pair.first.toUtf8().constData());
        }
        return QString();
    }

    // Gives the file a product of its own, whose profile holds the lines.
    void useProduct(FileNode *file, const QString &id, const QByteArray &lines)
    {
        ASSERT_TRUE(profiles.write(id, lines));
        ParamLocker locker;
        file->configRoot()->productId()->setValue(id);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }

    void expectWarning(const char *what)
    {
        ASSERT_FALSE(driver->seen().isEmpty()) << what;
        EXPECT_EQ(driver->seen().last().icon, int(QMessageBox::Warning)) << what;
    }
};

TEST_F(ProbeScanEditingTest, theProbeChoiceListsNewTypesAndCopiesSortedAndCancellingAddsNothing)
{
    ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
    EXPECT_TRUE(addProbe(nullptr, idOf(first)).isEmpty());
    ASSERT_EQ(answer.shown(), 1);
    QStringList sorted = answer.entries();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(answer.entries(), sorted);
    EXPECT_TRUE(answer.entries().contains(QStringLiteral("Copy of ") + probeLabel(first, 0)));
    EXPECT_TRUE(answer.entries().contains(QStringLiteral("Copy of ") + probeLabel(first, 1)));
    EXPECT_TRUE(answer.entries().contains(QStringLiteral("New probe: ") + UserTypeLeaf::label(ConventionalUserType)));
    EXPECT_FALSE(
        answer.entries().contains(QStringLiteral("New probe: ") + UserTypeLeaf::label(TwoRowPhasedArrayUserType)))
        << "never offered as a user type";
    EXPECT_EQ(answer.width(), 600);
    EXPECT_EQ(probeCount(first), 2);
    EXPECT_TRUE(driver->seen().isEmpty());
}

TEST_F(ProbeScanEditingTest, aNewProbeHasTheChosenTypeAndACopyEqualsItsSource)
{
    {
        ParamLocker locker;
        qobject_cast<hmi::param::Leaf *>(probeOf(first, 1)->child(QStringLiteral("serial")))
            ->setVariant(QStringLiteral("S-42"));
        probeOf(first, 1)->userTypeMember()->setValue(ConventionalUserType);
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }
    QString key;
    {
        ChoiceDialogAnswer answer(ChoiceDialogAnswer::picking(QStringLiteral("Copy of ") + probeLabel(first, 1)));
        key = addProbe(nullptr, idOf(first));
    }
    ASSERT_FALSE(key.isEmpty());
    ASSERT_EQ(probeCount(first), 3);
    EXPECT_EQ(keyOf(first, 2), key);
    EXPECT_EQ(probeForm(probeOf(first, 2)), probeForm(probeOf(first, 1)));
    {
        ParamLocker locker;
        EXPECT_EQ(int(probeOf(first, 2)->userTypeMember()->value()), ConventionalUserType);
    }
    {
        ChoiceDialogAnswer answer(
            ChoiceDialogAnswer::picking(QStringLiteral("New probe: ") + UserTypeLeaf::label(DualElementUserType)));
        key = addProbe(nullptr, idOf(second));
    }
    ASSERT_EQ(probeCount(second), 2);
    EXPECT_EQ(keyOf(second, 1), key);
    ParamLocker locker;
    EXPECT_EQ(int(probeOf(second, 1)->userTypeMember()->value()), DualElementUserType);
    EXPECT_TRUE(driver->seen().isEmpty());
}

TEST_F(ProbeScanEditingTest, aFileWithATfmScanIsOfferedNeitherTheTfmTypeNorItsTfmScan)
{
    // Room for a scan beside the TFM scan.
    useProduct(first, QStringLiteral("T3"), "maxScansWithTfm=3\n");
    const QString tfmType = newScanLabel(TfmScanUserType);
    ASSERT_FALSE(tfmType.isEmpty());
    {
        ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
        EXPECT_TRUE(addScan(nullptr, idOf(first)).isEmpty());
        EXPECT_TRUE(answer.entries().contains(tfmType)) << "offered without a TFM scan";
    }
    {
        ParamLocker locker;
        first->configRoot()->scans()->append(TfmScan::typeName());
        ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
    }
    QString tfmScan;
    {
        ParamLocker locker;
        tfmScan = QStringLiteral("Copy of ") + scanOf(first, 1)->displayText();
    }
    ChoiceDialogAnswer answer(ChoiceDialogAnswer::cancelling());
    EXPECT_TRUE(addScan(nullptr, idOf(first)).isEmpty());
    ASSERT_EQ(answer.shown(), 1);
    EXPECT_FALSE(answer.entries().contains(tfmType));
    EXPECT_FALSE(answer.entries().contains(tfmScan));
    QStringList sorted = answer.entries();
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(answer.entries(), sorted);
    EXPECT_EQ(scanCount(first), 2);
}

TEST_F(ProbeScanEditingTest, aNewScanHasTheChosenTypeAndACopyEqualsItsSource)
{
    QString key;
    {
        ChoiceDialogAnswer answer(ChoiceDialogAnswer::picking(newScanLabel(SecondaryTfmScanUserType)));
        key = addScan(nullptr, idOf(second));
    }
    ASSERT_EQ(scanCount(second), 2);
    {
        ParamLocker locker;
        EXPECT_EQ(scanOf(second, 1)->objectName(), key);
        EXPECT_EQ(int(scanOf(second, 1)->scanParameters()->userType()->value()), SecondaryTfmScanUserType);
    }
    QString copyLabel;
    {
        ParamLocker locker;
        copyLabel = QStringLiteral("Copy of ") + scanOf(second, 1)->displayText();
    }
    {
        ChoiceDialogAnswer answer(ChoiceDialogAnswer::picking(copyLabel));
        key = addScan(nullptr, idOf(second));
    }
    ASSERT_EQ(scanCount(second), 3);
    EXPECT_EQ(scanForm(scanOf(second, 2)), scanForm(scanOf(second, 1)));
    ParamLocker locker;
    EXPECT_EQ(scanOf(second, 2)->objectName(), key);
    EXPECT_EQ(int(scanOf(second, 2)->scanParameters()->userType()->value()), SecondaryTfmScanUserType);
}

TEST_F(ProbeScanEditingTest, theLastElementStaysAndNoKeepsBoth)
{
    // The second file holds one probe and one scan.
    EXPECT_FALSE(deleteProbe(nullptr, idOf(second), keyOf(second, 0)));
    expectWarning("the last probe");
    EXPECT_FALSE(deleteScan(nullptr, idOf(second), scanOf(second, 0)->objectName()));
    expectWarning("the last scan");
    EXPECT_EQ(probeCount(second), 1);
    EXPECT_EQ(scanCount(second), 1);

    driver->setHandler(BoxDriver::clicking(QMessageBox::No));
    EXPECT_FALSE(deleteProbe(nullptr, idOf(first), keyOf(first, 1)));
    EXPECT_EQ(driver->seen().last().defaultButton, int(QMessageBox::No));
    EXPECT_TRUE(driver->seen().last().text.contains(probeLabel(first, 1)));
    EXPECT_EQ(probeCount(first), 2);

    driver->setHandler(BoxDriver::clicking(QMessageBox::Yes));
    const QString kept = keyOf(first, 0);
    EXPECT_TRUE(deleteProbe(nullptr, idOf(first), keyOf(first, 1)));
    ASSERT_EQ(probeCount(first), 1);
    EXPECT_EQ(keyOf(first, 0), kept);
    EXPECT_FALSE(deleteProbe(nullptr, idOf(first), QStringLiteral("noSuchProbe")));
    EXPECT_TRUE(tookLoggedError(QStringLiteral("deleteProbe")));
}

TEST_F(ProbeScanEditingTest, anAdditionTheFileCannotTakeIsRefusedWithAWarningAndNoKey)
{
    struct Case
    {
        const char *what;
        bool scan;
        QByteArray profile;
        int probes;
        bool data;
        bool dialog;
        QString picked;
    };
    const QString newPhasedArray = QStringLiteral("New probe: ") + UserTypeLeaf::label(PhasedArrayUserType);
    const Case cases[] = {
        {"a full probe list", false, "maxProbes=20\nmaxPhasedArrayProbes=20\nmaxConventionalProbes=20\n", 12, false,
         false, QString()},
        {"the product's probe limit reached", false, "maxProbes=2\n", 2, false, false, QString()},
        {"recorded data", false, "", 1, true, false, QString()},
        {"a probe the validation refuses", false, "maxPhasedArrayProbes=1\n", 1, false, true, newPhasedArray},
        {"the product's scan limit reached", true, "maxScanCount=1\n", 1, false, false, QString()},
        {"recorded data, scans", true, "", 1, true, false, QString()},
        {"a scan the validation refuses", true, "maxArrayScanCount=1\n", 1, false, true,
         newScanLabel(BeamScanUserType)},
    };
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        useProduct(second, QStringLiteral("R%1").arg(++number), c.profile);
        {
            ParamLocker locker;
            ConfigRoot *config = second->configRoot();
            while (config->probes()->count() > 1)
                config->probes()->remove(nullptr);
            while (config->probes()->count() < c.probes)
                config->probes()->append(QString());
            while (config->scans()->count() > 1)
                config->scans()->remove(nullptr);
            config->acquisitionDataFlag()->setValue(c.data);
            ASSERT_TRUE(hmi::param::ParamSys::commitOrRejectPending());
        }
        const QString before = stampedXml(second);
        const QString beforeValues = valuesXml(second);
        const int boxes = driver->seen().size();
        ChoiceDialogAnswer answer(c.dialog ? ChoiceDialogAnswer::picking(c.picked) : ChoiceDialogAnswer::cancelling());
        EXPECT_TRUE((c.scan ? addScan(nullptr, idOf(second)) : addProbe(nullptr, idOf(second))).isEmpty());
        EXPECT_EQ(answer.shown(), c.dialog ? 1 : 0);
        ASSERT_EQ(driver->seen().size(), boxes + 1);
        expectWarning(c.what);
        if (c.dialog) {
            EXPECT_FALSE(driver->seen().last().details.isEmpty()) << "the validation's reason";
        }
        EXPECT_EQ(valuesXml(second), beforeValues);
        // Refused before the element was made, even the stamps stay; a
        // rejection gives some nodes new stamps to compute again from.
        if (!c.dialog) {
            EXPECT_EQ(stampedXml(second), before);
        }
    }
}

} // namespace
