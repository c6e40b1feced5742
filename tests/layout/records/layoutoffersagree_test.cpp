// What the layout catalogue offers for a file is what loads onto it: the
// catalogue's matching and the renumbering of a loaded layout's scans agree
// for files of one scan of every kind and for a file of two scans.
#include "layout/records/computedscankind.h"
#include "layout/records/filescansignature.h"
#include "layout/records/layoutfitsfile.h"
#include "layout/xml/layoutfilecatalog.h"

#include "config/scantypes/scantypes.h"
#include "param/enums/encodersetup.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "../../config/scanfixture.h"
#include "../xml/cataloguelayouts.h"

#include <QTemporaryDir>

using namespace catalogue_layouts;

namespace {

class LayoutOffersAgreeTest : public ScanFixture
{
protected:
    // A list of scans of the types, in order.
    ScanList *fileOf(const QString &name, const QStringList &scanTypes)
    {
        hmi::param::ParamLocker locker;
        auto *list = new ScanList(root(), name);
        for (const QString &type : scanTypes)
            list->createElement(type + QStringLiteral("Scan"), type);
        return list;
    }

    // A file that every view's encoder, data and reference needs are met by,
    // so that only the scans decide.
    static FileScanSignature signatureOf(const ScanList &list)
    {
        hmi::param::ParamLocker locker;
        FileScanSignature file;
        file.valid = true;
        file.twoAxis = true;
        file.encoderSetup = TwoAxisEncoderSetup;
        file.acquisitionData = true;
        file.zeroReference = true;
        for (KindTaggedNode *scan : list.childListOf())
            file.scanKinds << computedScanKind(*scan);
        file.scanCount = file.scanKinds.size();
        file.kind = file.scanCount == 1 ? FileScanSignature::OneScan : FileScanSignature::SeveralScans;
        return file;
    }
};

TEST_F(LayoutOffersAgreeTest, everyOfferedLayoutLoadsAndNoOtherDoes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    saveLayout(folder.path(), QStringLiteral("general.xml"),
               oneScanLayout(QStringLiteral("General"), {AScanViewType, TopViewType}));
    saveLayout(folder.path(), QStringLiteral("tofd.xml"), oneScanLayout(QStringLiteral("Tofd"), {DepthScanViewType}));
    saveLayout(folder.path(), QStringLiteral("laws.xml"),
               oneScanLayout(QStringLiteral("Laws"), {FocalLawGraphViewType}));
    saveLayout(
        folder.path(), QStringLiteral("pair.xml"),
        viewLayout(QStringLiteral("Pair"), LayoutContext::SingleFile, {{AScanViewType, 0}, {DepthScanViewType, 1}}));
    saveLayout(folder.path(), QStringLiteral("two.xml"), scansLayout(QStringLiteral("Two"), 2));
    LayoutFileCatalog catalogue(folder.path());
    ASSERT_EQ(catalogue.entries().size(), 5);
    // Held throughout, as the matching test holds it: a list of a beam and a
    // TOFD scan outside a configuration keeps no scans once it is given up.
    hmi::param::ParamLocker locker;

    struct Case
    {
        const char *what;
        ScanList *file;
        QStringList offered;
    };
    const Case cases[] = {
        {"beam scan", fileOf(QStringLiteral("beamConfig"), {BeamScan::typeName()}), {"General", "Laws"}},
        {"secondary TFM scan",
         fileOf(QStringLiteral("secondaryConfig"), {SecondaryTfmScan::typeName()}),
         {"General", "Laws"}},
        {"plain scan", fileOf(QStringLiteral("plainConfig"), {SettingsGroupBeta::typeName()}), {"General", "Laws"}},
        {"TOFD scan", fileOf(QStringLiteral("tofdConfig"), {SettingsGroupAlpha::typeName()}), {"General", "Tofd"}},
        {"TFM scan", fileOf(QStringLiteral("tfmConfig"), {TfmScan::typeName()}), {"General", "Laws"}},
        {"FMC scan", fileOf(QStringLiteral("fmcConfig"), {FmcScan::typeName()}), {"General"}},
        {"omega scan", fileOf(QStringLiteral("omegaConfig"), {ScanTypeOmega::typeName()}), {"General"}},
        {"beam and TOFD scans",
         fileOf(QStringLiteral("pairConfig"), QStringList() << BeamScan::typeName() << SettingsGroupAlpha::typeName()),
         {"Pair", "Two"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const FileScanSignature file = signatureOf(*c.file);
        catalogue.filterForFile(file);
        QStringList offered;
        for (const LayoutContext &layout : catalogue.matchingLayouts())
            offered << layout.layoutName;
        EXPECT_EQ(offered, c.offered);
        for (const CatalogEntry &entry : catalogue.entries()) {
            SCOPED_TRACE(qPrintable(entry.context.layoutName));
            LayoutContext copy = entry.context;
            EXPECT_EQ(copy.reorderScanIds(0, *c.file), layoutFitsFile(entry, file));
        }
    }
}

} // namespace
