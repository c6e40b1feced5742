// The palettes dialog on a palette folder of its own: the editor's state for
// new, read-only and user palettes and the scale mode each gets; storing
// under copy names and free file numbers; the save of the unsaved-changes
// question, a rename onto another palette, export and import, a write that
// fails and a read-only palette, each checked in the files and the table.
#include "palettesdialogfixture.h"

#include "common/filedialoganswer.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QSignalSpy>

namespace {

// The colours mirror around 0.5, so the half mode can show the upper three stops (0.5, 0.75, 1.0)
// and a save can rebuild the lower two. The point counts 3 and 5 expected below come from this
// list.
const QGradientStops kSymmetric = {
    {0.0, Qt::red}, {0.25, Qt::yellow}, {0.5, Qt::green}, {0.75, Qt::yellow}, {1.0, Qt::red}};
// The ends differ, so the half mode cannot stand for this palette and the editor has to use the
// full scale. The first stop is blue, which lets a test tell it from the 010203 that an edit puts
// there.
const QGradientStops kRamp = {{0.0, Qt::blue}, {0.5, Qt::cyan}, {1.0, Qt::magenta}};
// Equal colours make this pair symmetric, yet the full scale is expected for it. It covers the
// rule about too few stops separately from the rule about asymmetry.
const QGradientStops kTwoEqual = {{0.0, Qt::gray}, {1.0, Qt::gray}};

class PalettesDialogTest : public PalettesDialogFixture
{
};

// Walks a table of palette and starting mode, selects the palette and compares the buttons, the
// mode list and the number of points shown. Mode 0 is the half mode, mode 1 the full one.
TEST_F(PalettesDialogTest, theEditorStateFollowsTheKindOfPaletteAndItsSymmetry)
{
    addPalette(QStringLiteral("User"), kRamp, QStringLiteral("User.xml"));
    addPalette(QStringLiteral("Shipped"), kSymmetric, QStringLiteral("Shipped.xml"), true);
    addPalette(QStringLiteral("Two"), kTwoEqual, QStringLiteral("Two.xml"));
    openDialog();
    EXPECT_EQ(list()->currentIndex(), 0);
    // The list holds two entries besides the registered names. Entry 0 is the new palette, so the
    // named palettes start at index 2.
    EXPECT_EQ(list()->count(), 2 + paletteRegistry().names().size());
    EXPECT_TRUE(list()->itemIcon(list()->findData(QStringLiteral("Shipped"))).isNull() == false);
    EXPECT_TRUE(list()->itemIcon(list()->findData(QStringLiteral("User"))).isNull());

    const struct
    {
        const char *name; // empty: the new palette
        // A palette that cannot be shown in the half mode moves the mode list away from this
        // value, which is why modeAfter is stated separately: "User" starts at 0 and ends at 1.
        int mode;         // the mode list's entry before
        bool saveOn;
        bool renameShown;
        bool modeEnabled;
        int modeAfter;
        // "User" has three stops in all, the same count as the upper half of "Shipped", so this
        // number means something only together with modeAfter.
        int pointsShown;
    } cases[] = {
        {"User", 0, true, true, false, 1, 3},     // asymmetric: the full scale, fixed
        {"Shipped", 0, false, false, true, 0, 3}, // symmetric in the half mode: the upper half
        {"Shipped", 1, false, false, true, 1, 5},
        {"Two", 0, true, true, false, 1, 2}, // two stops: always the full scale
        {"", 0, false, false, true, 0, 3},   // a new palette in the half mode
        {"", 1, false, false, true, 1, 5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in mode " + std::to_string(c.mode));
        // Back to the new palette first, so that picking the palette is a real change even when
        // two rows in a row name the same one. The new palette also permits both modes, so the
        // mode can be set before the palette is chosen.
        list()->setCurrentIndex(0);
        modes()->setCurrentIndex(c.mode);
        if (*c.name)
            dialog->selectPalette(QLatin1String(c.name));
        else
            dialog->resetToNewPalette();
        EXPECT_EQ(button("saveButton")->isEnabled(), c.saveOn);
        EXPECT_EQ(button("renameButton")->isEnabled(), c.renameShown);
        // isHidden() reads the button's own flag and does not depend on the dialog being on
        // screen, as isVisible() would.
        EXPECT_EQ(!button("renameButton")->isHidden(), c.renameShown);
        EXPECT_EQ(modes()->isEnabled(), c.modeEnabled);
        EXPECT_EQ(modes()->currentIndex(), c.modeAfter);
        EXPECT_EQ(scale()->pointCount(), c.pointsShown);
        // Showing a palette, even with a forced change of mode, must not count as an edit.
        // Otherwise the next row's selection would raise the unsaved-changes question.
        EXPECT_FALSE(scale()->isModified());
    }
}

// Checks the name search against a registry that is filled step by step: a free name comes back
// unchanged, a taken one gets " (copy)", then " (copy 2)" and so on. There is no " (copy 1)".
TEST_F(PalettesDialogTest, copyNamesAreTheFirstFreeOnesAndKeepTheirTextAsItIs)
{
    openDialog();
    const QString rainbow = PaletteRegistry::defaultPaletteName();
    const QString copy = rainbow + QStringLiteral(" (copy)");
    EXPECT_EQ(dialog->uniquePaletteName(QStringLiteral("Free")), QStringLiteral("Free"));
    EXPECT_EQ(dialog->uniquePaletteName(rainbow), copy);
    // The name is now taken in the table, which moves the next result on to number 2.
    addPalette(copy, kRamp, QStringLiteral("c1.xml"));
    EXPECT_EQ(dialog->uniquePaletteName(rainbow), rainbow + QStringLiteral(" (copy 2)"));
    // A copy's copy carries one suffix.
    EXPECT_EQ(dialog->uniquePaletteName(copy), rainbow + QStringLiteral(" (copy 2)"));
    // The 198 turns use up " (copy 2)" to " (copy 199)", so the search after the loop has to
    // arrive at 200. A record with nothing but a name is enough, since the search looks at names.
    for (int n = 2; n < 200; ++n)
        paletteRegistry().insert([&] {
            PaletteRecord taken;
            taken.name = dialog->uniquePaletteNameFrom(rainbow, n);
            return taken;
        }());
    EXPECT_EQ(dialog->uniquePaletteName(rainbow), rainbow + QStringLiteral(" (copy 200)"));

    // A name of any script is listed as it is.
    const QString foreign = QString::fromUtf8("\xc3\x96lfarbe \xe8\x89\xb2");
    addPalette(foreign, kRamp, QStringLiteral("foreign.xml"));
    // The palette was added while the dialog was already open, so the list has to be refilled
    // before it can be found there.
    dialog->refillPaletteList();
    const int index = list()->findData(foreign);
    // findData() gives -1 for a missing entry, and the first two entries are no registered
    // palettes, so a valid index is 2 or more. The assert also protects the itemText() call.
    ASSERT_GT(index, 1);
    EXPECT_EQ(list()->itemText(index), foreign);
}

// A display name and a file name are made unique independently: the name against the table, the
// file against the folder. The test stores the same typed name twice, then tries names where the
// two results part.
TEST_F(PalettesDialogTest, savingANewPaletteAsATakenNameGivesItACopyNameAndTheNextFreeFile)
{
    addPalette(QStringLiteral("Weld"), kRamp, QStringLiteral("Weld.xml"));
    openDialog();
    // Attached after the dialog has opened, so signals sent while opening are not counted.
    QSignalSpy changed(dialog.get(), &PalettesDialog::palettesChanged);
    // The rows build on each other. The first save takes "Weld (copy)" and Weld2.xml, which pushes
    // the second to "Weld (copy 2)" and Weld3.xml. The file number is added to the typed name, not
    // to the copy name.
    const struct
    {
        QString expectedName;
        QString expectedFile;
    } saves[] = {
        {QStringLiteral("Weld (copy)"), QStringLiteral("Weld2.xml")},
        {QStringLiteral("Weld (copy 2)"), QStringLiteral("Weld3.xml")},
    };
    for (const auto &save : saves) {
        SCOPED_TRACE(save.expectedName.toStdString());
        dialog->resetToNewPalette();
        editShownPalette();
        // The answer has to be set before the save, because savePaletteAs() asks for the name
        // while it runs.
        answerNextName(QStringLiteral("Weld"));
        dialog->savePaletteAs();
        const std::optional<PaletteRecord> stored = paletteRegistry().find(save.expectedName);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->filePath, QDir(folder).filePath(save.expectedFile));
        EXPECT_EQ(readPalette(stored->filePath).name, save.expectedName);
        EXPECT_EQ(selectedName(), save.expectedName);
        EXPECT_FALSE(scale()->isModified());
        // One signal is taken out per save, so the spy being empty after the loop shows that a
        // save emits exactly one.
        ASSERT_FALSE(changed.isEmpty());
        EXPECT_EQ(changed.takeLast().at(0).toString(), QStringLiteral("Weld"));
    }
    EXPECT_EQ(filesInFolder(), QStringList({"Weld.xml", "Weld2.xml", "Weld3.xml"}));
    // A cancelled or empty name stores nothing.
    answerNextName(QString());
    dialog->savePaletteAs();
    EXPECT_EQ(filesInFolder().size(), 3);
    EXPECT_TRUE(changed.isEmpty());

    // A file of a free name that no palette lists still takes its number;
    // what a file name cannot hold is left out of it.
    {
        // Opening for writing creates the empty file, and the temporary object closes it at the
        // end of the statement.
        QFile(QDir(folder).filePath(QStringLiteral("Free.xml"))).open(QIODevice::WriteOnly);
    }
    const struct
    {
        QString typed;
        QString expectedFile;
    } names[] = {
        {QStringLiteral("Free"), QStringLiteral("Free2.xml")},
        {QStringLiteral("a/b:c?"), QStringLiteral("abc.xml")},
    };
    // "Free" keeps its name but goes to Free2.xml, as Free.xml exists on disk. "a/b:c?" is stored
    // under its full name while its file drops the three characters and becomes abc.xml.
    for (const auto &name : names) {
        SCOPED_TRACE(name.typed.toStdString());
        dialog->resetToNewPalette();
        answerNextName(name.typed);
        dialog->savePaletteAs();
        ASSERT_TRUE(paletteRegistry().contains(name.typed));
        EXPECT_EQ(paletteRegistry().find(name.typed)->filePath, QDir(folder).filePath(name.expectedFile));
    }
}

// Follows an edit of the three visible points back to a file with all five, and checks that data
// outside the scale survives the save.
TEST_F(PalettesDialogTest, aSaveInTheHalfModeWritesTheMirroredFullTableAndKeepsTheFourthColour)
{
    const PaletteRecord shipped = addPalette(QStringLiteral("Sym"), kSymmetric, QStringLiteral("Sym.xml"));
    openDialog();
    // Set before the palette is selected, so that the palette is opened in the half mode and not
    // switched to it later.
    modes()->setCurrentIndex(0);
    dialog->selectPalette(QStringLiteral("Sym"));
    ASSERT_EQ(scale()->pointCount(), 3);
    editShownPalette(); // the centre green becomes 010203
    dialog->savePalette();

    const PaletteRecord written = readPalette(shipped.filePath);
    const QColor edited(0x01, 0x02, 0x03);
    const QVector<PalettePoint> expected = {
        {0.0, Qt::red}, {0.25, Qt::yellow}, {0.5, edited}, {0.75, Qt::yellow}, {1.0, Qt::red}};
    // The loop below indexes both lists, so a differing size must end the test here.
    ASSERT_EQ(written.colorPoints.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        // Positions go through the file and back, so they are compared with a tolerance and the
        // colours by their 8-bit channels.
        EXPECT_NEAR(written.colorPoints[i].first, expected[i].first, 1e-6) << i;
        EXPECT_EQ(written.colorPoints[i].second.rgb(), expected[i].second.rgb()) << i;
    }
    EXPECT_EQ(written.name, QStringLiteral("Sym"));
    // This colour is not one of the scale's points and nothing in this test sets it. It comes with
    // the stored palette, and a save built from the shown points alone would lose it.
    EXPECT_EQ(written.namedColors.value(PaletteRecord::specialColorName(PaletteRecord::SpareColor)),
              QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(scale()->pointCount(), 3) << "the editor stays in the half mode";
}

// Leaves an edited palette in several ways and answers the question with save, discard and cancel.
// The main risk is the target: the question appears while another palette is being picked, and the
// save must still go to the one being left.
TEST_F(PalettesDialogTest, theSaveOfTheUnsavedChangesQuestionStoresTheShownPaletteUnderItsOwnNameAndFile)
{
    const PaletteRecord first = addPalette(QStringLiteral("First"), kRamp, QStringLiteral("First.xml"));
    const PaletteRecord second = addPalette(QStringLiteral("Second"), kSymmetric, QStringLiteral("Second.xml"));
    // The raw bytes are kept because a mistaken write could leave the parsed palette looking the
    // same.
    const QByteArray secondBytes = bytesOf(second.filePath);
    openDialog();
    dialog->selectPalette(QStringLiteral("First"));
    editShownPalette();
    BoxDriver driver;
    // Set before the selection, since the box opens inside selectPalette() and has to be answered
    // there.
    driver.setHandler(BoxDriver::clickingRole(QMessageBox::AcceptRole));

    // A save that went by the newly picked entry would put the points of "First" into Second.xml.
    // The checks below cover both files and both table entries.
    dialog->selectPalette(QStringLiteral("Second"));

    ASSERT_EQ(driver.seen().size(), 1);
    EXPECT_EQ(bytesOf(second.filePath), secondBytes);
    const PaletteRecord written = readPalette(first.filePath);
    EXPECT_EQ(written.name, QStringLiteral("First"));
    EXPECT_EQ(written.colorPoints.first().second, QColor(0x01, 0x02, 0x03));
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("First"))->colorPoints.first().second, QColor(0x01, 0x02, 0x03));
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Second"))->filePath, second.filePath);
    EXPECT_EQ(selectedName(), QStringLiteral("Second"));
    EXPECT_EQ(scale()->pointCount(), 5) << "the second palette is shown, in the full mode the first left";

