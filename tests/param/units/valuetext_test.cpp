/*
 * Covers the texts by which leaves are shown and set: values with unit symbols, translated labels
 * and plain texts of numbers, flags and times. Translation happens when a text is shown, while
 * names in lists stay in their source language, so setting by label works with the untranslated
 * name. A fake translator that knows just two texts makes translated and untranslated results easy
 * to tell apart.
 */
#include "param/core/leaf.h"
#include "param/units/namedvaluelist.h"
#include "param/units/valuetext.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QTranslator>

namespace {

using namespace hmi::param;
using testing_leaves::IntLeaf;
using testing_leaves::TextLeaf;

// A leaf with a fixed value text and unit.
class UnitTextLeaf : public Leaf
{
public:
    UnitTextLeaf(Param *parent, const QString &name, const QString &text, int unit)
        : Leaf(parent, name)
        , m_text(text)
        , m_unit(unit)
    {
    }
    QString valueText() const override { return m_text; }
    int unitCode() const override { return m_unit; }

private:
    QString m_text;
    int m_unit;
};

// A boolean leaf offering the boolean choices; it records what setVariant gets.
class ChoiceLeaf : public testing_leaves::TestLeaf<bool>
{
public:
    using TestLeaf::TestLeaf;
    NamedValueList allowedValues(bool) const override { return boolNamedValues(); }
    bool setVariant(const QVariant &value) override
    {
        // Recorded before the base class handles it, so the offered type can be checked even when
        // the value is not taken.
        offered = value;
        return TestLeaf::setVariant(value);
    }
    QVariant offered;
};

// Translates the texts it knows, by context.
class FakeTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // An unknown key gives a null string, on which Qt falls back to the source text. That is
        // why Option 3 and No stay as they are.
        return texts.value(QByteArray(context) + '|' + sourceText);
    }
    // Without a loaded file the base class would call itself empty, and Qt would then send no
    // language change event on installation.
    bool isEmpty() const override { return false; }
    QHash<QByteArray, QString> texts;
};

class ValueTextTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        ParamTreeTest::SetUp();
        // The keys contain the context, so a lookup made under another context finds nothing.
        const QByteArray context = QByteArray(kValueTextContext) + '|';
        translator.texts.insert(context + "Option 2", QStringLiteral("Wahl 2"));
        translator.texts.insert(context + "Yes", QStringLiteral("Ja"));
        // The application keeps a pointer to this member and does not own it. TearDown takes it
        // out again, so later tests see untranslated texts.
        QCoreApplication::installTranslator(&translator);
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
    }

    void TearDown() override
    {
        QCoreApplication::removeTranslator(&translator);
        ParamTreeTest::TearDown();
    }

    QString textWithUnit(const QString &text, int unit)
    {
        ParamLocker locker;
        // Declared after the locker, so the leaf is destroyed while the lock is still held. It is
        // gone after each call, and the next one can use the same name.
        UnitTextLeaf leaf(group, QStringLiteral("leaf"), text, unit);
        EXPECT_EQ(leaf.displayText(), Param::valueTextWithUnit(leaf));
        return Param::valueTextWithUnit(leaf);
    }

    FakeTranslator translator;
    Param *group = nullptr;
};

