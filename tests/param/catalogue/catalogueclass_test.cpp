// The catalogue class pattern, over a table of classes that stand for the
// kinds of parents the catalogue builds on: every row is walked at run time
// through the node base's virtual operations.

#include "common/paramtreefixture.h"

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/editflags.h"
#include "param/core/xmlsnapshot.h"
#include "param/enums/enumleafinstances.h"
#include "param/enums/thinenumleaves.h"
#include "param/values/boolvalueleaf.h"
#include "param/values/intvalueleaf.h"
#include "param/values/realvalueleaves.h"
#include "param/values/stringleaf.h"
#include "param/values/valueleaf.h"

#include "support/unitname.h"

#include <QTranslator>

#include <functional>
#include <limits>
#include <vector>

namespace Parameter {

using ContractChoiceParent = hmi::param::EnumParam<ThreeWayChoiceR>;
using ContractCountParent = hmi::param::ValueLeaf<hmi::param::IntKindA>;
using ContractLengthParent = hmi::param::ValueLeaf<hmi::param::RealKindO>;

// One row gives a class name, its parent and the properties it sets, and whatever a row leaves out
// has to come from the parent. ContractNarrowBound sets just a maximum of 20, so its minimum of
// -50 and its rule that the default is the maximum come from ContractBound. A parent from the
// table must stand above its children, because the rows expand to C++ classes in this order.
#define CONTRACT_TABLE(X)                                                                                              \
    X(ContractChoice, ContractChoiceParent,                                                                            \
      QUILLON_LABEL("Choice") QUILLON_SECOND_LABEL("Choice of three") QUILLON_DESCRIPTION("One of three ways")         \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding                    \
                        | EditableWithAcquisitionData) QUILLON_DEFAULT(2) QUILLON_VERSION(3))                          \
    X(ContractFlag, hmi::param::BoolValueLeaf,                                                                         \
      QUILLON_LABEL("Flag") QUILLON_DEFAULT(true)                                                                      \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(ContractCount, hmi::param::IntValueLeaf,                                                                         \
      QUILLON_LABEL("Count") QUILLON_GROUP_LABEL("Counts") QUILLON_DEFAULT(30) QUILLON_MINIMUM(1) QUILLON_MAXIMUM(100) \
          QUILLON_FLAGS(EditableInModeOne | EditableInModeTwo | EditableWithAcquisitionData))                          \
    X(ContractBound, ContractCountParent, QUILLON_MAXIMUM(50) QUILLON_MINIMUM(-50) QUILLON_DEFAULT_IS_MAXIMUM)         \
    X(ContractNarrowBound, ContractBound, QUILLON_MAXIMUM(20))                                                         \
    X(ContractLength, ContractLengthParent,                                                                            \
      QUILLON_LABEL("Length") QUILLON_DEFAULT(2.5) QUILLON_MAXIMUM(500.0) QUILLON_ALTERNATIVE_MINIMUM(1.0)             \
          QUILLON_ALTERNATIVE_MAXIMUM(100.0) QUILLON_STEP(0.5) QUILLON_DECIMALS(3) QUILLON_UNIT(Unit::Percent)         \
              QUILLON_FLAGS(EditableInModeOne | NotEditableInModeZero))                                                \
    X(ContractFineLength, ContractLength, QUILLON_LABEL("Fine length") QUILLON_DECIMALS(4))                            \
    X(ContractName, StringLeaf, QUILLON_LABEL("Name") QUILLON_DEFAULT("unnamed") QUILLON_DECIMALS(12))                 \
    X(ContractGroup, hmi::param::Param, QUILLON_LABEL("Group") QUILLON_FLAGS(EditableWithoutValue) QUILLON_VERSION(7))

// The same table is expanded twice, first for the classes and then for their definitions, so a row
// added to the table needs no second entry here. It does need a row in contractRows, since the
// tests walk that list and not the macro.
CONTRACT_TABLE(QUILLON_CATALOGUE_CLASS)
CONTRACT_TABLE(QUILLON_CATALOGUE_CLASS_DEFINITION)

} // namespace Parameter