    // The new palette's entry asks first too.
    editShownPalette();
    driver.setHandler(BoxDriver::clickingRole(QMessageBox::DestructiveRole));
    list()->setCurrentIndex(0);
    // seen() keeps growing over the life of the driver, so the counts are totals: one box from the
    // save, one from the discard.
    ASSERT_EQ(driver.seen().size(), 2);
    EXPECT_EQ(bytesOf(second.filePath), secondBytes) << "discarded";
    driver.setHandler(BoxDriver::clickingRole(QMessageBox::AcceptRole));

    // A new palette asks for its name first.
    dialog->resetToNewPalette();
    editShownPalette();
    answerNextName(QStringLiteral("Fresh"));
    // Two questions follow from this call: the box, answered with save, and then the name,
    // answered with "Fresh". After that the selection still moves on to "Second".
    dialog->selectPalette(QStringLiteral("Second"));
    EXPECT_EQ(bytesOf(second.filePath), secondBytes);
    ASSERT_TRUE(paletteRegistry().contains(QStringLiteral("Fresh")));
    EXPECT_EQ(readPalette(QDir(folder).filePath(QStringLiteral("Fresh.xml"))).name, QStringLiteral("Fresh"));
    EXPECT_EQ(selectedName(), QStringLiteral("Second"));

