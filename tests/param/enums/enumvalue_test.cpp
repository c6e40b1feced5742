/*
 * Checks EnumValue, a number paired with a meta-type id, which finds its label through
 * EnumTypeRegistry. The tests go from the valid range to plain labels, translated labels and
 * finally values taken from a QVariant. Numbers out of range and types without labels are legal
 * contents: they make the value invalid and its label empty.
 */
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvalue.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

#include <limits>

using hmi::param::EnumTypeRegistry;
using hmi::param::EnumValue;

namespace {

// A user type that holds an int but has no labels. It is used with 3 inside, so copying its raw
// memory would give 3 where 0 is expected.
struct NotAnEnumeration
{
    int number = 0;
};

} // namespace

// The macro specialises a global Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(NotAnEnumeration)

namespace {

// FiveWayChoiceA has five labels.
EnumValue fiveWay(qint32 number)
{
    return EnumValue{number, qMetaTypeId<FiveWayChoiceA>()};
}

// Answers only for the enumeration labels' context, so the test sees which
// context and source text the label asked for.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null result tells Qt that this translator has no answer, and it goes on to the next
        // one or to the source text.
        if (qstrcmp(context, "EnumValue") != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // A QTranslator with no file loaded counts as empty, but this one does have answers.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(EnumValue, isValidExactlyWithinTheLabelRange)
{
    struct Case
    {
        qint32 number;
        bool valid;
    };
    const Case cases[] = {{-1, false},
                          {0, true},
                          {4, true},
                          {5, false},
                          {std::numeric_limits<qint32>::min(), false},
                          {std::numeric_limits<qint32>::max(), false}};
    for (const Case &c : cases)
        EXPECT_EQ(fiveWay(c.number).isValid(), c.valid) << c.number;
}

TEST(EnumValue, labelOfAValidValueIsItsRegisteredLabel)
{
    const QStringList &labels = *EnumTypeRegistry::labels(qMetaTypeId<FiveWayChoiceA>());
    // Compares addresses: label() must return the registry's own string, not a copy.
    for (qint32 number = 0; number < 5; ++number)
        EXPECT_EQ(&fiveWay(number).label(), &labels.at(number));
}

TEST(EnumValue, invalidValueHasTheSharedEmptyLabel)
{
    const QString &empty = fiveWay(5).label();
    EXPECT_TRUE(empty.isEmpty());
    // One empty string serves every failure tested here: too high, negative, or a type without
    // labels.
    EXPECT_EQ(&fiveWay(-1).label(), &empty);
    const EnumValue unregistered{0, QMetaType::Int};
    EXPECT_FALSE(unregistered.isValid());
    EXPECT_EQ(&unregistered.label(), &empty);
}

TEST(EnumValue, translatedLabelTranslatesTheLabelInItsContext)
{
    // With no translator installed the source text comes back unchanged.
    EXPECT_EQ(fiveWay(2).translatedLabel(), fiveWay(2).label());

    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString translated = fiveWay(2).translatedLabel();
    // 9 is out of range, yet its empty label still goes through the translator, hence the bare
    // "<>" below.
    const QString invalid = fiveWay(9).translatedLabel();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(translated, QStringLiteral("<%1>").arg(fiveWay(2).label()));
    EXPECT_EQ(invalid, QStringLiteral("<>"));
}

TEST(EnumValue, fromVariantTakesTheNumberOfARegisteredEnumeration)
{
    const qint32 numbers[] = {0, 3, 42, -7, std::numeric_limits<qint32>::min()};
    for (qint32 number : numbers) {
        // Both fields start at 99, which no case expects, so a field left unset would show.
        EnumValue value{99, 99};
        value.fromVariant(QVariant::fromValue(static_cast<SeventeenWayChoiceC>(number)));
        EXPECT_EQ(value.value, number);
        EXPECT_EQ(value.typeId, qMetaTypeId<SeventeenWayChoiceC>());
    }
}

TEST(EnumValue, fromVariantOfAnythingElseGivesZeroAndTheVariantsType)
{
    struct Case
    {
        const char *what;
        QVariant variant;
        int typeId;
    };
    const Case cases[] = {
        {"invalid", QVariant(), 0},
        {"int", QVariant(3), QMetaType::Int},
        {"string", QVariant(QStringLiteral("Option 1")), QMetaType::QString},
        {"user type", QVariant::fromValue(NotAnEnumeration{3}), qMetaTypeId<NotAnEnumeration>()},
    };
    for (const Case &c : cases) {
        EnumValue value{99, 99};
        value.fromVariant(c.variant);
        EXPECT_EQ(value.value, 0) << c.what;
        EXPECT_EQ(value.typeId, c.typeId) << c.what;
        // The number 0 would be in range for a registered type; here the type has no labels, so
        // the value stays invalid.
        EXPECT_FALSE(value.isValid()) << c.what;
    }
}