namespace {

using namespace hmi::param;

// What a row must answer; a null text stands for the parent's answer, an
// invalid variant for a class without editor traits.
struct ContractRow
{
    // Builds the node under the given parent and hands it back as the node base, so that the
    // checks reach the class through virtual calls alone.
    std::function<Param *(Param *)> make;
    // Holds the raw typeid name, which the test demangles before it compares, so the expected name
    // comes from the compiler and not from the table's own text.
    QString typeName;
    // The two path functions are stored as pointers and called during the test, which keeps the
    // building of a path out of the making of the rows.
    const QString &(*typePath)();
    const QString &(*parentTypePath)();
    const char *label;
    const char *secondLabel;
    const char *description;
    const char *groupLabel;
    int flags;
    unsigned version;
    // Validity of the minimum also says whether the class is a Leaf at all: the test demands a
    // Leaf exactly when this variant is valid. A row for a new leaf class must therefore fill it
    // in.
    QVariant minimum;
    QVariant maximum;
    QVariant defaultValue;
    QVariant step;
    // The alternative pair is what traits(true) reports. A class without alternative limits
    // answers its ordinary ones, as ContractBound does with -50 and 50, while ContractLength has 0
    // to 500 beside 1 to 100.
    QVariant alternativeMinimum;
    QVariant alternativeMaximum;
    int decimals;
    int unit;
};

// Fills the part that nodes with and without a value share. The variants stay invalid, which marks
// the row as one without editor traits; leafRow starts from this and adds them.
template <typename C>
ContractRow row(const char *label, const char *secondLabel, const char *description, const char *groupLabel, int flags,
                unsigned version)
{
    // The lambda captures nothing and takes its class from the template argument, so one function
    // serves the whole list. The initializers follow the order of ContractRow's fields, and a new
    // field has to be added at the same place in both.
    return ContractRow{[](Param *parent) -> Param * { return new C(parent, QStringLiteral("member")); },
                       QString::fromLatin1(typeid(C).name()),
                       &C::typePath,
                       &C::CatalogueParent::typePath,
                       label,
                       secondLabel,
                       description,
                       groupLabel,
                       flags,
                       version,
                       {},
                       {},
                       {},
                       {},
                       {},
                       {},
                       0,
                       0};
}

template <typename C>
ContractRow leafRow(const char *label, const char *secondLabel, int flags, unsigned version, QVariant minimum,
                    QVariant maximum, QVariant defaultValue, QVariant step, QVariant alternativeMinimum,
                    QVariant alternativeMaximum, int decimals, int unit)
{
    // Description and group label are passed as null here, and contractRows sets them afterwards
    // for the two rows that have one.
    ContractRow r = row<C>(label, secondLabel, nullptr, nullptr, flags, version);
    r.minimum = minimum;
    r.maximum = maximum;
    r.defaultValue = defaultValue;
    r.step = step;
    r.alternativeMinimum = alternativeMinimum;
    r.alternativeMaximum = alternativeMaximum;
    r.decimals = decimals;
    r.unit = unit;
    return r;
}

// Wraps the enum type itself and not its number, because the leaf's traits are compared as
// variants and are expected to carry the enum.
QVariant choice(int value)
{
    return QVariant::fromValue(static_cast<ThreeWayChoiceR>(value));
}

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int kIntLowest = std::numeric_limits<int>::lowest();

const std::vector<ContractRow> &contractRows()
{
    using namespace Parameter;
    // Built at the first call and shared by later ones; the returned reference stays valid because
    // the vector is a static local.
    static const std::vector<ContractRow> rows = [] {
        // Flags are written as numbers here while the table uses names, so a renumbered flag makes
        // a row fail. For example 0x15 stands for the modes one and two with acquisition data, and
        // 0x21 for mode one with NotEditableInModeZero. The text row passes null strings as
        // limits: a QVariant holding a null QString is still valid, so ContractName counts as a
        // leaf.
        std::vector<ContractRow> r = {
            leafRow<ContractChoice>("Choice", "Choice of three", 31, 3, choice(0), choice(2), choice(2), choice(1),
                                    choice(0), choice(2), 0, Unit::None),
            leafRow<ContractFlag>("Flag", nullptr, 0x15, 1, false, true, true, true, false, true, 0, Unit::None),
            leafRow<ContractCount>("Count", nullptr, 0x15, 1, 1u, 100u, 30u, 1u, 1u, 100u, 0, Unit::None),
            leafRow<ContractBound>(nullptr, nullptr, 0, 1, -50, 50, 50, 1, -50, 50, 0, Unit::None),
            leafRow<ContractNarrowBound>(nullptr, nullptr, 0, 1, -50, 20, 20, 1, -50, 20, 0, Unit::None),
            leafRow<ContractLength>("Length", nullptr, 0x21, 1, 0.0, 500.0, 2.5, 0.5, 1.0, 100.0, 3, Unit::Percent),
            leafRow<ContractFineLength>("Fine length", nullptr, 0x21, 1, 0.0, 500.0, 2.5, 0.5, 1.0, 100.0, 4,
                                        Unit::Percent),
            leafRow<ContractName>("Name", nullptr, 0, 1, QString(), QString(), QStringLiteral("unnamed"), QString(),
                                  QString(), QString(), 12, Unit::None),
            row<ContractGroup>("Group", nullptr, nullptr, nullptr, 0x40, 7),
        };
        // These indices depend on the order above: 2 is ContractCount and 0 is ContractChoice. A
        // row inserted before them shifts the texts to the wrong class.
        r[2].groupLabel = "Counts";
        r[0].description = "One of three ways";
        return r;
    }();
    return rows;
}

// Answers every text of the contract's classes in its own words, so that a
// test sees the context and that every call translates anew.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no entry, so texts of other contexts
        // fall through to other translators or to their source text.
        if (!QByteArray(context).startsWith("Parameter::Contract"))
            return QString();
        return QLatin1String(context) + QLatin1Char('|') + QLatin1String(sourceText);
    }
    // QTranslator reports itself empty when it has loaded no file. This one computes its answers,
    // so it has to say that it holds translations.
    bool isEmpty() const override { return false; }
};

