// The keywords that the data file name offers, and the label it shows for
// the one it is.
#include "config/inspection/datafilenameparam.h"

#include "param/units/namedvaluelist.h"

#include "inspectionprofilefixture.h"

namespace {

using namespace inspectiontests;
using DataFilenameChoicesTest = InspectionProfileTest;

TEST_F(DataFilenameChoicesTest, theFileOwnNameComesFirstThenTheSixKeywords)
{
    const hmi::param::NamedValueList &choices = DataFilenameParam::namingChoices();
    ASSERT_EQ(choices.size(), 7);
    EXPECT_EQ(choices.at(0).second.toString(), QStringLiteral("FILE"));
    EXPECT_EQ(choices.at(0).second.toString(), DataFilenameParam::wholeFileNameKeyword());
    EXPECT_NE(choices.at(0).first, choices.at(0).second.toString()) << "a label of its own";
    const QStringList keywords = {"job", "site", "operator", "component", "serial", "location"};
    // Starts at 1 because entry 0 is the only one whose label differs from its value; keyword i -
    // 1 belongs to entry i.
    for (int i = 1; i < 7; ++i) {
        EXPECT_EQ(choices.at(i).second.toString(), keywords.at(i - 1));
        EXPECT_EQ(choices.at(i).first, keywords.at(i - 1)) << "labelled by itself";
    }
    // Comparing addresses shows that each call returns the same list, not an equal copy.
    EXPECT_EQ(&DataFilenameParam::namingChoices(), &choices) << "built once";
}

TEST_F(DataFilenameChoicesTest, aNameShowsTheLabelOfItsChoiceOrItselfWhenItIsNone)
{
    ConfigRoot *config = makeRoot(QStringLiteral("D1"));
    DataFilenameParam *name = config->inspection()->dataFilename();
    // The whole value is compared, with its case: "job site" contains two keywords but is no
    // choice, and "file" does not match "FILE". Such names have an empty label and are displayed
    // as they are.
    const struct
    {
        QString value;
        QString label;
        QString shown;
    } cases[] = {
        {QStringLiteral("FILE"), QStringLiteral("File name"), QStringLiteral("File name")},
        {QStringLiteral("site"), QStringLiteral("site"), QStringLiteral("site")},
        {QStringLiteral("Inspection"), QString(), QStringLiteral("Inspection")},
        {QStringLiteral("job site"), QString(), QStringLiteral("job site")},
        {QStringLiteral("file"), QString(), QStringLiteral("file")},
    };
    ParamLocker locker;
    for (const auto &c : cases) {
        name->setValue(c.value);
        EXPECT_EQ(name->choiceLabel(), c.label) << qPrintable(c.value);
        EXPECT_EQ(name->displayText(), c.shown) << qPrintable(c.value);
        // The value kept is the keyword, not its label: "FILE" is shown as "File name" but still
        // reads "FILE" here.
        EXPECT_EQ(name->plainValueText(), c.value) << "stored as it stands";
        EXPECT_EQ(name->allowedValues(true).size(), 7) << "whatever the filter";
        QString message(QLatin1String(""));
        // The choices are offers and not limits, so a free name such as "Inspection" is valid too.
        EXPECT_TRUE(name->isValid(&message)) << qPrintable(message);
    }
}

} // namespace
