// The next data file's name: the keywords' texts in their fixed order, the
// increment rule, and a name that stays in its folder whatever the texts of
// the configuration hold.
#include "document/filelist.h"
#include "document/filenode.h"
#include "document/paramtextformatter.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/inspection/datafilenameparam.h"
#include "config/inspection/inspectionconfig.h"
#include "config/part/partconfig.h"

#include "param/core/leaf.h"
#include "param/core/paramlocker.h"
#include "param/enums/encodersetup.h"
#include "param/enums/fileincrement.h"
#include "param/units/namedvaluelist.h"

#include "document/openfilesfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <iterator>

namespace {

using hmi::param::Leaf;
using hmi::param::Param;
using hmi::param::ParamLocker;

// A text to store in the configuration, with the object name of the leaf that takes it.
struct Text
{
    const char *member;
    QString text;
};

// One row of the naming table. The files are created in a temporary folder before the name is
// formed; a row without files passes an empty folder path, so its number can come from the start
// index alone.
struct NameCase
{
    const char *name;
    QString pattern;
    int increment;
    int startIndex;
    QList<Text> texts;
    QStringList files;
    QString expected;
};

class ParamTextFormatterTest : public OpenFilesTest
{
protected:
    // The base class must run first, since it creates the file list that the new node is appended
    // to.
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        ParamLocker locker;
        file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
    }

    // Finds the leaf by its object name, in the inspection part of the configuration first and
    // then in the part's. The assertions return from this helper only, so a failed set is reported
    // but the calling test runs on.
    void set(const char *member, const QString &text)
    {
        ParamLocker locker;
        ConfigRoot *config = file->configRoot();
        Param *node = config->inspection()->findChild(QLatin1String(member));
        if (!node)
            node = config->part()->findChild(QLatin1String(member));
        auto *leaf = qobject_cast<Leaf *>(node);
        ASSERT_TRUE(leaf) << member;
        // A set that returns false still passes when the leaf already shows the text, as when an
        // empty text is cleared again.
        ASSERT_TRUE(leaf->setValueText(text) || leaf->plainValueText() == text) << member;
    }

    // Brings the one file of the test to the state of a case. All six texts are cleared before the
    // case's own are set, because the cases of a table share the file and a text left by the
    // previous row would show up in the next name.
    void setUp(const NameCase &c)
    {
        set("dataFilename", c.pattern);
        set("incrementType", QString::number(c.increment));
        set("startIndex", QString::number(c.startIndex));
        for (const char *member :
             {"jobCustomerName", "site", "operatorName", "component", "partSerialNumber", "locationRef"})
            set(member, QString());
        for (const Text &t : c.texts)
            set(t.member, t.text);
    }

    FileNode *file = nullptr;
};

// Each keyword that the pattern offers as a choice takes the text it names.
TEST_F(ParamTextFormatterTest, everyOfferedKeywordTakesATextOfTheConfiguration)
{
    // The order must match that of the offered choices from index 1 on, because the loop pairs
    // choice i with members[i - 1]: choice 1 must give J1.
    const struct
    {
        const char *member;
        const char *text;
    } members[] = {{"jobCustomerName", "J1"},  {"site", "S1"},       {"operatorName", "O1"}, {"component", "C1"},
                   {"partSerialNumber", "N1"}, {"locationRef", "L1"}};
    const hmi::param::NamedValueList &choices = DataFilenameParam::namingChoices();
    // Choice 0 names no keyword and is skipped. The size check also stops the loop from indexing
    // past the table when a choice is added without a row here.
    ASSERT_EQ(choices.size(), 1 + int(std::size(members)));
    for (int i = 1; i < choices.size(); ++i) {
        // The choice's own value serves as the pattern, and no increment is appended, so the name
        // is the keyword's text alone. All six texts are then filled, so a keyword that picked the
        // wrong one would show.
        setUp({"", choices.at(i).second.toString(), NoFileIncrement, 1, {}, {}, QString()});
        for (const auto &m : members)
            set(m.member, QLatin1String(m.text));
        ParamLocker locker;
        EXPECT_EQ(ParamTextFormatter(file).format(QString()), QLatin1String(members[i - 1].text))
            << qPrintable(choices.at(i).second.toString());
    }
}

