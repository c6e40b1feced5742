/*
 * Checks, against the resources built into the program, that the icons and fonts the interface
 * relies on are there and load, and that the application gets its font, names and window icon.
 * Expectations come from two sides: lists written out here, and the files found by walking
 * ":/fonts/", so a face that is missing or added shows up as a difference. The font database,
 * application font, names and icon belong to the whole process, so the tests that change them
 * remove or restore what they set before they end.
 */
#include "app/startup/applicationfonts.h"
#include "app/startup/applicationidentity.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QRawFont>
#include <QSet>

namespace {

// Every icon that the actions, windows, sheets and docks name.
const char *const kIcons[] = {
    ":/icons/menus/add.png",
    ":/icons/menus/arrowdown.png",
    ":/icons/menus/arrowup.png",
    ":/icons/menus/backward.png",
    ":/icons/menus/cursors/addangular.png",
    ":/icons/menus/cursors/addangularbox.png",
    ":/icons/menus/cursors/addcartesian.png",
    ":/icons/menus/cursors/addcursor.png",
    ":/icons/menus/cursors/addframeextractor.png",
    ":/icons/menus/cursors/addfreehand.png",
    ":/icons/menus/cursors/addgate.png",
    ":/icons/menus/cursors/addhyperbolic.png",
    ":/icons/menus/cursors/addrectangularbox.png",
    ":/icons/menus/cursors/deletecursor.png",
    ":/icons/menus/cursors/link.png",
    ":/icons/menus/cursors/linkarrow.png",
    ":/icons/menus/cursors/unlink.png",
    ":/icons/menus/duplicate.png",
    ":/icons/menus/edit.png",
    ":/icons/menus/exit.png",
    ":/icons/menus/file/close.png",
    ":/icons/menus/file/new.png",
    ":/icons/menus/file/open.png",
    ":/icons/menus/file/openlawfile.png",
    ":/icons/menus/file/openrecent.png",
    ":/icons/menus/file/openreference.png",
    ":/icons/menus/file/reportcsv.png",
    ":/icons/menus/file/reportpdf.png",
    ":/icons/menus/file/reportpng.png",
    ":/icons/menus/file/save.png",
    ":/icons/menus/file/saveas.png",
    ":/icons/menus/forward.png",
    ":/icons/menus/help_manual.png",
    ":/icons/menus/layouts/addhorizonsplitter.png",
    ":/icons/menus/layouts/addverticalsplitter.png",
    ":/icons/menus/layouts/deletearea.png",
    ":/icons/menus/measurements/addannotations.png",
    ":/icons/menus/measurements/annotations.png",
    ":/icons/menus/measurements/annotationscolumn.png",
    ":/icons/menus/measurements/deleteannotations.png",
    ":/icons/menus/play.png",
    ":/icons/menus/preference.png",
    ":/icons/menus/prefs/toggleblackwhite.png",
    ":/icons/menus/prefs/toggleunits.png",
    ":/icons/menus/remove.png",
    ":/icons/menus/scans/A_scan.png",
    ":/icons/menus/scans/B_scan.png",
    ":/icons/menus/scans/D_scan.png",
    ":/icons/menus/scans/end.png",
    ":/icons/menus/scans/mergedtop.png",
    ":/icons/menus/scans/top.png",
    ":/icons/menus/stop.png",
    ":/icons/menus/views/bottomruler.png",
    ":/icons/menus/views/circularruler.png",
    ":/icons/menus/views/depthval.png",
    ":/icons/menus/views/dotsgrid.png",
    ":/icons/menus/views/fixedaspectratio.png",
    ":/icons/menus/views/horizontalgrid.png",
    ":/icons/menus/views/leftruler.png",
    ":/icons/menus/views/palette.png",
    ":/icons/menus/views/paletteeditor.png",
    ":/icons/menus/views/paletteposition.png",
    ":/icons/menus/views/partoverlay.png",
    ":/icons/menus/views/rightruler.png",
    ":/icons/menus/views/rotation.png",
    ":/icons/menus/views/rulers.png",
    ":/icons/menus/views/showaxises.png",
    ":/icons/menus/views/showdimensions.png",
    ":/icons/menus/views/showelements.png",
    ":/icons/menus/views/showexitpoints.png",
    ":/icons/menus/views/showscan.png",
    ":/icons/menus/views/showscanaxis.png",
    ":/icons/menus/views/showviewtag.png",
    ":/icons/menus/views/showwedge.png",
    ":/icons/menus/views/showwireframe.png",
    ":/icons/menus/views/synchropalettes.png",
    ":/icons/menus/views/topruler.png",
    ":/icons/menus/views/triggeredby.png",
    ":/icons/menus/views/verticalgrid.png",
    ":/icons/menus/views/zoomin.png",
    ":/icons/menus/views/zoomout.png",
    ":/icons/tabs/3dcubes.png",
    ":/icons/tabs/code.png",
    ":/icons/tabs/device.png",
    ":/icons/tabs/encode.png",
    ":/icons/tabs/geometry.png",
    ":/icons/tabs/inspection.png",
    ":/icons/tabs/measure.png",
    ":/icons/tabs/part.png",
    ":/icons/tabs/probe.png",
    ":/icons/tabs/scan.png",
    ":/icons/tabs/scans.png",
    ":/icons/tabs/view.png",
    ":/icons/tabs/wedge.png",
    ":/icons/windows/closeItem.png",
    ":/icons/windows/maximizeItem.png",
    ":/icons/windows/unmaximizeItem.png",
};

// Goes through the list with the path in the trace, so a failure names its icon. A path that is no
// file ends the test there, while a failed image check lets the loop go on to the next icon.
TEST(ApplicationResourcesTest, everyIconOfTheInterfaceIsInTheResourcesAndLoads)
{
    for (const char *path : kIcons) {
        SCOPED_TRACE(path);
        const QString file = QString::fromLatin1(path);
        ASSERT_TRUE(QFileInfo(file).isFile());
        const QIcon icon(file);
        EXPECT_FALSE(icon.isNull());
        // QIcon reads its file on demand, so a non-null icon does not yet show that the image
        // decodes. Asking for a pixmap forces the read.
        EXPECT_FALSE(icon.pixmap(16).isNull());
    }
}

// Compares the number of ids that loadApplicationFonts() returns with the number of .ttf files in
// the resources, then checks each id by itself.
TEST(ApplicationResourcesTest, everyResourceFontLoadsIntoTheFontDatabase)
{
    QStringList files;
    for (QDirIterator it(QStringLiteral(":/fonts/"), {QStringLiteral("*.ttf")}, QDir::Files); it.hasNext();)
        files << it.next();
    // Without this, an empty folder and an empty id list would agree and the loop below would
    // check nothing.
    ASSERT_FALSE(files.isEmpty());
    const QList<int> ids = loadApplicationFonts();
    ASSERT_EQ(ids.size(), files.size());
    QStringList families;
    for (int i = 0; i < ids.size(); ++i) {
        // The file name serves only to label a failure; the checks below use the id alone.
        SCOPED_TRACE(qPrintable(files[i]));
        // QFontDatabase gives -1 for a font it could not load, so 0 is the lowest good id.
        ASSERT_GE(ids[i], 0);
        EXPECT_FALSE(QFontDatabase::applicationFontFamilies(ids[i]).isEmpty());
        families << QFontDatabase::applicationFontFamilies(ids[i]);
        // The families are read first, since a removed id no longer has any. Removing it keeps
        // this test's faces out of the tests that follow.
        QFontDatabase::removeApplicationFont(ids[i]);
    }
    EXPECT_TRUE(families.contains(QStringLiteral("DejaVu Sans")));
}

// The start adds the first window's faces before it shows the window and
// the rest after: together every resource font, each once; the first
// window's are the two sans-serif faces it draws with.
TEST(ApplicationResourcesTest, theFirstWindowsFacesAndTheOthersAreEveryResourceFontOnce)
{
    int fileCount = 0;
    // Here next() stands in the loop's step and its result is dropped, because only the count
    // matters.
    for (QDirIterator it(QStringLiteral(":/fonts/"), {QStringLiteral("*.ttf")}, QDir::Files); it.hasNext(); it.next())
        ++fileCount;
    const QString sans = QStringLiteral("DejaVu Sans");
    const QString mono = QStringLiteral("DejaVu Sans Mono");
    const struct
    {
        // One row for each value passed to loadApplicationFonts(), with the family name expected
        // from each face it loads. A name repeats once per face, so {sans, sans} means two faces
        // of one family.
        BundledFaces faces;
        QStringList families;
    } halves[] = {
        {BundledFaces::FirstWindow, {sans, sans}},
        {BundledFaces::AfterFirstWindow, {sans, sans, mono, mono, mono, mono}},
    };
    int loaded = 0;
    for (const auto &half : halves) {
        const QList<int> ids = loadApplicationFonts(half.faces);
        QStringList families;
        for (int id : ids) {
            EXPECT_GE(id, 0);
            families << QFontDatabase::applicationFontFamilies(id);
            QFontDatabase::removeApplicationFont(id);
        }
        // Sorting makes the comparison independent of the order of loading. The expected lists are
        // written in sorted order too, where "DejaVu Sans" comes before the longer "DejaVu Sans
        // Mono".
        families.sort();
        EXPECT_EQ(families, half.families);
        loaded += ids.size();
    }
    // The rows expect 2 and 6 faces, so the total is 8 and must equal the number of files. A new
    // font file that neither half loads makes this fail.
    EXPECT_EQ(loaded, fileCount);
}

// A face the resources lack would be taken from the machine, or slanted
// from the upright one where the machine has none.
TEST(ApplicationResourcesTest, theResourceFontsHoldEveryFaceOfTheSansAndMonospacedFamilies)
{
    // Names are read from the font files themselves through QRawFont, without the font database,
    // so a face installed on the machine cannot stand in for one the resources lack.
    QSet<QString> faces;
    for (QDirIterator it(QStringLiteral(":/fonts/"), {QStringLiteral("*.ttf")}, QDir::Files); it.hasNext();) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(file.fileName());
        // QRawFont needs some pixel size; the family and style names read below do not depend on
        // it.
        const QRawFont font(file.readAll(), 12);
        ASSERT_TRUE(font.isValid()) << qPrintable(file.fileName());
        faces << font.familyName() + QStringLiteral(" / ") + font.styleName();
    }
    // Two families times four styles give eight entries such as "DejaVu Sans / Bold Oblique".
    // Comparing sets reports a missing face as well as an unexpected one.
    QSet<QString> expected;
    for (const char *family : {"DejaVu Sans", "DejaVu Sans Mono"}) {
        for (const char *style : {"Book", "Bold", "Oblique", "Bold Oblique"})
            expected << QStringLiteral("%1 / %2").arg(QLatin1String(family), QLatin1String(style));
    }
    EXPECT_EQ(faces, expected);
}