TEST_F(ValueTextTest, unitSymbolsFollowTheValueJoinedOrSpaced)
{
    // Percent, degree and degree Celsius follow the number directly, while other symbols get a
    // space. If the value and the unit were filled in one after the other, the unit would also
    // replace the %2 inside 100%2 and give "100mm mm".
    const struct
    {
        const char *text;
        int unit;
        const char *expected;
    } cases[] = {
        {"Option 2", 0, "Wahl 2"}, // no unit: the text itself, translated
        {"Option 3", 0, "Option 3"}, {"50", 26, "50%"}, {"30", 40, "30°"},        {"20", 42, "20°C"},
        {"1.5", 2, "1.5 mm"},        {"3", 21, "3 µs"}, {"100%2", 2, "100%2 mm"}, // a placeholder inside the value
                                                                                  // stays as it is
    };
    for (const auto &c : cases)
        EXPECT_EQ(textWithUnit(QString::fromUtf8(c.text), c.unit), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(ValueTextTest, labelsAreLookedUpByValueAndTranslated)
{
    const NamedValueList list{{QStringLiteral("Option 1"), 1}, {QStringLiteral("Option 2"), 2}};
    EXPECT_EQ(translatedLabelOf(list, 2), QStringLiteral("Wahl 2"));
    EXPECT_EQ(translatedLabelOf(list, 1), QStringLiteral("Option 1"));
    // A value that is not in the list gives an empty text, not the number itself.
    EXPECT_TRUE(translatedLabelOf(list, 3).isEmpty());
}

TEST_F(ValueTextTest, booleansOfferFalseThenTrueAndNameThemTranslated)
{
    const NamedValueList &first = boolNamedValues();
    const NamedValueList &second = boolNamedValues();
    // Both calls must return the very same list, not equal copies.
    EXPECT_EQ(&first, &second);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first.at(0).second, QVariant(false));
    EXPECT_EQ(first.at(1).second, QVariant(true));
    EXPECT_EQ(first.at(1).first, QStringLiteral("Yes")) << "names are kept untranslated";
    EXPECT_EQ(translatedLabelOf(first, true), QStringLiteral("Ja"));
    EXPECT_EQ(boolValueText(true), QStringLiteral("Ja"));
    EXPECT_EQ(boolValueText(false), QStringLiteral("No"));
}

TEST_F(ValueTextTest, setValueByLabelSetsTheNamedValueOrOffersTheTextItself)
{
    ChoiceLeaf *leaf;
    {
        ParamLocker locker;
        leaf = new ChoiceLeaf(group, QStringLiteral("flag"));
    }
    // The untranslated name is matched although the translator is installed and Yes is shown as
    // Ja.
    leaf->setValueByLabel(QStringLiteral("Yes"));
    EXPECT_TRUE(leaf->value());
    leaf->setValueByLabel(QStringLiteral("No"));
    EXPECT_FALSE(leaf->value());
    // No choice is named 1, so the text itself goes to setVariant as a string, and the leaf
    // decides what to make of it.
    leaf->setValueByLabel(QStringLiteral("1"));
    EXPECT_EQ(leaf->offered.userType(), QMetaType::QString);
    EXPECT_EQ(leaf->offered.toString(), QStringLiteral("1"));
    // The call by name succeeds only if the method is known to the meta-object system.
    EXPECT_TRUE(QMetaObject::invokeMethod(leaf, "setValueByLabel", Q_ARG(QString, QStringLiteral("No"))));
}

TEST_F(ValueTextTest, leavesAreSetFromTexts)
{
    IntLeaf *number;
    TextLeaf *text;
    {
        ParamLocker locker;
        number = new IntLeaf(group, QStringLiteral("number"));
        text = new TextLeaf(group, QStringLiteral("text"));
    }
    // The variant writes 7.0 as 7, a text that an integer leaf can read.
    EXPECT_TRUE(setValueFromVariantText(*number, QVariant(7.0)));
    EXPECT_EQ(number->value(), 7);
    EXPECT_EQ(pathAndValueText(*number), QStringLiteral("/group/number=7"));
    EXPECT_TRUE(setValueFromLatin1(*text, QLatin1String("probe")));
    EXPECT_EQ(text->value(), QStringLiteral("probe"));
    // The result tells whether the value changed, so setting the same text again gives false
    // without being an error.
    EXPECT_FALSE(setValueFromLatin1(*text, QLatin1String("probe"))) << "unchanged";
}

// Flags and numbers read as Qt's variants write them; reals keep every digit.
TEST(PlainValueTexts, numbersAndFlagsAreTheVariantTextsAndDateTimesTheFixedFormat)
{
    EXPECT_EQ(valueText(0.5), QVariant(0.5).toString());
    // 17 significant digits are needed here, as a shorter 0.3 would read back as a different
    // double.
    EXPECT_EQ(valueText(0.1 + 0.2), QStringLiteral("0.30000000000000004"));
    EXPECT_EQ(valueText(true), QVariant(true).toString());
    EXPECT_EQ(valueText(-7), QStringLiteral("-7"));
    // The largest unsigned int would come out as -1 if it were handled as a signed one.
    EXPECT_EQ(valueText(4294967295u), QStringLiteral("4294967295"));
    const QDateTime moment(QDate(2023, 4, 5), QTime(6, 7, 8, 9), Qt::UTC);
    // Milliseconds are padded to three digits, so 9 becomes 009, and the text carries no time
    // zone.
    EXPECT_EQ(valueText(moment), QStringLiteral("2023-04-05 06:07:08.009"));
    // An invalid date and time gives an empty text.
    EXPECT_EQ(valueText(QDateTime()), QString());
}

TEST(PlainValueTexts, theIdentityConversionHandsBackTheVeryReference)
{
    const double stored = 2.5;
    // The addresses are compared, not the values: no copy is made, so the result is valid only as
    // long as the argument lives.
    EXPECT_EQ(&identityConversion(stored), &stored);
}

} // namespace
