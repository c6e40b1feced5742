// The summary of a file's configuration, as composed for its pane: the
// problems first, then the sections in order with their branch characters,
// 1-based numbers, and every block of a probe, a wedge and a scan kind;
// texts of the file are shown as text, never as markup.
#include "layout/summary/composesummary.h"
#include "layout/summary/scansummary.h"
#include "layout/summary/summaryproblemcache.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"
#include "config/probe/partgeometryboundlist.h"
#include "config/probe/probeconfig.h"
#include "config/probe/probelist.h"
#include "config/probe/probevariantdelta.h"
#include "config/productidleaf.h"
#include "config/scan/scanlist.h"
#include "config/scantypes/scantypes.h"
#include "config/wedge/wedgevariantalpha.h"
#include "config/wedge/wedgevariantbeta.h"
#include "param/core/leaf.h"
#include "param/core/paramlist.h"
#include "param/core/paramsys.h"
#include "param/enums/scankind.h"

#include "summaryfixture.h"

#include <QCoreApplication>
#include <QTextDocument>
#include <QTranslator>

#include <functional>

namespace {

using hmi::param::Param;
using hmi::param::ParamList;
using hmi::param::ParamLocker;

// An ASSERT in a helper ends the helper alone: after a failure here the calling edit goes on, and
// the test is marked failed with the key in the message. True means that the leaf took the value,
// not that the value is valid: 100000 elements are taken here and reported later as a problem.
void set(Param *owner, const char *key, const QVariant &value)
{
    ASSERT_TRUE(owner->child(QLatin1String(key))->setValueFromVariant(value)) << key;
}

// The index counts from 0 while the summary counts from 1, so index 0 is the "Probe 1" of the
// expected lines. The cast is unchecked: the index must be that of an existing probe.
ProbeConfig *probeAt(FileNode &file, int index)
{
    return static_cast<ProbeConfig *>(file.configRoot()->probes()->childAt(index));
}

// Puts a wedge of the given type in the place of the first probe's first one and returns what the
// list's replace gives, so that a case can go on to set that wedge's own members.
Param *replaceWedge(FileNode &file, const QString &typeName)
{
    auto *wedges = static_cast<ParamList *>(probeAt(file, 0)->wedgeList());
    return wedges->replace(wedges->childAt(0), typeName);
}

Param *appendScan(FileNode &file, const QString &typeName)
{
    return file.configRoot()->scans()->append(typeName);
}

// Reads the HTML back as a viewer would show it: the parser turns escaped characters into plain
// ones and swallows real tags, so a text of the file that was not escaped would be missing from
// these lines. An empty string gives a list of one empty line, not an empty list.
QStringList linesOf(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText().split(QLatin1Char('\n'));
}

// Every expected line is a line of the text, in that order; one ending in
// "*" is the start of its line.
::testing::AssertionResult hasLinesInOrder(const QStringList &lines, const QStringList &expected)
{
    // The index of the first line not yet used up. Lines between two matches are skipped without
    // complaint, so the expected lines need not be the whole text.
    int from = 0;
    for (const QString &wanted : expected) {
        // The star is cut off before comparing: "└ Scan 1: *" accepts whatever follows "└ Scan 1:
        // ". Without a star the line must be equal to its last character, trailing blanks
        // included, as in "└ Operator: ".
        const bool prefix = wanted.endsWith(QLatin1Char('*'));
        const QString text = prefix ? wanted.chopped(1) : wanted;
        int found = -1;
        // Stops at the first match. Taking the earliest line leaves the most lines for the rest,
        // so an order that exists is found without going back.
        for (int i = from; i < lines.size() && found < 0; ++i) {
            if (prefix ? lines.at(i).startsWith(text) : lines.at(i) == text)
                found = i;
        }
        // The number in the message is the count of lines already passed, 0 when the very first
        // expected line is missing.
        if (found < 0) {
            return ::testing::AssertionFailure()
                << "no line \"" << wanted.toStdString() << "\" after line " << from << " of:\n"
                << lines.join(QLatin1Char('\n')).toStdString();
        }
        // A line serves once, so a text expected twice must be there twice: for the lines A, B, A
        // the expectation A, A matches at 0, moves to 1, then matches at 2.
        from = found + 1;
    }
    return ::testing::AssertionSuccess();
}

// One configuration and what its summary must show. As the ordered search ignores extra lines, a
// row that must not appear has to be named in the absent texts.
struct SummaryCase
{
    const char *what;
    std::function<void(FileNode &)> edit;
    QStringList lines;
    // Texts that no line may hold; one ending in "$" is a whole line.
    QStringList absent;
};

// The rows of the beam scan that a new file holds. The last one also closes the blocks of other
// scan kinds, and the cases that change the angles reuse the second and third alone.
const QString kBeamRows[] = {QStringLiteral("├ Angles 40.00° to 70.00°, step 0.50°"),
                             QStringLiteral("├ Elements 0-31 transmit, 0-31 receive"),
                             QStringLiteral("├ Velocity 5.920 mm/µs, range 50.00 mm, gain 20.0 dB")};

// Each edit starts from a new file with one probe and one beam scan, so probes and scans that it
// appends are numbered from 2. A branch character belongs to the expectation: "└" becomes "├" as
// soon as another row follows in the same group.
std::vector<SummaryCase> summaryCases()
{
    const QString closing = kBeamRows[2];
    const QString transmit = QStringLiteral("├ Transmit 0 to 31, receive 0 to 31");
    return {
        {"a new configuration: every section in order, the unnamed file, no encoders",
         [](FileNode &) {},
         {QStringLiteral("File"), QStringLiteral("└ unnamed"), QStringLiteral("Inspection"),
          QStringLiteral("└ Operator: "), QStringLiteral("Part"),
          QStringLiteral("└ Longitudinal velocity 5.920 mm/µs, shear velocity 3.230 mm/µs"),
          QStringLiteral("└ Thickness: 10.00 mm"), QStringLiteral("Probes"),
          QStringLiteral("└ Probe 1: 32 elements, 5000000.00 Hz"), QStringLiteral("└ No wedge"),
          QStringLiteral("Scans"), QStringLiteral("└ Scan 1: *"), kBeamRows[0], kBeamRows[1], kBeamRows[2]},
         {QStringLiteral("Encoders"), QStringLiteral("Recorded on")}},
        {"a named file",
         [](FileNode &file) { file.setFilePath(QStringLiteral("/data/plate 7.utcfg")); },
         {QStringLiteral("File"), QStringLiteral("└ plate 7.utcfg")},
         {QStringLiteral("unnamed")}},
        {"an invalid second probe is named by its index, before the sections",
         [](FileNode &file) { set(file.configRoot()->probes()->append(QString()), "nbElementsDim1", 100000); },
         {QStringLiteral("Probe 2: Elements (along): the value 100000 is outside the range 1 to 128."),
          QStringLiteral("File"), QStringLiteral("└ Probe 1: 32 elements, *"), QStringLiteral("└ No wedge"),
          QStringLiteral("└ Probe 2: 100000 elements, 5000000.00 Hz")},
         {QStringLiteral("Probe 1: $")}},
        {"a failing check of the whole file is a remark before the sections",
         [](FileNode &file) { file.configRoot()->probes()->append(QString()); },
         {QStringLiteral("The element ranges of two phased-array probes overlap on the connector."),
          QStringLiteral("File")},
         {}},
        {"texts of the file are text: markup and an image element show literally",
         [](FileNode &file) {
             set(file.configRoot()->inspection(), "operatorName", QStringLiteral("<img src=\"/dev/zero\">"));
             set(probeAt(file, 0), "model", QStringLiteral("<b>x</b>&"));
         },
         {QStringLiteral("└ Operator: <img src=\"/dev/zero\">"), QStringLiteral("├ Probe 1: *"),
          QStringLiteral("└ Model: <b>x</b>&")},
         {}},
        {"a configuration file with encoders: the set-up and the expected file size",
         [](FileNode &file) { setChoice(file.configRoot()->encoders(), "setup", 1); },
         {QStringLiteral("Part"), QStringLiteral("Encoders"), QStringLiteral("└ Set-up 1, expected file size *"),
          QStringLiteral("Probes")},
         {}},
        {"a data file with encoders: the set-up only; the inspection's first row is followed by the date",
         [](FileNode &file) {
             // The same set-up as in the case before, so the data flag alone makes the difference:
             // the file size goes and the recording date comes, which turns the operator's "└"
             // into "├".
             setChoice(file.configRoot()->encoders(), "setup", 1);
             file.configRoot()->acquisitionDataFlag()->setValueFromVariant(true);
         },
         {QStringLiteral("Inspection"), QStringLiteral("├ Operator: "), QStringLiteral("└ Recorded on *"),
          QStringLiteral("Encoders"), QStringLiteral("└ Set-up 1")},
         {QStringLiteral("expected file size")}},
        {"a conventional probe words its type",
         [](FileNode &file) { file.configRoot()->probes()->append(ProbeVariantDelta::typeName()); },
         {QStringLiteral("└ Probe 2: Conventional, second mode, *")},
         {}},
        {"an angled wedge, last without a model",
         [](FileNode &file) { replaceWedge(file, WedgeVariantBeta::typeName()); },
         {QStringLiteral("└ Probe 1: *"), QStringLiteral("└ Wedge 1: cut 0.00°, Refracted angle 0.00°")},
         {QStringLiteral("No wedge")}},
        {"an angled wedge on a curved face names its diameter, then its model",
         [](FileNode &file) {
             // The returned wedge is used from here on, as the one that was there has been
             // replaced.
             Param *wedge = replaceWedge(file, WedgeVariantBeta::typeName());
             // This choice brings the diameter into the wedge's row. The model set after it adds a
             // row below, so the wedge's own row starts with "├" here and with "└" in the case
             // before.
             setChoice(wedge, "contactSurface", 2);
             set(wedge, "model", QStringLiteral("W1"));
         },
         {QStringLiteral("├ Wedge 1: cut 0.00°, Refracted angle 0.00°, Diameter *"), QStringLiteral("└ Model: W1")},
         {}},
        {"a wedge of the second kind",
         [](FileNode &file) { replaceWedge(file, WedgeVariantAlpha::typeName()); },
         {QStringLiteral("└ Wedge 1: height *")},
         {QStringLiteral("No wedge")}},
        {"a beam scan focused with focalisation 4 has no focal distance and the offsets before the angles",
         [](FileNode &file) { setChoice(file.configRoot()->scans()->childAt(0), "focalisation", 4); },
         {QStringLiteral("└ Scan 1: *"), QStringLiteral("├ Offset 0.00 mm, depth step 0.50 mm"),
          QStringLiteral("├ Angles 40.00° to 70.00°"), kBeamRows[1], kBeamRows[2]},
         {QStringLiteral("focal distance")}},
        {"a beam scan of an imported sequence has the general form",
         [](FileNode &file) { set(file.configRoot()->scans()->childAt(0), "sequenceImportedFlag", true); },
         {QStringLiteral("└ Scan 1: imported sequence, *"), QStringLiteral("├ Angles 40.00° to 70.00°"), kBeamRows[1],
          kBeamRows[2]},
         {QStringLiteral("step")}},
        {"a secondary TFM scan",
         [](FileNode &file) { appendScan(file, SecondaryTfmScan::typeName()); },
         {QStringLiteral("└ Scan 2: *"), QStringLiteral("├ Value *"), transmit, closing},
         {}},
        {"a plain and a TOFD scan have the closing row only",
         [](FileNode &file) {
             // The closing row is expected twice, once after each heading. Scan 2 cannot borrow
             // the row of scan 3: the heading of scan 3 would then have to be found after its own
             // closing row.
             appendScan(file, SettingsGroupBeta::typeName());
             appendScan(file, SettingsGroupAlpha::typeName());
         },
         {QStringLiteral("└ Scan 2: *"), closing, QStringLiteral("└ Scan 3: *"), closing},
         {}},
        {"a TFM scan and the omega scan: the elements and the closing row",
         [](FileNode &file) {
             // The "Transmit" row is worded differently from the beam scan's "Elements" row, so
             // scan 1 cannot satisfy it, and both appended scans must bring their own.
             appendScan(file, TfmScan::typeName());
             appendScan(file, ScanTypeOmega::typeName());
         },
         {QStringLiteral("└ Scan 2: *"), transmit, closing, QStringLiteral("└ Scan 3: *"), transmit, closing},
         {QStringLiteral("Region")}},
        {"an FMC scan: its region, resolution, modes and aperture, no closing row",
         [](FileNode &file) {
             // The beam scan has to go first: its closing row holds "Velocity", which this case
             // forbids in the whole text. The velocities of the part do not count, as the
             // comparison is case-sensitive and they are written with a small v. The FMC scan then
             // takes number 1.
             file.configRoot()->scans()->remove(file.configRoot()->scans()->childAt(0));
             appendScan(file, FmcScan::typeName());
         },
         {QStringLiteral("└ Scan 1: *"), transmit, QStringLiteral("├ Region -9.55 mm to 9.55 mm across, *"),
          QStringLiteral("├ Resolution 0.30 mm deep, 0.30 mm across"), QStringLiteral("├ Propagation modes: LL"),
          QStringLiteral("├ Reception aperture: *")},
         {QStringLiteral("Velocity")}},
    };
}

class ComposeSummaryTest : public SummaryFixture
{
};

// Runs the table row by row on a file of its own, checks the wanted lines, then the absent ones,
// then the raw HTML, and removes the file so that the next row starts afresh.
TEST_F(ComposeSummaryTest, eachConfigurationShowsItsLinesInOrder)
{
    for (const SummaryCase &row : summaryCases()) {
        SCOPED_TRACE(row.what);
        FileNode *file = openFile();
        QString html;
        {
            // Composed inside the edits' transaction, as a paint may see
            // them; the refused ones go at its end.
            ParamLocker locker;
            // Lockers nest: setChoice takes one of its own inside this one, and the transaction
            // goes on until the outer locker ends, after the composition.
            row.edit(*file);
            html = composeSummary(file);
        }
        const QStringList lines = linesOf(html);
        EXPECT_TRUE(hasLinesInOrder(lines, row.lines));
        for (const QString &absent : row.absent) {
            // "$" ends a whole line.
            for (const QString &line : lines) {
                // The whole-line form is needed where the text is also part of a proper line:
                // "Probe 1: " occurs within "└ Probe 1: 32 elements", so a search for it would
                // fail, while the comparison objects just to a line with nothing after the colon.
                EXPECT_FALSE(absent.endsWith(QLatin1Char('$')) ? line == absent.chopped(1) : line.contains(absent))
                    << line.toStdString();
            }
        }
        // Only the builders' markup is markup.
        EXPECT_FALSE(html.contains(QStringLiteral("<img"))) << html.toStdString();
        // Looks at the HTML itself, where an escaped text starts with "&lt;" and so does not
        // match. The case with markup in the operator and the model is the one that puts these
        // texts into the file.
        EXPECT_FALSE(html.contains(QStringLiteral("<b>x"))) << html.toStdString();
        ParamLocker locker;
        fileList()->remove(file);
    }
}

// The expected line is taken from the leaf's own validation, not written out, so the test holds
// whatever the wording. Comparing the complete list shows that neither sections nor remarks
// follow.
TEST_F(ComposeSummaryTest, anInvalidProductIdentificationIsTheOnlyLine)
{
    FileNode *file = openFile();
    ParamLocker locker;
    // The setter accepts the value although it is invalid. The locker stays until the end of the
    // test, so the composition sees the value whatever the end of the transaction does with it.
    ASSERT_TRUE(file->configRoot()->productId()->setValueFromVariant(QString(10000, QLatin1Char('p'))));
    // Validators write their reasons only into a message that is not null.
    QString message(QLatin1String(""));
    ASSERT_FALSE(file->configRoot()->productId()->isValid(&message));
    EXPECT_FALSE(message.isEmpty());
    // HTML shows runs of white space as one.
    EXPECT_EQ(linesOf(composeSummary(file)), QStringList{message.simplified()});
}

// The kind is an argument of its own beside the node, so one and the same scan is asked for twice:
// the undetermined kind gives an empty block, the beam kind a block that starts with the scan's
// heading. The last argument is the number shown.
TEST_F(ComposeSummaryTest, aScanOfAKindNotYetKnownShowsItsListingOnly)
{
    FileNode *file = openFile();
    ParamLocker locker;
    auto *scan = static_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
    EXPECT_EQ(scanBlock(*scan, UndeterminedScanKind, 1), QString());
    EXPECT_TRUE(hasLinesInOrder(linesOf(scanBlock(*scan, BeamScanKind, 1)), {QStringLiteral("└ Scan 1: *")}));
}

// A second default probe overlaps the first on the connector, which gives the remark. The same
// file is then composed under both themes and the markup around that remark compared.
TEST_F(ComposeSummaryTest, remarksTakeTheMarkupOfTheColourTheme)
{
    FileNode *file = openFile();
    {
        ParamLocker locker;
        file->configRoot()->probes()->append(QString());
    }
    const QString remark = QStringLiteral("The element ranges of two phased-array probes overlap");
    QStringList markups;
    for (int theme : {0, 1}) {
        setTheme(theme);
        const QString html = composeSummary(file);
        const int at = html.indexOf(remark);
        // A missing remark gives -1, and at 0 there would be no markup in front of it to compare.
        ASSERT_GT(at, 0);
        // Keeps what stands between the last "<p" before the remark and the remark itself, that is
        // its paragraph's attributes and opening tags. Markup of earlier paragraphs cannot make a
        // difference.
        markups << html.left(at).section(QStringLiteral("<p"), -1);
    }
    EXPECT_NE(markups.at(0), markups.at(1));
    ParamLocker locker;
    auto *palette = dynamic_cast<hmi::param::UiPaletteChoice *>(uiPalettePreference());
    ASSERT_NE(palette, nullptr);
    // The dark theme draws white on black.
    EXPECT_EQ(palette->foregroundRgb() == 0xFFFFFFFFu, markups.at(1).contains(QStringLiteral("#ffc040")));
}

// The members that the tree holds in the user's units change theirs; the
// others show their stored unit in both systems, as everywhere else.
TEST_F(ComposeSummaryTest, theUnitSystemChangesTheUnitsOfHeldMembers)
{
    FileNode *file = openFile();
    const QString metric = linesOf(composeSummary(file)).join(QLatin1Char('\n'));
    {
        ParamLocker locker;
        setChoice(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")), "unitSystem", 1);
    }
    const QString imperial = linesOf(composeSummary(file)).join(QLatin1Char('\n'));
    EXPECT_TRUE(metric.contains(QStringLiteral("└ Thickness: 10.00 mm")));
    EXPECT_TRUE(imperial.contains(QStringLiteral("└ Thickness: 0.39 in"))) << imperial.toStdString();
    // 10.00 mm are 0.3937 in, shown as 0.39. Exactly one more " in" than before means that the
    // thickness alone changed its unit; counting the difference keeps words that happen to start
    // with "in" out of it.
    EXPECT_EQ(metric.count(QStringLiteral(" in")) + 1, imperial.count(QStringLiteral(" in")));
}

// The texts of a second language: each marked, once switched on.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty, and Qt does not announce an empty one
    // as a change of language. The texts here come from code, so it has to deny that.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that there is no translation, so the source text is used. Turning
        // the flag changes the texts without any event from Qt.
        return on ? QStringLiteral("~") + QString::fromUtf8(sourceText) : QString();
    }
    bool on = false;
};