// Loads the faces, makes the bundled family the application font, and asks QFontInfo which font is
// really used, as QFont itself only repeats what was requested.
TEST(ApplicationResourcesTest, theApplicationDrawsWithTheBundledSansAndItsObliqueFace)
{
    const QFont before = QApplication::font();
    const QList<int> ids = loadApplicationFonts();
    useBundledApplicationFont();
    QFont font = QApplication::font();
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.pointSize(), before.pointSize()) << "the platform's size stays";
    font.setItalic(true);
    // The style name of the matched face tells a real oblique face from an upright one that is
    // merely slanted.
    EXPECT_EQ(QFontInfo(font).styleName(), QStringLiteral("Oblique"));
    // The old font goes back before the faces are removed, so the application font does not name a
    // family that has just been taken away. The checks above do not end the test on failure, so
    // this part is reached either way.
    QApplication::setFont(before);
    for (int id : ids)
        QFontDatabase::removeApplicationFont(id);
}

// Saves the process-wide names and icon, applies the identity, compares, and puts the saved values
// back. After the identity is set only non-fatal checks are used, so a failed one does not skip
// the restoring.
TEST(ApplicationIdentityTest, namesTheApplicationAndGivesItTheThreeWindowIconSizes)
{
    auto *application = qobject_cast<QApplication *>(QCoreApplication::instance());
    ASSERT_NE(application, nullptr);
    const QString savedOrganisation = QCoreApplication::organizationName();
    const QString savedDomain = QCoreApplication::organizationDomain();
    const QString savedName = QCoreApplication::applicationName();
    const QString savedVersion = QCoreApplication::applicationVersion();
    const QIcon savedIcon = QApplication::windowIcon();

    setApplicationIdentity(*application);
    setApplicationWindowIcon(*application);
    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("qor"));
    EXPECT_EQ(QCoreApplication::organizationDomain(), QStringLiteral("halvorne.example"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Quillon+"));
    EXPECT_EQ(QCoreApplication::applicationVersion(), QStringLiteral("4.5.7"));
    // Order matters: Qt tries search paths from first to last, so a file in the first folder hides
    // one of the same name in the later ones.
    EXPECT_EQ(QDir::searchPaths(QStringLiteral("productBranding")),
              (QStringList{":/halvorne_quillon", ":/quillon", ":/"}));
    const QList<QSize> sizes = QApplication::windowIcon().availableSizes();
    for (const int side : {16, 32, 256}) {
        SCOPED_TRACE(side);
        EXPECT_TRUE(sizes.contains(QSize(side, side)));
        // QIcon may return a smaller pixmap than requested but does not enlarge one, so an exact
        // 256 by 256 result needs an image at least that large.
        EXPECT_EQ(QApplication::windowIcon().pixmap(side).size(), QSize(side, side));
    }

    QCoreApplication::setOrganizationName(savedOrganisation);
    QCoreApplication::setOrganizationDomain(savedDomain);
    QCoreApplication::setApplicationName(savedName);
    QCoreApplication::setApplicationVersion(savedVersion);
    QApplication::setWindowIcon(savedIcon);
    // An empty list removes the prefix, so later tests do not resolve "productBranding:" names.
    QDir::setSearchPaths(QStringLiteral("productBranding"), {});
}

} // namespace