    // Cancel keeps the edits and the shown palette, also for Escape.
    dialog->selectPalette(QStringLiteral("First"));
    editShownPalette();
    driver.setHandler(BoxDriver::clickingRole(QMessageBox::RejectRole));
    dialog->selectPalette(QStringLiteral("Second"));
    EXPECT_TRUE(scale()->isModified());
    EXPECT_EQ(bytesOf(second.filePath), secondBytes);
    // The next check is relative to this count, so that it covers just the box raised by reject().
    const int asked = driver.seen().size();
    // The dialog must be visible first, or the check that it stays open after reject() would prove
    // nothing. QDialog handles Escape through reject().
    dialog->show();
    dialog->reject();
    EXPECT_EQ(driver.seen().size(), asked + 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(scale()->isModified());
}

// Tries a taken name first and a free one second, so the refused rename must also leave the
// palette in a state from which a normal rename works.
TEST_F(PalettesDialogTest, aRenameMovesTheEntryAndKeepsTheFileButNeverOntoAnotherPalette)
{
    const PaletteRecord first = addPalette(QStringLiteral("First"), kRamp, QStringLiteral("First.xml"));
    const PaletteRecord second = addPalette(QStringLiteral("Second"), kSymmetric, QStringLiteral("Second.xml"));
    const QByteArray firstBytes = bytesOf(first.filePath);
    const QByteArray secondBytes = bytesOf(second.filePath);
    openDialog();
    dialog->selectPalette(QStringLiteral("First"));

    answerNextName(QStringLiteral("Second"));
    dialog->renamePalette();
    // The name question offers the current name as its starting text.
    EXPECT_EQ(proposedName, QStringLiteral("First"));
    // The refusal is told in the status text, which names the palette in the way.
    EXPECT_TRUE(status().contains(QStringLiteral("Second"))) << status().toStdString();
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Second"))->filePath, second.filePath);
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Second"))->colorPoints, second.colorPoints);
    EXPECT_EQ(bytesOf(second.filePath), secondBytes);
    EXPECT_EQ(bytesOf(first.filePath), firstBytes);
    EXPECT_TRUE(paletteRegistry().contains(QStringLiteral("First")));

    answerNextName(QStringLiteral("Third"));
    dialog->renamePalette();
    EXPECT_FALSE(paletteRegistry().contains(QStringLiteral("First")));
    ASSERT_TRUE(paletteRegistry().contains(QStringLiteral("Third")));
    // The entry gets a new key but still points to First.xml. Just the name inside the file
    // changes, so the file name and the palette name no longer match, which is allowed.
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Third"))->filePath, first.filePath);
    EXPECT_EQ(readPalette(first.filePath).name, QStringLiteral("Third"));
    EXPECT_EQ(filesInFolder(), QStringList({"First.xml", "Second.xml"}));
    EXPECT_EQ(selectedName(), QStringLiteral("Third"));
}

// Exports an edited palette three times. The copies must hold the edits, while the palette's own
// file, its entry and the list of names stay as they were.
TEST_F(PalettesDialogTest, anExportAddsTheSuffixAndLeavesTheShownFileAndTheTable)
{
    const PaletteRecord first = addPalette(QStringLiteral("First"), kRamp, QStringLiteral("First.xml"));
    const QByteArray firstBytes = bytesOf(first.filePath);
    QTemporaryDir elsewhere;
    openDialog();
    dialog->selectPalette(QStringLiteral("First"));
    editShownPalette();
    QSignalSpy changed(dialog.get(), &PalettesDialog::palettesChanged);
    const QStringList namesBefore = paletteRegistry().names();

    // The suffix is recognised in any letter case, so "upper.XML" is kept. Another suffix is not
    // replaced but extended: "other.txt" becomes "other.txt.xml".
    const struct
    {
        QString typed;
        QString written;
    } cases[] = {
        {QStringLiteral("plain"), QStringLiteral("plain.xml")},
        {QStringLiteral("upper.XML"), QStringLiteral("upper.XML")},
        {QStringLiteral("other.txt"), QStringLiteral("other.txt.xml")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        answerNextFileDialog(QDir(elsewhere.path()).filePath(c.typed));
        dialog->exportPalette();
        const QString written = QDir(elsewhere.path()).filePath(c.written);
        ASSERT_TRUE(QFileInfo::exists(written));
        EXPECT_EQ(readPalette(written).name, QStringLiteral("First"));
        EXPECT_EQ(readPalette(written).colorPoints.first().second, QColor(0x01, 0x02, 0x03));
    }
    // Three exports, three files: nothing was written under the typed names "plain" or "other.txt"
    // as well.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files).size(), 3);
    EXPECT_EQ(bytesOf(first.filePath), firstBytes);
    EXPECT_EQ(paletteRegistry().names(), namesBefore);
    EXPECT_TRUE(changed.isEmpty());
    // An export clears the modified state although the palette's own file still has the old
    // points. That is why a fresh edit comes before the save below.
    EXPECT_FALSE(scale()->isModified());
    // The shown palette's own file is the one a save writes.
    editShownPalette();
    dialog->savePalette();
    // The changed bytes show that the export did not redirect later saves to the exported file.
    EXPECT_NE(bytesOf(first.filePath), firstBytes);
    // A cancelled dialog writes nothing.
    answerNextFileDialog(QString());
    dialog->exportPalette();
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files).size(), 3);
}