// A transaction of its own when called alone, committed on return. Called under another locker it
// becomes part of that transaction, whose end then decides about the value.
void setElementCount(FileNode &file, int count)
{
    ParamLocker locker;
    ASSERT_TRUE(probeAt(file, 0)->child(QStringLiteral("nbElementsDim1"))->setValueFromVariant(count));
}

// A pane keeps its problem lines from one composition to the next: each
// composition gives what one without kept lines gives, at once after every
// commit, and a change that the end of its transaction refuses leaves
// nothing behind.
TEST_F(ComposeSummaryTest, keptProblemLinesFollowEveryCommitAndNoRefusedChange)
{
    FileNode *file = openFile();
    const QString invalid =
        QStringLiteral("Probe 1: Elements (along): the value 100000 is outside the range 1 to 128.");
    MarkingTranslator secondLanguage;
    QCoreApplication::installTranslator(&secondLanguage);
    // Lives across all steps, as a pane's does across its paints; a cache made anew for each step
    // would have nothing outdated to show.
    SummaryProblemCache problems;
    struct Step
    {
        const char *what;
        std::function<void()> edit;
        QString firstLine;
    };
    // The steps build on each other and their order matters: the refused change must fall back to
    // the 16 committed just before it, which is why "File" comes first again.
    const std::vector<Step> steps = {
        {"nothing changed", [] {}, QStringLiteral("File")},
        {"an invalid element count committed", [&] { setElementCount(*file, 100000); }, invalid},
        {"nothing committed since: the invalid value still shows", [] {}, invalid},
        {"a valid count committed", [&] { setElementCount(*file, 16); }, QStringLiteral("File")},
        {"an invalid count that a validating transaction refuses",
         [&] {
             ParamLocker locker;
             // Set before the change, inside the same transaction, whose end then refuses the
             // invalid count.
             file->setSecondEditState(Param::Validate);
             setElementCount(*file, 100000);
             // Composing here fills the kept lines with a problem that the end of the transaction
             // takes back. The composition after the step must not show it any more.
             EXPECT_EQ(linesOf(composeSummary(file, &problems)).value(0), invalid) << "shown while it is pending";
         },
         QStringLiteral("File")},
        {"the invalid count committed without validation",
         [&] {
             ParamLocker locker;
             file->setSecondEditState(Param::DoNotValidate);
             setElementCount(*file, 100000);
         },
         invalid},
        {"the language switched: the messages in the new language",
         [&] {
             ParamLocker locker;
             // The flag alone notifies nobody; the preference set next is the change that the kept
             // lines can follow. Every translated text brings its own mark, so the "~~" expected
             // before "Elements" comes from two texts that begin at the same place, one inside the
             // other.
             secondLanguage.on = true;
             setChoice(hmi::param::ParamSys::rootNode()->child(QStringLiteral("prefs")), "language", 1);
         },
         QStringLiteral("~Probe 1: ~~Elements (along)*")},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.edit();
        const QString html = composeSummary(file, &problems);
        // Cut to the first line, so a problem further down does not pass, while the star form
        // still works.
        EXPECT_TRUE(hasLinesInOrder(linesOf(html).mid(0, 1), {step.firstLine}));
        // Compares with a composition that has no cache at all, over the complete HTML and not
        // just the first line.
        EXPECT_EQ(html, composeSummary(file));
    }
    // The marks are still on at this point; without the translator the texts are the source texts
    // again.
    QCoreApplication::removeTranslator(&secondLanguage);
    ParamLocker locker;
    fileList()->remove(file);
}

// Without a file both calls must return and not follow the pointer. A null and an empty string
// compare equal, so either passes.
TEST_F(ComposeSummaryTest, noFileHasAnEmptySummaryAndNoRemarks)
{
    EXPECT_EQ(composeSummary(nullptr), QString());
    EXPECT_EQ(collectRemarks(nullptr, true, QString(), QString()), QStringList());
}

} // namespace