QString demangled(const QString &mangled)
{
    // The temporary byte array lives until the end of the full expression, so the pointer is valid
    // during the call and must not be kept beyond it.
    return demangledTypeName(mangled.toLatin1().constData());
}

class CatalogueClassTest : public ParamTreeTest
{
};

// Runs one generic check over the rows of contractRows, making and deleting a node for each. A
// property is read through Param or Leaf, so an override that fails to reach the virtual interface
// shows up here even if the class itself answers correctly.
TEST_F(CatalogueClassTest, everyRowAnswersItsIdentityTextsAndConstantsThroughTheNodeBase)
{
    for (const ContractRow &r : contractRows()) {
        ParamLocker locker;
        Param *node = r.make(root());
        const QString name = demangled(r.typeName);
        SCOPED_TRACE(name.toStdString());

        EXPECT_TRUE(name.startsWith(QLatin1String("Parameter::Contract")));
        EXPECT_EQ(node->elementTypeName(), name);
        // A path is the parent's path with the class's own name in brackets added, so
        // ContractNarrowBound ends in [Parameter::ContractBound][Parameter::ContractNarrowBound].
        EXPECT_EQ(r.typePath(), r.parentTypePath() + QLatin1Char('[') + name + QLatin1Char(']'));
        EXPECT_EQ(node->extraFlags(), r.flags);
        EXPECT_EQ(node->version(), r.version);
        if (r.label) {
            EXPECT_EQ(node->displayName(), QLatin1String(r.label));
        } else {
            EXPECT_EQ(node->displayName(), node->untranslatedName()) << "the parent's label";
        }
        if (r.secondLabel) {
            EXPECT_EQ(node->translatedSecondText(), QLatin1String(r.secondLabel));
        }
        if (r.description) {
            EXPECT_EQ(node->descriptionText(), QLatin1String(r.description));
        }
        if (r.groupLabel) {
            EXPECT_EQ(node->translatedThirdText(), QLatin1String(r.groupLabel));
        }

        // The cast yields null for a node that is not a Leaf, such as ContractGroup, and that has
        // to agree with the row before the traits are read.
        Leaf *leaf = qobject_cast<Leaf *>(node);
        ASSERT_EQ(leaf != nullptr, r.minimum.isValid());
        if (leaf) {
            const Leaf::Traits traits = leaf->traits(false).value<Leaf::Traits>();
            const Leaf::Traits alternative = leaf->traits(true).value<Leaf::Traits>();
            // The list is minimum, maximum, default, step and decimals, in that order. The size is
            // asserted because at() below must not go past the end, and a variant of another type
            // would convert to an empty list.
            ASSERT_EQ(traits.size(), 5);
            EXPECT_EQ(traits.at(0), r.minimum);
            EXPECT_EQ(traits.at(1), r.maximum);
            EXPECT_EQ(traits.at(2), r.defaultValue);
            EXPECT_EQ(traits.at(3), r.step);
            EXPECT_EQ(traits.at(4), QVariant(r.decimals));
            EXPECT_EQ(alternative.at(0), r.alternativeMinimum);
            EXPECT_EQ(alternative.at(1), r.alternativeMaximum);
            EXPECT_EQ(leaf->decimals(), r.decimals);
            EXPECT_EQ(leaf->unitCode(), r.unit);
        }
        delete node;
    }
}