// Goes through the choices an import makes: copy, copy under a number, or read in place, depending
// on where the file lies and whether its content is already in the folder. Files without a palette
// come last.
TEST_F(PalettesDialogTest, anImportReadsTheChosenContentAndCopiesItOnlyWhereItDiffers)
{
    QTemporaryDir elsewhere;
    // Writes a palette file outside the palette folder without registering it, so the import is
    // the first to make it known.
    const auto writeOutside = [&elsewhere](const QString &fileName, const QString &name, const QGradientStops &stops) {
        PaletteRecord palette;
        palette.name = name;
        palette.colorPoints = stops;
        const QString path = QDir(elsewhere.path()).filePath(fileName);
        HXmlDoc().saveFileFrom(palette, path);
        return path;
    };
    const PaletteRecord inFolder = addPalette(QStringLiteral("Listed"), kRamp, QStringLiteral("Listed.xml"));
    openDialog();

    // The rows depend on their order, as each import leaves its files for the next and
    // expectedFiles grows from two to three. All the outside files are written while this table is
    // built, before the first import.
    const struct
    {
        const char *what;
        QString chosen;
        QString expectedFile; // in D
        QString expectedName;
        QStringList expectedFiles;
    } cases[] = {
        {"a new file is copied",
         writeOutside("New.xml", "Imported", kSymmetric),
         "New.xml",
         "Imported",
         {"Listed.xml", "New.xml"}},
        {"another content under a taken file name comes in numbered",
         writeOutside("Listed.xml", "Other", kTwoEqual),
         "Listed2.xml",
         "Other",
         {"Listed.xml", "Listed2.xml", "New.xml"}},
        {"the same content under a taken file name is read in place",
         [&elsewhere] {
             // The bytes of the first case's file, which its import copied.
             QDir(elsewhere.path()).mkdir(QStringLiteral("again"));
             const QString path = QDir(elsewhere.path()).filePath(QStringLiteral("again/New.xml"));
             // The source exists by now, because the entries of a braced list are evaluated in
             // order and the first one wrote it.
             QFile::copy(QDir(elsewhere.path()).filePath(QStringLiteral("New.xml")), path);
             return path;
         }(),
         "New.xml",
         "Imported",
         {"Listed.xml", "Listed2.xml", "New.xml"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        answerNextFileDialog(c.chosen);
        dialog->importPalette();
        EXPECT_EQ(filesInFolder(), c.expectedFiles);
        // In the third case "Imported" is already listed, but for the same file, so the name stays
        // and gets no copy suffix.
        EXPECT_EQ(selectedName(), c.expectedName);
        ASSERT_TRUE(paletteRegistry().contains(c.expectedName));
        EXPECT_EQ(paletteRegistry().find(c.expectedName)->filePath, QDir(folder).filePath(c.expectedFile));
        EXPECT_FALSE(paletteRegistry().find(c.expectedName)->builtIn);
    }
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Listed"))->filePath, inFolder.filePath);

    // A file of D that is not listed yet is read in place, its name made
    // unique in the table only.
    const PaletteRecord unlisted = addPalette(QStringLiteral("Listed"), kTwoEqual, QStringLiteral("Loose.xml"));
    // Adding the second palette named "Listed" took over the entry of that name. This puts the
    // first one back, so that Loose.xml lies in the folder without an entry.
    paletteRegistry().insert(inFolder);
    answerNextFileDialog(unlisted.filePath);
    dialog->importPalette();
    EXPECT_EQ(selectedName(), QStringLiteral("Listed (copy)"));
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Listed (copy)"))->filePath, unlisted.filePath);
    // The copy suffix exists in the table alone; the file is read, not rewritten.
    EXPECT_EQ(readPalette(unlisted.filePath).name, QStringLiteral("Listed"));

    // A file that holds no palette: the critical box, and no copy stays.
    const QString broken = QDir(elsewhere.path()).filePath(QStringLiteral("Broken.xml"));
    {
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The text breaks off inside a tag, so it is not well-formed XML and cannot be read as a
        // palette.
        file.write("<palette name=\"x\"><point");
    }
    const QStringList before = filesInFolder();
    const QStringList namesBefore = paletteRegistry().names();
    BoxDriver driver;
    answerNextFileDialog(broken);
    dialog->importPalette();
    ASSERT_EQ(driver.seen().size(), 1);
    EXPECT_EQ(driver.seen()[0].icon, int(QMessageBox::Critical));
    EXPECT_TRUE(driver.seen()[0].text.contains(QStringLiteral("Broken.xml")));
    // An import from outside may copy before it reads, so a failed read must not leave that copy
    // in the folder.
    EXPECT_EQ(filesInFolder(), before);
    EXPECT_EQ(paletteRegistry().names(), namesBefore);

    // Such a file in D itself stays where it is.
    const QString brokenInFolder = QDir(folder).filePath(QStringLiteral("Broken.xml"));
    // QFile::copy() does not overwrite, so its success also confirms that the failed import left
    // no Broken.xml here.
    ASSERT_TRUE(QFile::copy(broken, brokenInFolder));
    answerNextFileDialog(brokenInFolder);
    dialog->importPalette();
    ASSERT_EQ(driver.seen().size(), 2);
    // Removing the file after a failed read is right for a copy the import made, but this one
    // belongs to the folder and must be kept.
    EXPECT_TRUE(QFileInfo::exists(brokenInFolder));
    EXPECT_EQ(paletteRegistry().names(), namesBefore);
}

// Makes the save fail in the file system and checks that the table is not changed ahead of the
// write, so no entry points to a file that does not exist.
TEST_F(PalettesDialogTest, aWriteThatFailsIsReportedAndChangesNoEntryOfTheTable)
{
    openDialog();
    // A file where the palette folder should be: nothing can be written there.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    {
        // With a plain file at the folder's path, creating anything below it fails whatever rights
        // the user has, which removing write permission would not ensure.
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QSignalSpy changed(dialog.get(), &PalettesDialog::palettesChanged);
    const QStringList namesBefore = paletteRegistry().names();
    editShownPalette();
    answerNextName(QStringLiteral("Lost"));
    dialog->savePaletteAs();
    EXPECT_TRUE(status().contains(QStringLiteral("not saved"))) << status().toStdString();
    EXPECT_EQ(paletteRegistry().names(), namesBefore);
    // The edits stay marked as unsaved and the new palette stays selected, so the user can try
    // again.
    EXPECT_TRUE(scale()->isModified());
    EXPECT_EQ(changed.size(), 1) << "told also after a failed write";
    EXPECT_EQ(selectedName(), QString());
}

// Both ways of changing a palette in place are tried on a read-only one: a save turns into a save
// under another name, and a rename has no effect.
TEST_F(PalettesDialogTest, aReadOnlyPaletteIsNeverRewrittenInPlace)
{
    const PaletteRecord shipped = addPalette(QStringLiteral("Shipped"), kRamp, QStringLiteral("Shipped.xml"), true);
    const QByteArray shippedBytes = bytesOf(shipped.filePath);
    openDialog();
    dialog->selectPalette(QStringLiteral("Shipped"));
    editShownPalette();
    answerNextName(QStringLiteral("Mine"));
    // A plain save, but for a read-only palette it asks for a name. It offers the first free copy
    // name, while the answer "Mine" decides what is stored.
    dialog->savePalette();
    EXPECT_EQ(proposedName, QStringLiteral("Shipped (copy)"));
    EXPECT_EQ(bytesOf(shipped.filePath), shippedBytes);
    // The entry must remain marked as read-only, or the next save would go to its file.
    EXPECT_TRUE(paletteRegistry().find(QStringLiteral("Shipped"))->builtIn);
    ASSERT_TRUE(paletteRegistry().contains(QStringLiteral("Mine")));
    EXPECT_EQ(paletteRegistry().find(QStringLiteral("Mine"))->filePath,
              QDir(folder).filePath(QStringLiteral("Mine.xml")));
    // Rename does nothing to it.
    dialog->selectPalette(QStringLiteral("Shipped"));
    dialog->renamePalette();
    EXPECT_TRUE(paletteRegistry().contains(QStringLiteral("Shipped")));
}

} // namespace
