// The layouts of a folder offered for an open file: which files are read,
// which layouts fit which file, in which order, and what is logged.
#include "cataloguelayouts.h"

#include "layout/records/catalogentry.h"
#include "layout/records/filescansignature.h"
#include "layout/records/layoutfitsfile.h"
#include "layout/xml/layoutfilecatalog.h"

#include "param/enums/encodersetup.h"
#include "param/enums/scankind.h"
#include "param/enums/viewtype.h"

#include "common/loggederrors.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace catalogue_layouts;

namespace {

// Keeps the order of the list, so that a comparison with the result checks the sorting as well as
// the choice of layouts.
QStringList namesOf(const QList<LayoutContext> &layouts)
{
    QStringList names;
    for (const LayoutContext &layout : layouts)
        names << layout.layoutName;
    return names;
}

// Only a list of exactly one kind gives OneScan. An empty list therefore gives a valid signature
// of SeveralScans with a count of 0, which the "no scans" case relies on. The two-axis flag
// follows from the encoder setup; a test that needs a zero reference or acquisition data sets it
// on the result.
FileScanSignature fileOf(const QVector<int> &kinds, int encoderSetup = 0)
{
    FileScanSignature file;
    file.kind = kinds.size() == 1 ? FileScanSignature::OneScan : FileScanSignature::SeveralScans;
    file.valid = true;
    file.scanCount = kinds.size();
    file.scanKinds = kinds;
    file.encoderSetup = encoderSetup;
    file.twoAxis = encoderSetup == TwoAxisEncoderSetup;
    return file;
}

// The catalogue holds the outcome of the last filtering, so the filter has to run before the
// matching layouts are read. The tests call this repeatedly on one catalogue, which also shows
// that a new file replaces the earlier choice.
QStringList offeredFor(LayoutFileCatalog &catalogue, const FileScanSignature &file)
{
    catalogue.filterForFile(file);
    return namesOf(catalogue.matchingLayouts());
}

// Writes the same folder of layouts afresh for each test; the temporary folder goes with the
// fixture.
class LayoutFileCatalogTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here also keeps the test body from running on a half-written folder.
        ASSERT_TRUE(folder.isValid());
        const QString top = folder.path();
        saveLayout(top, QStringLiteral("ascan.xml"), oneScanLayout(QStringLiteral("Ascan"), {AScanViewType}));
        // A lower-case name sorts after every capital.
        saveLayout(top, QStringLiteral("top.xml"), oneScanLayout(QStringLiteral("top"), {AScanViewType, TopViewType}));
        saveLayout(top, QStringLiteral("sub/Encoded.xml"),
                   oneScanLayout(QStringLiteral("Encoded"), {MetalPathViewType}));
        saveLayout(top, QStringLiteral("sub/uniform.xml"), oneScanLayout(QStringLiteral("Uniform"), {BeamTopViewType}));
        saveLayout(top, QStringLiteral("sub/thickness.xml"),
                   oneScanLayout(QStringLiteral("Bravo"), {BeamSectionViewType}));
        // Two levels below the top. Its A-scan view would fit the same files as "Ascan", so its
        // absence from the offers shows that the reading stops at the direct subfolders.
        saveLayout(top, QStringLiteral("sub/deep/hidden.xml"),
                   oneScanLayout(QStringLiteral("Hidden"), {AScanViewType}));
        saveLayout(top, QStringLiteral("tofd.xml"), oneScanLayout(QStringLiteral("Tofd"), {DepthScanViewType}));
        saveLayout(top, QStringLiteral("three.xml"), scansLayout(QStringLiteral("Three"), 3));
        saveLayout(top, QStringLiteral("four.xml"), scansLayout(QStringLiteral("Four"), 4));
        saveLayout(top, QStringLiteral("twelve.xml"), scansLayout(QStringLiteral("Twelve"), 12));
        // The content is a layout like the others, so the file's ending is what keeps it out.
        saveLayout(top, QStringLiteral("notes.txt"), oneScanLayout(QStringLiteral("Text"), {AScanViewType}));
        LayoutContext multi = viewLayout(QStringLiteral("Multi"), LayoutContext::MultiFile, {{AScanViewType, 0}});
        // A layout of several files that names a data file: reading it logs an error, yet it stays
        // among the entries.
        multi.files.first().filePath = QStringLiteral("/data/one.utdata");
        saveLayout(top, QStringLiteral("multi.xml"), multi);
        // The closing tag does not match, so this is no well-formed XML. The file object closes at
        // the end of this method, which puts the text on disk before a test reads the folder.
        QFile bad(QDir(top).filePath(QStringLiteral("broken.xml")));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("<layout><unclosed></layout>");
    }

    QTemporaryDir folder;
};