TEST_F(ParamTextFormatterTest, theNameFollowsThePatternTheIncrementAndTheFolder)
{
    // The blank inside the text is dropped in the name: "ACME Corp" becomes ACMECorp.
    const QList<Text> acme = {{"jobCustomerName", QStringLiteral("ACME Corp")}};
    // The running number is the larger of the start index and the highest number found plus one,
    // padded to at least four digits: files up to 0041 with start index 3 give 0042, with start
    // index 100 they give 0100. Numbers are compared by value, so 10000 beats 9999 and 10001
    // follows. Only files with exactly the same prefix count: ACMECorp_x_0100 and 0500 don't raise
    // ACMECorp's number.
    const NameCase cases[] = {
        {"no keyword and no increment", QStringLiteral("Inspection"), NoFileIncrement, 1, acme, {}, QString()},
        {"the keywords' order, not the pattern's",
         QStringLiteral("Location then Job"),
         NoFileIncrement,
         1,
         {{"jobCustomerName", QStringLiteral("ACME")}, {"locationRef", QStringLiteral("Bay 4")}},
         {},
         QStringLiteral("ACME_Bay4")},
        {"a text of blanks adds nothing",
         QStringLiteral("site job component"),
         NoFileIncrement,
         1,
         {{"jobCustomerName", QStringLiteral("ACME")}, {"site", QStringLiteral("   ")}},
         {},
         QStringLiteral("ACME")},
        {"start index 7", QStringLiteral("job"), RunningIndexIncrement, 7, acme, {}, QStringLiteral("ACMECorp_0007")},
        {"start index 12345",
         QStringLiteral("job"),
         RunningIndexIncrement,
         12345,
         acme,
         {},
         QStringLiteral("ACMECorp_12345")},
        {"a folder numbered up to 0041",
         QStringLiteral("job"),
         RunningIndexIncrement,
         3,
         acme,
         {"ACMECorp_0007.utdata", "ACMECorp_0041.utdata"},
         QStringLiteral("ACMECorp_0042")},
        {"a folder holding 9999 and 10000",
         QStringLiteral("job"),
         RunningIndexIncrement,
         1,
         acme,
         {"ACMECorp_9999.utdata", "ACMECorp_10000.utdata"},
         QStringLiteral("ACMECorp_10001")},
        {"a folder holding 0041 and 12345",
         QStringLiteral("job"),
         RunningIndexIncrement,
         1,
         acme,
         {"ACMECorp_0041.utdata", "ACMECorp_12345.utdata"},
         QStringLiteral("ACMECorp_12346")},
        {"names of another prefix",
         QStringLiteral("job"),
         RunningIndexIncrement,
         1,
         acme,
         {"ACMECorp_0041.utdata", "ACMECorp_x_0100.utdata", "0500.utdata"},
         QStringLiteral("ACMECorp_0042")},
        {"no keyword part: the bare numbers",
         QStringLiteral("Inspection"),
         RunningIndexIncrement,
         1,
         {},
         {"0500.utdata", "ACMECorp_0900.utdata"},
         QStringLiteral("0501")},
        {"a higher start index wins",
         QStringLiteral("job"),
         RunningIndexIncrement,
         100,
         acme,
         {"ACMECorp_0041.utdata"},
         QStringLiteral("ACMECorp_0100")},
        {"positions of disabled axes",
         QStringLiteral("job"),
         PositionIncrement,
         1,
         acme,
         {},
         QStringLiteral("ACMECorp")},
    };
    for (const NameCase &c : cases) {
        setUp(c);
        // Each case gets a folder of its own, since files left by an earlier row would raise the
        // next number.
        QTemporaryDir folder;
        // Opening for writing creates an empty file, which is enough because these cases differ in
        // the files' names alone.
        for (const QString &name : c.files)
            QFile(QDir(folder.path()).filePath(name)).open(QIODevice::WriteOnly);
        EXPECT_EQ(ParamTextFormatter(file).format(c.files.isEmpty() ? QString() : folder.path()), c.expected) << c.name;
    }
}