// Compares the addresses of the character data and not the texts: equal addresses show that the
// strings share one buffer, where equal texts could also come from building the name again. The
// local copy of the path keeps the same buffer because QString shares its data until it is
// changed.
TEST_F(CatalogueClassTest, typeNamesAndPathsAreBuiltOnceAndShared)
{
    using namespace Parameter;
    ParamLocker locker;
    // The path first: it builds the name it ends with.
    const QString path = ContractNarrowBound::typePath();
    ContractNarrowBound first(root(), QStringLiteral("first"));
    ContractNarrowBound second(root(), QStringLiteral("second"));
    EXPECT_EQ(first.elementTypeName().constData(), second.elementTypeName().constData());
    EXPECT_EQ(first.elementTypeName().constData(), ContractNarrowBound::typeName().constData());
    EXPECT_EQ(ContractNarrowBound::typePath().constData(), path.constData());
    EXPECT_TRUE(path.endsWith(QLatin1Char('[') + first.elementTypeName() + QLatin1Char(']')));
}

TEST_F(CatalogueClassTest, aClassFourLevelsBelowTheNodeBaseHasFourBracketedNames)
{
    // Leaf, the value leaf, the length and the fine length.
    const QString &path = Parameter::ContractFineLength::typePath();
    // Asserted because the next step cuts off the base's path by its length, which gives the
    // levels only if the path really starts with it.
    ASSERT_TRUE(path.startsWith(Param::typePath()));
    const QString levels = path.mid(Param::typePath().size());
    EXPECT_EQ(levels.count(QLatin1Char('[')), 4);
    EXPECT_EQ(levels.count(QLatin1Char(']')), 4);
    EXPECT_TRUE(levels.startsWith(QLatin1Char('[') + Leaf::typeName() + QLatin1Char(']'))) << levels.toStdString();
    EXPECT_TRUE(levels.endsWith(QLatin1String("[Parameter::ContractLength][Parameter::ContractFineLength]")))
        << levels.toStdString();
}

// The default is derived from the maximum, so it has to be asked of the actual object. Through a
// reference to ContractBound, whose own maximum is 50, the answer is still 20, and 21 is refused
// although ContractBound by itself would allow it.
TEST_F(CatalogueClassTest, aDefaultThatIsTheMaximumFollowsTheMostDerivedMaximum)
{
    ParamLocker locker;
    Parameter::ContractNarrowBound narrow(root(), QStringLiteral("narrow"));
    Parameter::ContractBound &asBound = narrow;
    EXPECT_EQ(asBound.defaultValue(), 20);
    EXPECT_TRUE(narrow.accept(20));
    EXPECT_FALSE(narrow.accept(21)) << "accept asks the most derived maximum";
}

