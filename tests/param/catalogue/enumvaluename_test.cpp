// The stable names of enumeration values: every registered enumeration is
// walked at run time through the one name lookup; a few types through the
// typed functions.

#include "param/catalogue/translatedenumvaluename.h"
#include "param/enums/enumtyperegistry.h"
#include "param/enums/enumtypes.h"
#include "param/enums/enumvaluename.h"
#include "param/enums/schemaenumtypes.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>
#include <QTranslator>

#include <limits>

#include <gtest/gtest.h>

using namespace hmi::param;

namespace {

// For TwoWayChoiceR and 2 this gives "TwoWayChoiceR::2(BAD)". The wide parameter takes negative
// values and the lowest qint32 without loss.
QString badValueText(const char *typeName, qint64 value)
{
    return QStringLiteral("%1::%2(BAD)").arg(QLatin1String(typeName)).arg(value);
}

TEST(EnumValueName, everyValueOfEveryRegisteredEnumerationHasItsLabelAndOthersTheBadValueText)
{
    // Counts the enumerations met, so a walk that finds none fails at the end instead of passing
    // silently.
    int types = 0;
    // Qt gives ids to custom types from User upwards, and the walk stops at the first id that is
    // not registered.
    for (int id = QMetaType::User; QMetaType::isRegistered(id); ++id) {
        // Registered types without labels, which are no enumerations of the registry, answer null
        // and are passed over.
        const QStringList *labels = EnumTypeRegistry::labels(id);
        if (!labels)
            continue;
        ++types;
        const char *name = QMetaType::typeName(id);
        SCOPED_TRACE(name);
        const int n = labels->size();
        ASSERT_GT(n, 0);
        for (int v = 0; v < n; ++v) {
            const QString text = enumtypedleaf::valueName(id, n, v);
            EXPECT_EQ(text, labels->at(v));
            // Equal data pointers show that the text was not built again for the call.
            EXPECT_EQ(text.constData(), labels->at(v).constData()) << "a shared copy of the stored name";
        }
        // The count itself is the first value past the end and -1 the first below the start.
        EXPECT_EQ(enumtypedleaf::valueName(id, n, n), badValueText(name, n));
        EXPECT_EQ(enumtypedleaf::valueName(id, n, -1), badValueText(name, -1));
    }
    // The core's and the schema's enumerations, at the least.
    EXPECT_GE(types, 90);
}

TEST(EnumValueName, aValueOfTheTypeIsNamedWithinTheLeafsValueCount)
{
    const QStringList &labels = *EnumTypeRegistry::labels(qMetaTypeId<TenWayChoice>());
    EXPECT_EQ(enumValueName(static_cast<TenWayChoice>(0)), labels.first());
    EXPECT_EQ(enumValueName(static_cast<TenWayChoice>(9)), labels.at(9));
    EXPECT_EQ(enumValueName(static_cast<TenWayChoice>(10)), badValueText("TenWayChoice", 10));
    EXPECT_EQ(enumValueName(static_cast<TwoWayChoiceR>(2)), badValueText("TwoWayChoiceR", 2));
    // Five labels, four values.
    EXPECT_EQ(enumValueName(static_cast<FourWayChoiceM>(4)), badValueText("FourWayChoiceM", 4));
    EXPECT_EQ(enumValueName(static_cast<FourWayChoiceM>(std::numeric_limits<qint32>::lowest())),
              badValueText("FourWayChoiceM", std::numeric_limits<qint32>::lowest()));
}

TEST(EnumValueName, changingAReturnedNameLeavesTheStoredOneAlone)
{
    const QStringList &labels = *EnumTypeRegistry::labels(qMetaTypeId<FourWayChoiceI>());
    // An own copy taken before the change, because labels refers to the stored list and would show
    // any damage on both sides.
    const QString stored = labels.at(1);
    QString name = enumValueName(static_cast<FourWayChoiceI>(1));
    // Appending makes the QString detach from the shared data, so only this copy grows.
    name.append(QLatin1String("changed"));
    EXPECT_EQ(labels.at(1), stored);
    EXPECT_EQ(enumValueName(static_cast<FourWayChoiceI>(1)), stored);
}

// Translates every name of the slot index choice into its upper case.
class UpperCaseTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has nothing for the context, so other texts
        // stay as they are.
        if (QByteArray(context) != "hmi::param::EnumValueName")
            return QString();
        return QString::fromLatin1(sourceText).toUpper();
    }
    // No file is loaded, so the base class would report an empty translator. Qt asks this when one
    // is installed.
    bool isEmpty() const override { return false; }
};

TEST(TranslatedEnumValueName, isTheNameWithoutTranslatorAndItsTranslationWithOne)
{
    // Covers the four valid values and one bad value on either side.
    for (qint32 v = -1; v <= 4; ++v) {
        const FourWayChoiceI value = static_cast<FourWayChoiceI>(v);
        EXPECT_EQ(translatedEnumValueName(value), enumValueName(value)) << v;
    }
    UpperCaseTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const FourWayChoiceI last = static_cast<FourWayChoiceI>(3);
    EXPECT_EQ(translatedEnumValueName(last), enumValueName(last).toUpper());
    // The bad-value text is translated as a whole, type name included: "FOURWAYCHOICEI::4(BAD)".
    EXPECT_EQ(translatedEnumValueName(static_cast<FourWayChoiceI>(4)), badValueText("FourWayChoiceI", 4).toUpper());
    // The application must not keep a translator that ends with this test.
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