TEST_F(LayoutFileCatalogTest, offersTheLayoutsThatFitTheFileSortedByName)
{
    // The constructor already reads the folder, so the errors of the two bad layouts are there
    // before anything is filtered.
    LayoutFileCatalog catalogue(folder.path());
    EXPECT_TRUE(tookLoggedErrorsOf({QStringLiteral("broken.xml"), QStringLiteral("multi.xml")}));
    FileScanSignature zeroReference = fileOf({PlainScanKind});
    zeroReference.zeroReference = true;
    // Two-axis encoders alone bring in "Encoded"; with acquisition data as well, "Uniform" is
    // offered too.
    FileScanSignature acquired = fileOf({PlainScanKind}, TwoAxisEncoderSetup);
    acquired.acquisitionData = true;
    struct Case
    {
        const char *what;
        FileScanSignature file;
        QStringList offered;
    };
    // One-scan files get none of the layouts for several scans, and the other way round. Among the
    // latter the number of scans has to agree: three scans are offered "Three" but neither "Four"
    // nor "Twelve", although the three scans are of different kinds.
    const Case cases[] = {
        {"one plain scan", fileOf({PlainScanKind}), {"Ascan", "top"}},
        {"one TOFD scan", fileOf({TofdScanKind}), {"Ascan", "Tofd", "top"}},
        {"one FMC scan", fileOf({FmcScanKind}), {"Ascan", "top"}},
        {"two-axis encoders", fileOf({BeamScanKind}, TwoAxisEncoderSetup), {"Ascan", "Encoded", "top"}},
        {"two-axis encoders and data", acquired, {"Ascan", "Encoded", "Uniform", "top"}},
        {"a zero reference", zeroReference, {"Ascan", "Bravo", "top"}},
        {"three scans", fileOf({PlainScanKind, TofdScanKind, BeamScanKind}), {"Three"}},
        {"twelve scans", fileOf(QVector<int>(12, BeamScanKind)), {"Twelve"}},
        {"no scans", fileOf({}), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(offeredFor(catalogue, c.file), c.offered);
    }
    // Thirteen files are written; the hidden one, the text file and the broken one drop out, which
    // leaves 10.
    EXPECT_EQ(catalogue.entries().size(), 10) << "the multi-file layout stays, never offered";
    // A default signature describes no usable file: the list comes back empty and the log says so.
    EXPECT_EQ(offeredFor(catalogue, FileScanSignature()), QStringList());
    EXPECT_TRUE(tookLoggedError(QStringLiteral("No layout is offered")));
}

TEST_F(LayoutFileCatalogTest, aViewOfAScanBeyondTheLayoutsCountIsLoggedAndNotMatched)
{
    // Built in memory and not read from a folder, so the path that the log should name and the
    // scan count are set by hand below.
    CatalogEntry entry{FileScanSignature(), scansLayout(QStringLiteral("Two"), 2)};
    entry.context.path = QStringLiteral("/db/layouts/two.xml");
    LayoutDocItem tofd = entry.context.sheets.front().front().items.front();
    tofd.subtype = DepthScanViewType;
    // With a scan count of 2 the scan ids run from 0 to 1. Id 5 has no place in the signature's
    // list of kinds, so the view must leave both entries plain.
    tofd.scanId = 5;
    entry.context.sheets.front().front().items.push_back(tofd);
    entry.context.files.first().scanCount = 2;
    buildLayoutSignature(entry);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("/db/layouts/two.xml")));
    EXPECT_EQ(entry.signature.scanKinds, QVector<int>({PlainScanKind, PlainScanKind}));

    // Rebuilding the same entry has to replace the signature made above. Without a file entry
    // there is no scan count to go by, so the layout becomes unusable and fits not even a file of
    // two plain scans.
    entry.context.files.clear();
    buildLayoutSignature(entry);
    EXPECT_TRUE(tookLoggedError(QStringLiteral("/db/layouts/two.xml")));
    EXPECT_EQ(entry.signature.kind, FileScanSignature::Unusable);
    EXPECT_FALSE(layoutFitsFile(entry, fileOf({PlainScanKind, PlainScanKind})));
}

TEST(LayoutContextFitsFileTest, onlyASingleViewContextIsMatched)
{
    const FileScanSignature plain = fileOf({PlainScanKind});
    LayoutContext single = oneScanLayout(QStringLiteral("Single"), {AScanViewType});
    single.files.first().scanCount = 1;
    EXPECT_TRUE(layoutContextFitsFile(single, plain));
    LayoutContext twoSheets = single;
    // A copy of the sheet that fits by itself, put in the same group: the second sheet alone is
    // enough for a refusal.
    twoSheets.sheets.front().push_back(twoSheets.sheets.front().front());
    EXPECT_FALSE(layoutContextFitsFile(twoSheets, plain));
    LayoutContext tofd = oneScanLayout(QStringLiteral("Tofd"), {DepthScanViewType});
    tofd.files.first().scanCount = 1;
    // The same depth view is refused for a plain scan and accepted for a TOFD scan, so the view's
    // type decides and not the number of scans.
    EXPECT_FALSE(layoutContextFitsFile(tofd, plain));
    EXPECT_TRUE(layoutContextFitsFile(tofd, fileOf({TofdScanKind})));
}

TEST(LayoutFileCatalogFolderTest, readsTheFolderAndItsSubfoldersOnlyAndEmptyFoldersSayNothing)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QDir(empty.path()).mkpath(QStringLiteral("sub"));
    // No path, a path that does not exist, and a folder whose one subfolder is empty all give no
    // entries and no log line.
    for (const QString &path : QStringList{QString(), empty.path() + QStringLiteral("/missing"), empty.path()}) {
        SCOPED_TRACE(qPrintable(path));
        LayoutFileCatalog catalogue(path);
        EXPECT_TRUE(catalogue.entries().isEmpty());
        EXPECT_TRUE(takeLoggedErrors().isEmpty());
    }
    // The resource folder lists no "." entry of its own.
    LayoutFileCatalog resources(QStringLiteral(":/catalogue"));
    QStringList read;
    for (const CatalogEntry &entry : resources.entries())
        read << entry.context.layoutName;
    // "Top" comes before "Inner", so the entries are not sorted by name as the matching layouts
    // are.
    EXPECT_EQ(read, QStringList({"Top", "Inner"}));
}

} // namespace
