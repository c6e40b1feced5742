// The XML document of layout, session and palette files: every failure to
// open, read, parse or save is code 4 naming the file and what failed (the
// system's error text, or the line and column), and leaves the file name as
// it was; outside input nested too deep or too large is refused before a DOM
// is built; a saved document loads back as the same tree, the file indented
// by 4 spaces and the embedded bytes by 1; a save that fails midway leaves
// the old file as it was; a document deeper than the limit is not written.
#include "layout/xml/hxmldoc.h"

#include "support/hexception.h"

#include "common/filesizelimit.h"
#include "common/nesteddocuments.h"

#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace {

constexpr int kDeep = 100000;

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

QStringList entriesOf(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

// A root with two levels below it, text and attributes that need escapes.
HXmlDoc smallDocument()
{
    HXmlDoc document(QStringLiteral("layout"));
    QDomElement root = document.createElement(QStringLiteral("layout"));
    root.setAttribute(QStringLiteral("name"), QStringLiteral("A & \"B\""));
    QDomElement sheet = document.createElement(QStringLiteral("sheet"));
    QDomElement item = document.createElement(QStringLiteral("item"));
    item.setAttribute(QStringLiteral("type"), QStringLiteral("HViewFrame"));
    sheet.appendChild(item);
    root.appendChild(sheet);
    QDomElement note = document.createElement(QStringLiteral("note"));
    note.appendChild(document.createTextNode(QStringLiteral("x < y")));
    root.appendChild(note);
    document.appendChild(root);
    return document;
}

// A root with that many children, each with an attribute: about 30 bytes
// each.
HXmlDoc documentOfItems(int children)
{
    HXmlDoc document;
    QDomElement root = document.createElement(QStringLiteral("layout"));
    for (int i = 0; i < children; ++i) {
        QDomElement child = document.createElement(QStringLiteral("item"));
        child.setAttribute(QStringLiteral("id"), i);
        root.appendChild(child);
    }
    document.appendChild(root);
    return document;
}

class HXmlDocTest : public testing::Test
{
protected:
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

    QTemporaryDir m_dir;
};

TEST_F(HXmlDocTest, everyRefusalIsCodeFourNamingTheFileAndWhatFailed)
{
    const QString malformed = path("malformed.xml");
    writeFile(malformed, "<layout>\n  <sheet>\n</layout>\n");
    const QString deep = path("deep.xml");
    writeFile(deep, nestedDocument("layout", kDeep));
    const QString tooLarge = path("large.xml");
    {
        QFile file(tooLarge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(HXmlDoc::kMaxFileBytes + 1)); // sparse: no disk space taken
    }
    const QString missing = path("missing.xml");
    const QString noFolder = path("no/such/folder/saved.xml");
    const QString earlier = path("earlier.xml");
    writeFile(earlier, "<layout/>");

    struct Row
    {
        const char *what;
        std::function<void(HXmlDoc &)> action;
        QStringList expected;
    };
    const Row rows[] = {
        {"a missing file",
         [&](HXmlDoc &d) { d.load(missing); },
         {QStringLiteral("Cannot open ") + missing, QStringLiteral("No such file or directory")}},
        {"a malformed file",
         [&](HXmlDoc &d) { d.load(malformed); },
         {QStringLiteral("Cannot read ") + malformed, QStringLiteral("XML error at line 3, column 9: tag mismatch")}},
        {"a malformed text",
         [](HXmlDoc &d) { d.setContentFromText(QStringLiteral("<layout>\n<sheet></layout>")); },
         {QStringLiteral("XML error at line 2, column 16: tag mismatch")}},
        {"a malformed text with more markup than the depth limit, refused by the depth pass",
         [](HXmlDoc &d) {
             d.setContentFromBytes(wideDocument("layout", HXmlDoc::kMaxDepth).replace("</layout>", "</other>"));
         },
         {QStringLiteral("XML error at line 1, column ")}},
        {"a NUL that the DOM parser would take",
         [](HXmlDoc &d) { d.setContentFromBytes(QByteArray("<layout name=\"a\0b\"/>", 20)); },
         {QStringLiteral("XML error at line 1, column ")}},
        {"a file nested 100 000 levels deep",
         [&](HXmlDoc &d) { d.load(deep); },
         {QStringLiteral("The XML document of ") + deep, QStringLiteral("deeper than 128 levels (line 129,")}},
        {"a text nested 100 000 levels deep",
         [](HXmlDoc &d) { d.setContentFromText(QString::fromLatin1(nestedDocument("layout", kDeep))); },
         {QStringLiteral("The XML document nests elements deeper than 128 levels (line 129,")}},
        {"bytes one level deeper than the limit",
         [](HXmlDoc &d) { d.setContentFromBytes(nestedDocument("layout", HXmlDoc::kMaxDepth + 1)); },
         {QStringLiteral("deeper than 128 levels")}},
        {"a file larger than the limit",
         [&](HXmlDoc &d) { d.load(tooLarge); },
         {QStringLiteral("Cannot read %1: it holds more than 67108864 bytes.").arg(tooLarge)}},
        {"a device that reports no size and never ends",
         [](HXmlDoc &d) { d.load(QStringLiteral("/dev/zero")); },
         {QStringLiteral("Cannot read /dev/zero: it holds more than 67108864 bytes.")}},
        {"a save into a folder that does not exist",
         [&](HXmlDoc &d) { d.save(noFolder); },
         {QStringLiteral("Cannot save ") + noFolder + QStringLiteral(": ")}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        HXmlDoc document;
        document.load(earlier);
        try {
            row.action(document);
            ADD_FAILURE() << "accepted";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            for (const QString &part : row.expected)
                EXPECT_TRUE(e.message().contains(part)) << qPrintable(e.message()) << "\nlacks " << qPrintable(part);
        }
        EXPECT_EQ(document.fileName(), earlier);
    }
    EXPECT_FALSE(QFile::exists(noFolder));
}

TEST_F(HXmlDocTest, aDocumentAsDeepAsTheLimitIsRead)
{
    HXmlDoc document;
    document.setContentFromBytes(nestedDocument("layout", HXmlDoc::kMaxDepth));
    QDomElement element = document.documentElement();
    int depth = 0;
    for (; !element.isNull(); element = element.firstChildElement())
        ++depth;
    EXPECT_EQ(depth, HXmlDoc::kMaxDepth);
}

// A document built, not read, that many elements deep.
HXmlDoc builtNested(int depth)
{
    HXmlDoc document(QStringLiteral("layout"));
    QDomNode parent = document;
    for (int i = 0; i < depth; ++i)
        parent = parent.appendChild(document.createElement(QStringLiteral("split")));
    return document;
}

// What is written must be readable: a tree that gets deeper than the reader
// takes while it is built (a split tree made binary) is refused in both
// forms, and the file it would replace stays as it was.
TEST_F(HXmlDocTest, aDocumentDeeperThanTheLimitIsNotWrittenAndOneAsDeepIsWrittenAndReadBack)
{
    const QString target = path("deep.utlayout");
    const QByteArray old = smallDocument().toXmlBytes();
    writeFile(target, old);
    for (const int depth : {HXmlDoc::kMaxDepth, HXmlDoc::kMaxDepth + 1, 4 * HXmlDoc::kMaxDepth}) {
        SCOPED_TRACE(depth);
        HXmlDoc document = builtNested(depth);
        EXPECT_EQ(HXmlDoc::nestingDepth(document), depth);
        EXPECT_EQ(HXmlDoc::nestingDepth(document.documentElement()), depth);
        if (depth <= HXmlDoc::kMaxDepth) {
            HXmlDoc loaded;
            loaded.setContentFromBytes(document.toXmlBytes());
            EXPECT_EQ(HXmlDoc::nestingDepth(loaded), depth);
            continue;
        }
        try {
            (void)document.toXmlBytes();
            ADD_FAILURE() << "the bytes were written";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_TRUE(e.message().contains(QString::number(HXmlDoc::kMaxDepth))) << qPrintable(e.message());
        }
        try {
            document.save(target);
            ADD_FAILURE() << "the file was saved";
        } catch (const HException &e) {
            EXPECT_EQ(e.code(), HException::FileFormat);
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("Cannot save ") + target)) << qPrintable(e.message());
        }
        EXPECT_EQ(readFile(target), old);
        EXPECT_TRUE(document.fileName().isEmpty());
    }
}

