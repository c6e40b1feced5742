// The entry operations of layout XML: a failed load leaves the caller's
// context exactly as it was and says which file and why; loading a file
// through the context clears it first and takes the file's path; an empty
// text is an empty layout.
#include "layoutsamples.h"

#include "layout/records/layoutcontext.h"
#include "layout/xml/layoutxmldoc.h"

#include "support/hexception.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace layout_samples;

namespace {

// Creates the file or replaces what it holds. The fatal assertion returns from this helper only,
// not from the test that calls it, so a file that cannot be opened is reported here while the
// caller still goes on to its load.
void writeLayoutFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

TEST(LayoutXmlDocFileTest, aFailedLoadLeavesTheContextAsItWasAndNamesTheFileAndTheReason)
{
    // The directory is removed with its files when the test ends. The name missing.xml is only
    // formed and never written, which is what makes the first row fail on opening.
    const QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.xml"));
    const QString notLayout = dir.filePath(QStringLiteral("palette.xml"));
    writeLayoutFile(notLayout, "<Palette/>");
    const QString broken = dir.filePath(QStringLiteral("broken.xml"));
    writeLayoutFile(broken, "<QuillonLayout><SheetGroup>");
    struct Row
    {
        const char *what;
        std::function<void(LayoutXmlDoc &, LayoutContext &)> load;
        QStringList parts;
    };
    // Each part must occur somewhere in the message. The rows for malformed markup give only the
    // prefix and the position, so the parser's own wording between them may change.
    const Row rows[] = {
        {"a missing file",
         [&](LayoutXmlDoc &d, LayoutContext &c) { d.loadContextFromFile(c, missing); },
         {QStringLiteral("Cannot read the layout ") + missing + QStringLiteral(": Cannot open ") + missing}},
        {"a document of another kind",
         [&](LayoutXmlDoc &d, LayoutContext &c) { d.loadContextFromFile(c, notLayout); },
         {QStringLiteral("Cannot read the layout ") + notLayout + QStringLiteral(": The document is not a layout.")}},
        {"a malformed file",
         [&](LayoutXmlDoc &d, LayoutContext &c) { d.loadContextFromFile(c, broken); },
         {QStringLiteral("Cannot read the layout ") + broken, QStringLiteral("line 1")}},
        {"a text larger than a file may be",
         [](LayoutXmlDoc &d, LayoutContext &c) {
             // One byte above the limit, all spaces. The expected message spells the limit out as
             // a literal, so a change of kMaxFileBytes has to be made in that text too.
             d.loadContextFromText(c, QByteArray(int(HXmlDoc::kMaxFileBytes) + 1, ' '));
         },
         {QStringLiteral("Cannot read the session layout: it holds more than 67108864 bytes.")}},
        {"a text that is not a layout",
         [](LayoutXmlDoc &d, LayoutContext &c) { d.loadContextFromText(c, "<QuillonLayout><Sheet"); },
         {QStringLiteral("Cannot read the session layout: "), QStringLiteral("line 1")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // A new sample for each row, so that a context damaged by one load cannot affect the next.
        // The multi-file kind fills the most fields, file keys among them.
        const LayoutContext before = sampleContext(LayoutContext::MultiFile);
        LayoutContext context = before;
        LayoutXmlDoc document;
        try {
            row.load(document, context);
            ADD_FAILURE() << "loaded";
        } catch (const HException &error) {
            EXPECT_EQ(error.code(), HException::FileFormat);
            for (const QString &part : row.parts)
                EXPECT_TRUE(error.message().contains(part)) << qPrintable(error.message());
        }
        // This comparison leaves ids and file keys aside. The two checks after it look at one of
        // each directly, the cursor id 11 and the key "file-1", since a context rebuilt with new
        // ids would pass as alike.
        EXPECT_EQ(contextDifference(before, context), QString());
        EXPECT_EQ(context.sheets[0][0].items[0].cursors[0].id, 11);
        EXPECT_EQ(context.files[0].fileKey, QStringLiteral("file-1"));
    }
}

TEST(LayoutXmlDocFileTest, theContextLoadsAFileIntoAClearedContextUnderTheFilesPath)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("weld.xml"));
    LayoutContext written = sampleContext(LayoutContext::SingleFile);
    // A stored path that differs from the place of the file shows which of the two the load takes.
    written.path = QStringLiteral("/elsewhere/other.xml");
    writeLayoutFile(path, written.toXmlText());

    // The target starts as another kind with two keyed files, so anything that survives the
    // clearing shows in the kind, the file count or the key.
    LayoutContext context = sampleContext(LayoutContext::MultiFile);
    context.loadFromFile(path);
    EXPECT_EQ(context.path, path);
    EXPECT_EQ(context.kind, LayoutContext::SingleFile);
    EXPECT_EQ(context.files.size(), 1);
    EXPECT_TRUE(context.files[0].fileKey.isEmpty());

    // The text keeps the path it holds.
    const LayoutContext fromText(written.toXmlText());
    EXPECT_EQ(fromText.path, QStringLiteral("/elsewhere/other.xml"));
    // Constructing from a path has to give what loadFromFile gave, the path included, whereas the
    // constructor above received the XML itself.
    const LayoutContext constructed(path);
    EXPECT_EQ(contextDifference(context, constructed), QString());

    // A failed load through the context leaves it cleared.
    EXPECT_THROW(context.loadFromFile(dir.filePath(QStringLiteral("gone.xml"))), HException);
    // This differs from loadContextFromFile of LayoutXmlDoc, which keeps the old content on
    // failure. A caller of loadFromFile who may still need the old layout has to keep a copy.
    EXPECT_TRUE(context.sheets.empty());
    EXPECT_TRUE(context.path.isEmpty());
}

TEST(LayoutXmlDocFileTest, anEmptyTextIsAnEmptySingleScanLayout)
{
    // Starting from a filled sample of another kind makes each check below prove a reset and not
    // just a default value.
    LayoutContext context = sampleContext(LayoutContext::MultiFile);
    context.loadFromXmlText(QByteArray());
    EXPECT_EQ(context.kind, LayoutContext::SingleScan);
    EXPECT_TRUE(context.sheets.empty());
    EXPECT_TRUE(context.files.isEmpty());
    EXPECT_TRUE(context.cursorLinks.isEmpty());
    EXPECT_TRUE(context.path.isEmpty());
    // And back: an empty context is an empty text.
    EXPECT_TRUE(context.toXmlText().isEmpty());
    // The kind alone is worth storing: written as an empty text, this context would come back as
    // SingleScan.
    context.kind = LayoutContext::SingleFile;
    EXPECT_FALSE(context.toXmlText().isEmpty());
}

} // namespace