// The node is made before the translator is installed and outlives it. A text stored at
// construction would miss the marked form, and one stored at the first call would still show the
// mark after the removal.
TEST_F(CatalogueClassTest, textsAreTranslatedInTheClassContextOnEveryCall)
{
    ParamLocker locker;
    Parameter::ContractChoice node(root(), QStringLiteral("choice"));
    {
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        EXPECT_EQ(node.displayName(), QStringLiteral("Parameter::ContractChoice|Choice"));
        EXPECT_EQ(node.translatedSecondText(), QStringLiteral("Parameter::ContractChoice|Choice of three"));
        EXPECT_EQ(node.descriptionText(), QStringLiteral("Parameter::ContractChoice|One of three ways"));
        // Removed while the translator is still alive, and before the last check, which expects
        // the source text again.
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(node.displayName(), QStringLiteral("Choice"));
}

// Setting 101 stores the value although the maximum is 100; it is isValid that reports it. The
// message has to name both the label and the limit that was broken.
TEST_F(CatalogueClassTest, theLabelNamesTheParameterInItsValidationMessage)
{
    ParamLocker locker;
    Parameter::ContractCount count(root(), QStringLiteral("count"));
    count.setValue(101);
    QString message(QLatin1String(""));
    EXPECT_FALSE(count.isValid(&message));
    EXPECT_TRUE(message.contains(QLatin1String("Count"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QLatin1String("100"))) << message.toStdString();
    count.setValue(1);
}

// ContractChoice has version 3 and writes the attribute. ContractFlag sets no version, so it has 1
// and its element goes without.
TEST_F(CatalogueClassTest, theVersionIsWrittenWithTheElementWhenItIsNotOne)
{
    ParamLocker locker;
    Parameter::ContractChoice choiceNode(root(), QStringLiteral("choice"));
    Parameter::ContractFlag flagNode(root(), QStringLiteral("flag"));
    XmlSnapshot choiceXml(&choiceNode);
    XmlSnapshot flagXml(&flagNode);
    EXPECT_TRUE(choiceXml.documentElement().hasAttribute(QStringLiteral("ver"))) << choiceXml.toString().toStdString();
    EXPECT_FALSE(flagXml.documentElement().hasAttribute(QStringLiteral("ver"))) << flagXml.toString().toStdString();
}

// Operating modes 0 to 3 and the acquisition-data state against the flags.
struct EditCase
{
    int flags;
    // Expected answers for the modes 0 to 3 while there is no acquisition data, indexed by mode.
    bool modes[4];
    // Whether the flags allow editing once acquisition data exists. It is combined with the mode's
    // answer, so both have to be true.
    bool withData;
};

// Mode 0 is open unless NotEditableInModeZero closes it, while modes 1 to 3 each need their own
// flag. Acquisition data can take permission away but not grant it: EditableInModeOne with
// EditableWithAcquisitionData allows mode 1 in both states and still refuses mode 2.
TEST(EditFlags, decideEditabilityByOperatingModeAndAcquisitionData)
{
    const EditCase cases[] = {
        {0, {true, false, false, false}, false},
        {EditableInModeOne | NotEditableInModeZero, {false, true, false, false}, false},
        {EditableInModeOne, {true, true, false, false}, false},
        {EditableInModeThree, {true, false, false, true}, false},
        {EditableInModeTwo, {true, false, true, false}, false},
        {EditableInModeOne | EditableInModeTwo | EditableInModeThree | EditorBinding | EditableWithAcquisitionData,
         {true, true, true, true},
         true},
        {EditableInModeOne | EditableWithAcquisitionData, {true, true, false, false}, true},
        {EditableWithoutValue | EditorBinding, {true, false, false, false}, false},
    };
    for (const EditCase &c : cases) {
        SCOPED_TRACE(c.flags);
        const EditFlags flags(c.flags);
        for (int mode = 0; mode < 4; ++mode) {
            EXPECT_EQ(editAllowedByFlags(flags, mode, false), c.modes[mode]) << "mode " << mode;
            EXPECT_EQ(editAllowedByFlags(flags, mode, true), c.modes[mode] && c.withData) << "mode " << mode;
        }
        // Mode 7 lies outside the four modes that have flags, so even flags of 0 allow it without
        // data, and with data the answer is withData alone.
        EXPECT_TRUE(editAllowedByFlags(flags, 7, false)) << "other modes ask only the data test";
        EXPECT_EQ(editAllowedByFlags(flags, 7, true), c.withData);
    }
}

} // namespace