TEST_F(ParamTextFormatterTest, configurationTextsCannotLeadTheNameOutOfItsFolder)
{
    // Texts that would climb out of the folder, name an absolute path, act as a separator or put
    // control characters into the name.
    const QString hostile[] = {QStringLiteral("../../etc"),
                               QStringLiteral("/tmp/x"),
                               QStringLiteral("a\\b"),
                               QStringLiteral(".."),
                               QStringLiteral("."),
                               QStringLiteral("x") + QChar(0) + "y",
                               QStringLiteral("line\nbreak\r"),
                               QStringLiteral("tab\tbed")};
    QTemporaryDir folder;
    for (const QString &text : hostile) {
        // The same text goes into four of the six keywords, so it is tried at the start, in the
        // middle and at the end of the joined part.
        setUp({"",
               QStringLiteral("job site operator component serial location"),
               RunningIndexIncrement,
               1,
               {{"jobCustomerName", text}, {"site", text}, {"component", text}, {"locationRef", text}},
               {},
               {}});
        const QString name = ParamTextFormatter(file).format(folder.path());
        EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[/\\\\\\x00-\\x1f]")))) << qPrintable(name);
        // Resolving the name against the folder shows where a file would land: a "../" left in it
        // would give another directory.
        const QFileInfo written(QDir(folder.path()).filePath(name + QStringLiteral(".utdata")));
        EXPECT_EQ(written.absoluteDir(), QDir(folder.path())) << qPrintable(name);
        // No file is written in this loop, so the folder stays empty and the number is 0001 for
        // each text.
        EXPECT_TRUE(name.endsWith(QStringLiteral("0001"))) << qPrintable(name);
    }
    // A part that is just "." or ".." is dropped, also with blanks around it, as these name
    // directories. Three dots are an ordinary name and stay. Separators and control characters
    // each become one underscore.
    EXPECT_EQ(ParamTextFormatter::namePart(QStringLiteral("..")), QString());
    EXPECT_EQ(ParamTextFormatter::namePart(QStringLiteral(" . ")), QString());
    EXPECT_EQ(ParamTextFormatter::namePart(QStringLiteral("a/b\\c\nd")), QStringLiteral("a_b_c_d"));
    EXPECT_EQ(ParamTextFormatter::namePart(QStringLiteral("...")), QStringLiteral("..."));
}

TEST_F(ParamTextFormatterTest, aDateIncrementEndsInTheDateAndTime)
{
    setUp({"", QStringLiteral("job"), DateAndTimeIncrement, 1, {{"jobCustomerName", QStringLiteral("ACME")}}, {}, {}});
    const QString name = ParamTextFormatter(file).format(QString());
    // The clock runs on between forming and checking the name, so only its shape is compared:
    // year, month and day, then hour, minute and second, with hyphens inside each group.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^ACME_\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d$")).match(name).hasMatch())
        << qPrintable(name);
}

TEST_F(ParamTextFormatterTest, thePatternsDescriptionNamesTheFormattersResult)
{
    // The description gets the formatter's result only through this installation, which therefore
    // comes before the text is read.
    installDataFilenameDescription();
    setUp({"", QStringLiteral("job"), RunningIndexIncrement, 7, {{"jobCustomerName", QStringLiteral("ACME")}}, {}, {}});
    ParamLocker locker;
    const QString description = file->configRoot()->inspection()->dataFilename()->descriptionText();
    // Only the end is compared, so the words before the name may change. Start index 7 and the
    // text ACME give ACME_0007.
    EXPECT_TRUE(description.endsWith(QStringLiteral("ACME_0007"))) << qPrintable(description);
}

} // namespace
