// The scan list makes every registered scan type by its type name, and by
// the older names that documents may carry; each yields its scan kind, reads
// back as the same type, and an unknown type name is refused by name.

#include "config/registeredtypes.h"
#include "config/scan/probeparamref.h"
#include "config/scan/scankindparam.h"
#include "config/scanlist.h"
#include "config/scantypes.h"

#include "param/core/paramlocker.h"
#include "param/core/standardnames.h"
#include "param/core/xmlmode.h"
#include "param/core/xmlsnapshot.h"

#include "support/hexception.h"

#include "common/paramtreefixture.h"
#include "common/testfilenode.h"

#include "../scanfixture.h"

#include <QDomElement>

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

struct RegisteredScanType
{
    QString typeName;
    QString madeAs;
    int kind;
};

QList<RegisteredScanType> registeredScanTypes()
{
    return {{BeamScan::typeName(), BeamScan::typeName(), 0},
            {QLatin1String(kBeamScanKey), BeamScan::typeName(), 0},
            {SecondaryTfmScan::typeName(), SecondaryTfmScan::typeName(), 1},
            {SettingsGroupBeta::typeName(), SettingsGroupBeta::typeName(), 2},
            {SettingsGroupAlpha::typeName(), SettingsGroupAlpha::typeName(), 3},
            {TfmScan::typeName(), TfmScan::typeName(), 4},
            {QLatin1String(kTfmScanKey), TfmScan::typeName(), 4},
            {FmcScan::typeName(), FmcScan::typeName(), 5},
            {ScanTypeOmega::typeName(), ScanTypeOmega::typeName(), 6}};
}

class RegisteredScanTypesTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        ParamLocker locker;
        file = new TestFileNode(root(), QStringLiteral("file"));
        scans = new ScanList(file, QStringLiteral("scans"));
    }

    TestFileNode *file = nullptr;
    ScanList *scans = nullptr;
};

TEST_F(RegisteredScanTypesTest, everyTypeNameMakesItsTypeWhichYieldsItsScanKind)
{
    for (const RegisteredScanType &type : registeredScanTypes()) {
        SCOPED_TRACE(type.typeName.toStdString());
        ParamLocker locker;
        Param *made = scans->append(type.typeName);
        auto *scan = dynamic_cast<KindTaggedNode *>(made);
        ASSERT_NE(scan, nullptr);
        EXPECT_EQ(scan->elementTypeName(), type.madeAs) << "written back under its own name";
        EXPECT_EQ(scan->scanKind(), type.kind);
        EXPECT_EQ(static_cast<int>(scan->scanParameters()->scanKind()->value()), type.kind);
    }
}

TEST_F(RegisteredScanTypesTest, aListOfScansReadsBackAsTheSameTypesInTheSameOrder)
{
    ParamLocker locker;
    for (const RegisteredScanType &type : registeredScanTypes())
        scans->append(type.typeName);
    const XmlSnapshot written(scans, hmi::param::XmlIdentity);
    ScanList copy(file, QStringLiteral("copy"));
    written.restoreInto(&copy);
    const QList<Param *> original = scans->children();
    const QList<Param *> read = copy.children();
    ASSERT_EQ(read.size(), registeredScanTypes().size());
    ASSERT_EQ(read.size(), original.size());
    for (int i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read.at(i)->objectName(), original.at(i)->objectName());
        EXPECT_EQ(read.at(i)->elementTypeName(), original.at(i)->elementTypeName());
        EXPECT_EQ(dynamic_cast<KindTaggedNode *>(read.at(i))->scanKind(),
                  dynamic_cast<KindTaggedNode *>(original.at(i))->scanKind());
    }
    copy.setObjectName(QStringLiteral("scans"));
    EXPECT_EQ(XmlSnapshot(&copy, hmi::param::XmlIdentity).toString(), written.toString());
}

TEST_F(RegisteredScanTypesTest, anElementWrittenUnderAnOlderNameReadsAsTheCurrentType)
{
    struct Case
    {
        QString madeAs;
        const char *olderName;
    };
    const Case cases[] = {{TfmScan::typeName(), kTfmScanKey}, {BeamScan::typeName(), kBeamScanKey}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.olderName);
        XmlSnapshot written;
        {
            ParamLocker locker;
            ScanList original(file, QStringLiteral("older"));
            original.append(c.madeAs);
            written = XmlSnapshot(&original, hmi::param::XmlIdentity);
        }
        QDomElement element = written.documentElement().firstChildElement();
        ASSERT_EQ(element.attribute(hmi::param::StandardNames::classAttribute()), c.madeAs);
        element.setAttribute(hmi::param::StandardNames::classAttribute(), QLatin1String(c.olderName));
        ParamLocker locker;
        ScanList copy(file, QStringLiteral("older"));
        written.restoreInto(&copy);
        ASSERT_EQ(copy.children().size(), 1);
        EXPECT_EQ(copy.children().first()->elementTypeName(), c.madeAs);
    }
}

TEST_F(RegisteredScanTypesTest, anUnknownTypeNameInADocumentIsRefusedByName)
{
    XmlSnapshot written;
    {
        ParamLocker locker;
        scans->append(TfmScan::typeName());
        written = XmlSnapshot(scans, hmi::param::XmlIdentity);
    }
    written.documentElement().firstChildElement().setAttribute(hmi::param::StandardNames::classAttribute(),
                                                               QStringLiteral("NoSuchScan"));
    ParamLocker locker;
    ScanList copy(file, QStringLiteral("scans"));
    try {
        written.restoreInto(&copy);
        ADD_FAILURE() << "an unknown scan type was read";
    } catch (const HException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("NoSuchScan"))) << e.message().toStdString();
    }
    EXPECT_TRUE(copy.children().isEmpty()) << "nothing is made of it";
}

class ScanTypeValidityTest : public ScanFixture
{
};

TEST_F(ScanTypeValidityTest, tfmAndFmcScansWhoseProbesDifferAreInvalidWithoutAMessage)
{
    for (const QString &typeName : {TfmScan::typeName(), FmcScan::typeName()}) {
        SCOPED_TRACE(typeName.toStdString());
        ParamLocker locker;
        auto *scan = dynamic_cast<ScanKindNode *>(scans->append(typeName));
        ASSERT_NE(scan, nullptr);
        QString message = QStringLiteral("untouched");
        EXPECT_EQ(scan->isValid(&message), scan->ScanKindNode::isValid(&message)) << "one probe: the base rule";
        scan->scanParameters()->separateRxProbe()->setValue(true);
        scan->scanParameters()->probeNameRx()->setValue(QStringLiteral("B"));
        ASSERT_FALSE(scan->scanParameters()->probeRefsDesignateSameProbe());
        message = QStringLiteral("untouched");
        EXPECT_FALSE(scan->isValid(&message));
        EXPECT_EQ(message, QStringLiteral("untouched"));
    }
}

} // namespace
