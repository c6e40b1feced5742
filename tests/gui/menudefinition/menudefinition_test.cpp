// The menu definition's parser and the expansion of its sections: the row
// kinds, the flags, the markers, and the errors of bad definitions,
// parse errors naming the source and the line.
#include "gui/menudefinition/applicationmenudefinition.h"
#include "gui/menudefinition/menudefinition.h"

#include "support/hexception.h"

#include "common/qtprinters.h"
#include "menurowtexts.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

using hmi::gui::MenuDefinition;
using hmi::gui::MenuRow;

namespace {

// Only a name for the error messages: the texts are parsed from memory, and no file of this name
// is opened.
const QString kSource = QStringLiteral("menu.txt");

// What must fail: nothing, the parse (with the program's exception or a
// runtime error) or the expansion.
enum class Outcome {
    Expands,
    // The parser throws this for a header without its closing bracket.
    ParseException,
    // The parser throws this for a row with a flag it does not know, including an empty one.
    ParseRuntimeError,
    // The text parses, and only expanding the section throws. Unknown includes and cycles show up
    // here, not while parsing.
    ExpansionError
};

// One definition text with the arguments for expanding one of its sections. The members are filled
// by position in the table below, so a new member or a changed order affects each entry there.
struct Case
{
    const char *what;
    // Bytes and not a QString, as line ends and tabs matter to some cases.
    QByteArray text;
    // The sections the definition holds after parsing, also after a failure.
    QStringList sections;
    // The section to expand. It is not used when the parse is expected to fail.
    QString section;
    // Takes the place of %FILE%. An empty text means that no file is given, which is an error only
    // for rows that need one, such as a group header.
    QString fileReplacement;
    // A second marker, which the caller of the expansion chooses, unlike %FILE%. Empty in the
    // cases that replace nothing more.
    QString marker;
    QString replacement;
    // Also decides how the next member is read: as whole rows in order for Expands, otherwise as
    // fragments of the message.
    Outcome outcome;
    // The expanded rows, or texts that the error message contains.
    QStringList expected;
};

// Sections s1 to sN each include the one before twice; s0 holds the rows.
QByteArray fanOut(int levels, const QByteArray &firstRows)
{
    // Each level doubles the rows: fanOut(2, "x\n") makes s2 include s1 twice and each s1 include
    // s0 twice, so s2 expands to 4 rows from a text of a few lines. At level n it is 2^n times the
    // rows of s0.
    QByteArray text = "[s0]\n" + firstRows;
    // The first arg() fills %1 and the second fills both %2, so one number serves the two
    // includes.
    for (int i = 1; i <= levels; ++i)
        text += QStringLiteral("[s%1]\n<s%2>\n<s%2>\n").arg(i).arg(i - 1).toUtf8();
    return text;
}

QStringList fanOutSections(int levels)
{
    QStringList names;
    for (int i = 0; i <= levels; ++i)
        names << QStringLiteral("s%1").arg(i);
    // The definition reports its names in text order, where s10 comes before s2, so the counting
    // order would not match from eleven sections on.
    names.sort();
    return names;
}

// Each case runs through the same steps: parse, compare the section names, expand if the parse
// passed, and compare the rows or the message. A failure in one case does not stop the others.
TEST(MenuDefinitionTest, sectionsParseAndExpandByTheKindsOfTheirRowsOrFailNamingWhatIsWrong)
{
    // With this replacement a group header (g) stands for the row %FILE%/misc/g and expands to
    // files/1/misc/g/@.
    const QString file = QStringLiteral("files/1");
    // Makes the total length the limit that is hit. Fourteen levels give 2^14 = 16384 rows, below
    // the 65536 allowed, but 16384 * 2000 is over 32 million characters.
    const QByteArray longRow = QByteArray(2000, 'a') + '\n';
    // The file marker is replaced first and the second marker is looked for in the result: with p%
    // for the file, %FILE%SCAN%/x becomes p%SCAN%/x, and replacing %SCAN% by s gives ps/x. The
    // three fan-out cases need a limit checked during the expansion. Twenty levels would give
    // 2^20, over a million rows. Sixty levels over an empty section give no rows at all, yet must
    // fail with the same message, because visiting 2^60 includes would never end.
    const Case cases[] = {
        {"comments and empty lines only",
         "# one\n\n   # two\n\t\n",
         {},
         "inspection",
         file,
         "",
         "",
         Outcome::ExpansionError,
         {"Unknown menu section: inspection"}},
        {"a header with blanks around it and text after its bracket",
         "   [a] and more  \np\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::Expands,
         {"p/@"}},
        {"rows before the first header and those after [] share the empty name",
         "early\n[x]\nmid\n[]\nlate\n",
         {"", "x"},
         "",
         "",
         "",
         "",
         Outcome::Expands,
         {"early/@", "late/@"}},
        {"a section written twice collects both places in file order",
         "[a]\nx\n[b]\ny\n[a]\nz\n",
         {"a", "b"},
         "a",
         "",
         "",
         "",
         Outcome::Expands,
         {"x/@", "z/@"}},
        {"carriage returns end lines and tabs inside a row stay",
         "[a]\r\n  x\ty LOCKABLE \r\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::Expands,
         {"x\ty/@ LOCKABLE"}},
        {"flags in any order and repeated",
         "[a]\np HIDEABLE LOCKABLE HIDEABLE\nq HIDEABLE\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::Expands,
         {"p/@ LOCKABLE HIDEABLE", "q/@ HIDEABLE"}},
        {"two blanks before a flag give an empty piece",
         "[a]\nok\np  LOCKABLE\nlater\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ParseRuntimeError,
         {"menu.txt:3:", "flag \"\"", "\"p\"", "section \"a\""}},
        {"a flag other than the two",
         "[sec]\np LOCKED\n",
         {"sec"},
         "sec",
         "",
         "",
         "",
         Outcome::ParseRuntimeError,
         {"menu.txt:2:", "\"LOCKED\"", "\"p\"", "\"sec\""}},
        {"flags are compared with case",
         "[a]\np lockable\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ParseRuntimeError,
         {"menu.txt:2:", "\"lockable\""}},
        {"a header without its closing bracket keeps what came before",
         "[a]\nx\n\n[broken\n[b]\ny\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ParseException,
         {"menu.txt:4:", "\"[broken\""}},
        {"an empty section expands to nothing", "[e]\n[f]\nx\n", {"e", "f"}, "e", file, "", "", Outcome::Expands, {}},
        {"a group header becomes its entry without flags; members keep theirs",
         "[a]\n(g) LOCKABLE\n>%FILE%/config/x LOCKABLE HIDEABLE\n>%FILE%/y\n",
         {"a"},
         "a",
         file,
         "",
         "",
         Outcome::Expands,
         {"files/1/misc/g/@", ">files/1/config/x/@ LOCKABLE HIDEABLE", ">files/1/y/@"}},
        {"a path that already ends in /@ gets no second one",
         "[a]\np/@\nq/@x\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::Expands,
         {"p/@", "q/@x/@"}},
        {"the second marker is replaced with its case, others stay",
         "[a]\n%PROBE%/x\n%SCAN%/y\n%scan%/z\n%FILE%/%SCAN%/w\n%file%/v\n",
         {"a"},
         "a",
         file,
         "%SCAN%",
         "files/1/config/scans/#0",
         Outcome::Expands,
         {"%PROBE%/x/@", "files/1/config/scans/#0/y/@", "%scan%/z/@", "files/1/files/1/config/scans/#0/w/@",
          "%file%/v/@"}},
        {"an empty replacement removes the marker",
         "[a]\n%SCAN%/y\n",
         {"a"},
         "a",
         "",
         "%SCAN%",
         "",
         Outcome::Expands,
         {"/y/@"}},
        {"markers side by side and between stray percent signs are each replaced",
         "[a]\n%SCAN%%SCAN%/%FILE%%SCAN%%FILE%/%%SCAN%%\n",
         {"a"},
         "a",
         "f",
         "%SCAN%",
         "s",
         Outcome::Expands,
         {"ss/fsf/%s%/@"}},
        {"the marker is looked for after the file is replaced",
         "[a]\n%FILE%SCAN%/x\n%y%FILE%%\nSCANX/%FILE%\n",
         {"a"},
         "a",
         "p%",
         "%SCAN%",
         "s",
         Outcome::Expands,
         {"ps/x/@", "%yp%%/@", "SCANX/p%/@"}},
        {"a marker that holds the file's replacement, or is not enclosed in percent signs",
         "[a]\n%y%FILE%%\nSCANX/%FILE%\n",
         {"a"},
         "a",
         "/f",
         "%y/f%",
         "R",
         Outcome::Expands,
         {"R/@", "SCANX//f/@"}},
        {"a marker not enclosed in percent signs",
         "[a]\nSCANX/%FILE%SCAN\n",
         {"a"},
         "a",
         "/f",
         "SCAN",
         "s",
         Outcome::Expands,
         {"sX//fs/@"}},
        {"a file row without a file replacement",
         "[a]\nfine\n%FILE%/x\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"%FILE%/x", "no file"}},
        {"the file marker is found in any case",
         "[a]\n%File%/x\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"%File%/x"}},
        {"a group header needs a file replacement",
         "[a]\n(g)\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"%FILE%/misc/g"}},
        {"includes expand in place and may repeat",
         "[a]\nfirst\n<b>\n<b>\nlast\n[b]\nx HIDEABLE\n",
         {"a", "b"},
         "a",
         "",
         "",
         "",
         Outcome::Expands,
         {"first/@", "x/@ HIDEABLE", "x/@ HIDEABLE", "last/@"}},
        {"a group inside an included section opens only there",
         "[a]\n<b>\nplain\n[b]\n(g)\n>m\n",
         {"a", "b"},
         "a",
         file,
         "",
         "",
         Outcome::Expands,
         {"files/1/misc/g/@", ">m/@", "plain/@"}},
        {"a member right after an include fails, even after a header",
         "[a]\n(g)\n>m\n<b>\n>n\n[b]\nx\n",
         {"a", "b"},
         "a",
         file,
         "",
         "",
         Outcome::ExpansionError,
         {"section \"a\"", ">n"}},
        {"the group of an included section does not reach the includer",
         "[a]\n<b>\n>n\n[b]\n(g)\n>m\n",
         {"a", "b"},
         "a",
         file,
         "",
         "",
         Outcome::ExpansionError,
         {"section \"a\"", ">n"}},
        {"a plain row closes the group",
         "[a]\n(g)\n>m\nplain\n>n\n",
         {"a"},
         "a",
         file,
         "",
         "",
         Outcome::ExpansionError,
         {">n"}},
        {"a member with no header", "[a]\n>m\n", {"a"}, "a", file, "", "", Outcome::ExpansionError, {">m"}},
        {"an include of an unknown section",
         "[a]\n<missing>\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"Unknown menu section: missing", "\"a\""}},
        {"a section that includes itself",
         "[a]\nx\n<a>\n",
         {"a"},
         "a",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"\"a\" includes itself", "a -> a"}},
        {"a cycle of three sections",
         "[a]\n<b>\n[b]\n<c>\n[c]\nx\n<a>\n",
         {"a", "b", "c"},
         "a",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"a -> b -> c -> a"}},
        {"a cycle below the expanded section",
         "[top]\n<a>\n[a]\n<b>\n[b]\n<a>\n",
         {"a", "b", "top"},
         "top",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"top -> a -> b -> a"}},
        {"includes that fan out to more rows than an expansion may have",
         fanOut(20, "x\n"),
         fanOutSections(20),
         "s20",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"\"s20\"", "65536 rows"}},
        {"includes that fan out over empty sections",
         fanOut(60, ""),
         fanOutSections(60),
         "s60",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"\"s60\"", "65536 rows"}},
        {"includes that fan out a long row",
         fanOut(14, longRow),
         fanOutSections(14),
         "s14",
         "",
         "",
         "",
         Outcome::ExpansionError,
         {"\"s14\"", "characters"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new definition for each case, so that nothing but the stale text below can be left in
        // it.
        MenuDefinition definition;
        // Fills the definition first, so that the check of the section names also shows that a
        // parse replaces the former content. No case lists "stale", so it must be gone even when
        // the second parse fails.
        definition.parse("[stale]\nold\n", kSource);
        // Doubles as the sign that the parse failed: while it is empty, the expansion is tried.
        QString message;
        try {
            definition.parse(c.text, kSource);
            // Reached only when the parse did not throw, so a text that should have been refused
            // fails here.
            EXPECT_TRUE(c.outcome == Outcome::Expands || c.outcome == Outcome::ExpansionError);
        } catch (const HException &error) {
            // The kind of exception is part of what is tested. The two handlers each accept one
            // outcome, so a bad flag reported as an HException fails here, and a broken header
            // reported as a runtime error fails in the other.
            EXPECT_EQ(c.outcome, Outcome::ParseException) << error.what();
            EXPECT_EQ(error.code(), HException::Internal);
            message = error.message();
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(c.outcome, Outcome::ParseRuntimeError) << error.what();
            message = QString::fromUtf8(error.what());
        }
        // Runs after a failed parse too. The sections up to the bad line stay and those after it
        // are not read: in the case of the broken header "a" is there and "b" is not.
        EXPECT_EQ(definition.sectionNames(), c.sections);
        // Skips the expansion after a failed parse, which would put a second message in place of
        // the first.
        if (message.isEmpty()) {
            try {
                // The member rows keep their leading > in the result, while a group header comes
                // out as a plain path, so the two can still be told apart.
                const QVector<MenuRow> rows =
                    definition.expandSection(c.section, c.fileReplacement, c.marker, c.replacement);
                // Fails when a section expands that should not. The message then stays empty, so
                // the expected fragments below are reported as lacking too.
                EXPECT_EQ(c.outcome, Outcome::Expands);
                // Compares rows as texts, flags included, in a fixed order of the flags: HIDEABLE
                // LOCKABLE HIDEABLE in the definition is LOCKABLE HIDEABLE here. Order and
                // repeated rows count.
                EXPECT_EQ(menuRowTexts(rows), c.expected);
            } catch (const std::runtime_error &error) {
                EXPECT_EQ(c.outcome, Outcome::ExpansionError) << error.what();
                message = QString::fromUtf8(error.what());
            }
        }
        // For a case that expands, the expected texts are rows and were compared above, so there
        // is nothing to look for in a message.
        for (const QString &part : (c.outcome == Outcome::Expands ? QStringList() : c.expected))
            EXPECT_TRUE(message.contains(part)) << qPrintable(message) << " lacks " << qPrintable(part);
    }
}