TEST_F(HXmlDocTest, aSavedDocumentLoadsBackAsTheSameTreeIndentedByFourInTheFileAndOneInBytes)
{
    const QByteArray fileForm = "<!DOCTYPE layout>\n"
                                "<layout name=\"A &amp; &quot;B&quot;\">\n"
                                "    <sheet>\n"
                                "        <item type=\"HViewFrame\"/>\n"
                                "    </sheet>\n"
                                "    <note>x &lt; y</note>\n"
                                "</layout>\n";
    QByteArray bytesForm = fileForm;
    bytesForm.replace("    ", " ");

    HXmlDoc written = smallDocument();
    const QString saved = path("saved.xml");
    written.save(saved);
    EXPECT_EQ(written.fileName(), saved);
    EXPECT_EQ(readFile(saved), fileForm);
    EXPECT_EQ(written.toXmlBytes(), bytesForm);

    HXmlDoc loaded;
    loaded.load(saved);
    EXPECT_EQ(loaded.fileName(), saved);
    EXPECT_EQ(loaded.toXmlBytes(), bytesForm);
    EXPECT_EQ(
        loaded.document().documentElement().firstChildElement().firstChildElement().attribute(QStringLiteral("type")),
        QStringLiteral("HViewFrame"));

    loaded.setContentFromBytes(bytesForm);
    EXPECT_TRUE(loaded.fileName().isEmpty());
    EXPECT_EQ(loaded.toXmlBytes(), bytesForm);
    loaded.load(saved);
    loaded.setContentFromText(QString::fromUtf8(fileForm));
    EXPECT_TRUE(loaded.fileName().isEmpty());
    EXPECT_EQ(loaded.toXmlBytes(), bytesForm);
}

