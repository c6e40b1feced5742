// The program's standard layouts: each reads, and each is offered exactly to
// the lists of the files it suits, enabled exactly when the program can make
// all its views for the file.
#include "app/panels/configtreeitem.h"

#include "layout/records/filescansignature.h"
#include "layout/records/stlayoutcontext.h"
#include "layout/viewframe/layoutviewsmissing.h"
#include "layout/xml/layoutfilecatalog.h"

#include "param/enums/encodersetup.h"
#include "param/enums/scankind.h"

#include "../startup/startedservicesfixture.h"

#include <QDir>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// A scan's own list: one scan, with data, as the views tree describes it.
FileScanSignature scanList(int scanKind, int encoderSetup = 0)
{
    FileScanSignature scan;
    scan.kind = FileScanSignature::OneScan;
    scan.valid = true;
    scan.twoAxis = true;
    scan.scanCount = 1;
    scan.acquisitionData = true;
    scan.encoderSetup = encoderSetup;
    scan.scanKinds = {scanKind};
    return scan;
}

// The same, with its first beam leaving from the scan's zero: the B-scans
// need it.
FileScanSignature zeroReferencedScanList(int scanKind)
{
    FileScanSignature scan = scanList(scanKind);
    scan.zeroReference = true;
    return scan;
}

// The list of a file of several scans.
FileScanSignature multiScanList(const QVector<int> &kinds, int encoderSetup = 0)
{
    FileScanSignature file = scanList(kinds.front(), encoderSetup);
    file.kind = FileScanSignature::SeveralScans;
    file.twoAxis = encoderSetup == TwoAxisEncoderSetup;
    file.scanCount = kinds.size();
    file.scanKinds = kinds;
    return file;
}

// "name" for an entry offered enabled, "(name)" for one offered disabled.
QStringList offers(const FileScanSignature &list, int encoderSetup)
{
    LayoutFileCatalog catalogue(ConfigTreeItem::standardLayoutsFolder());
    catalogue.filterForFile(list);
    StLayoutContext request;
    request.configOnly = false;
    request.encoderSetup = encoderSetup;
    QStringList names;
    for (const LayoutContext &layout : catalogue.matchingLayouts()) {
        const bool enabled = layoutViewsMissing(layout, request).isEmpty();
        names << (enabled ? layout.layoutName : QStringLiteral("(%1)").arg(layout.layoutName));
    }
    return names;
}

struct OfferCase
{
    const char *list;
    FileScanSignature signature;
    int encoderSetup;
    QStringList names;
};

} // namespace

class StandardLayoutsTest : public StartedServicesFixture
{
};

TEST_F(StandardLayoutsTest, everyStandardLayoutReadsWithItsNameAndDescription)
{
    LayoutFileCatalog catalogue(ConfigTreeItem::standardLayoutsFolder());
    const QStringList files = QDir(ConfigTreeItem::standardLayoutsFolder()).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 7);
    ASSERT_EQ(catalogue.entries().size(), files.size());
    for (const CatalogEntry &entry : catalogue.entries()) {
        EXPECT_FALSE(entry.context.layoutName.isEmpty()) << qPrintable(entry.context.path);
        EXPECT_FALSE(entry.context.layoutDescription.isEmpty()) << qPrintable(entry.context.path);
        EXPECT_NE(entry.signature.kind, FileScanSignature::Unusable) << qPrintable(entry.context.path);
    }
}

TEST_F(StandardLayoutsTest, eachLayoutIsOfferedToTheListsItSuitsInNameOrder)
{
    const QString abc = QStringLiteral("A-, B- and C-scan");
    const QString ac = QStringLiteral("A-scan and C-scan");
    // Offered as every other: the sectorial view is built.
    const QString sectorial = QStringLiteral("Sectorial and A-scan");
    const QString tofd = QStringLiteral("TOFD");
    const QString topEnd = QStringLiteral("Top and end views");
    const OfferCase cases[] = {
        {"a beam scan", scanList(BeamScanKind), 0, {ac, sectorial, topEnd}},
        {"a beam scan from its zero", zeroReferencedScanList(BeamScanKind), 0, {abc, ac, sectorial, topEnd}},
        {"a plain scan", scanList(PlainScanKind), 0, {ac, sectorial, topEnd}},
        {"a TOFD scan", scanList(TofdScanKind), 0, {ac, sectorial, tofd, topEnd}},
        {"a full-matrix capture, which has no C-scan", scanList(FmcScanKind), 0, {sectorial, topEnd}},
        {"a scan encoded on two axes",
         scanList(BeamScanKind, TwoAxisEncoderSetup),
         TwoAxisEncoderSetup,
         {ac, QStringLiteral("Merged views"), sectorial, topEnd}},
        {"two scans", multiScanList({BeamScanKind, PlainScanKind}), 0, {QStringLiteral("Two scans")}},
        {"two scans encoded on two axes",
         multiScanList({BeamScanKind, BeamScanKind}, TwoAxisEncoderSetup),
         TwoAxisEncoderSetup,
         {QStringLiteral("Two scans")}},
        {"three scans", multiScanList({BeamScanKind, BeamScanKind, TofdScanKind}), 0, {}},
    };
    for (const OfferCase &row : cases) {
        SCOPED_TRACE(row.list);
        EXPECT_EQ(offers(row.signature, row.encoderSetup), row.names);
    }
}