// An empty section is listed among the names and expands to no rows, but hasSection() answers
// false for it as for an unknown one. Callers that must tell the two apart cannot use hasSection()
// for it.
TEST(MenuDefinitionTest, anEmptySectionExistsWithoutCountingAsASection)
{
    MenuDefinition definition;
    definition.parse("[empty]\n[full]\nx\n", kSource);
    EXPECT_FALSE(definition.hasSection(QStringLiteral("empty")));
    EXPECT_TRUE(definition.hasSection(QStringLiteral("full")));
    EXPECT_FALSE(definition.hasSection(QStringLiteral("missing")));
}

TEST(MenuDefinitionTest, loadingNamesTheFileThatCannotBeOpenedOrThatHoldsABadLine)
{
    // Removes the folder and the files in it when the test ends, also after a failed assertion.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString missing = folder.filePath(QStringLiteral("missing.txt"));
    // The call must throw; getting past it is reported as a failure. Only HException is handled,
    // as it is the kind expected for a file that cannot be opened.
    try {
        hmi::gui::loadMenuDefinition(missing);
        ADD_FAILURE() << "a missing file loads";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::Internal);
        EXPECT_TRUE(error.message().contains(missing)) << error.what();
    }

    const QString bad = folder.filePath(QStringLiteral("bad.txt"));
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The header without its bracket is on the third line, which is the number that the message
    // must give.
    file.write("[good]\nrow\n[bad\n");
    // Closing writes out what the file object still buffers; without it the loader could find the
    // file empty.
    file.close();
    try {
        hmi::gui::loadMenuDefinition(bad);
        ADD_FAILURE() << "a header without its bracket loads";
    } catch (const HException &error) {
        // The path stands where the parser puts its source name, so the message has the form
        // path:line: as for a text parsed from memory.
        EXPECT_TRUE(error.message().contains(bad + QStringLiteral(":3:"))) << error.what();
    }
    // The loaded definition is reached through free functions and outlives the call that threw. It
    // also outlives this test, so the section "good" remains there for whatever runs later in the
    // process.
    EXPECT_TRUE(hmi::gui::hasMenuSection(QStringLiteral("good"))) << "what came before the bad line stays";
}

} // namespace