// Runs in a child process, which alone carries the file-size limit: 0 when a
// save that fails midway throws code 4 naming the file and leaves the old
// file as it was, and the same save without the limit replaces it.
int failedSaveOutcome()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("session.utsession"));
    const QByteArray old = smallDocument().toXmlBytes();
    {
        QFile file(target);
        if (!file.open(QIODevice::WriteOnly) || file.write(old) != old.size())
            return 10;
    }
    HXmlDoc document = documentOfItems(40000);
    {
        FileSizeLimit limit(4096);
        if (!limit.ok())
            return 11;
        try {
            document.save(target);
            std::fputs("the save reported success\n", stderr);
            return 1;
        } catch (const HException &e) {
            // The system's reason for the short write, with the file's name.
            if (e.code() != HException::FileFormat || !e.message().startsWith(QStringLiteral("Cannot save ") + target)
                || !e.message().endsWith(QString::fromLocal8Bit(std::strerror(EFBIG)))) {
                std::fprintf(stderr, "code %d: %s\n", e.code(), qPrintable(e.message()));
                return 2;
            }
        }
    }
    if (readFile(target) != old) {
        std::fputs("the old file changed\n", stderr);
        return 3;
    }
    if (entriesOf(dir) != QStringList(QStringLiteral("session.utsession"))) {
        std::fprintf(stderr, "left in the folder: %s\n", qPrintable(entriesOf(dir).join(QLatin1Char(' '))));
        return 4;
    }
    document.save(target);
    return readFile(target) == document.document().toByteArray(HXmlDoc::kFileIndent) ? 0 : 5;
}

TEST(HXmlDocSave, aWriteThatFailsMidwayLeavesTheOldFileAndIsCodeFour)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(failedSaveOutcome()), testing::ExitedWithCode(0), "");
}

} // namespace
