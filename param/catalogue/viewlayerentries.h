/*
 * Turns three row lists into classes: each list is a macro that takes another macro X, expanded
 * here for the class definitions and again in the source file with a definition macro. A row's
 * members argument adds labels, integers, texts or one of the method bodies defined below. Three
 * of those bodies hand the node to a viewlayerentries function, which reads the node's siblings
 * through its parent; the number-pair check passes only the node's text. The global rows are
 * expanded before those of namespace Parameter, because EntryA025 derives from the global
 * CreatableClassO.
 */
#pragma once

// The catalogue rows of the view layer properties, the configuration
// structures of the core, the 2D data-view parameters and the view options,
// in their order, X(Name, Parent, members): first the rows named outside the
// catalogue's namespace (the layer-bound bases and the creatable
// structures), then those of namespace Parameter; then the view-option leaves over
// enumerations, X(Kind, Parent, enumeration name). A row's base must come
// before it: EntryA015 stands before EntryA005, which builds on it.
// EntryA028, whose position follows the file's encoder axes, lives with the
// layer member node in the configuration's views.

#include "param/catalogue/catalogueclass.h"
#include "param/catalogue/catalogueentryclass.h"
#include "param/catalogue/layerboundleaf.h"
#include "param/catalogue/viewentryparents.h"

namespace viewlayerentries {

// The product of the first two integer members of the node's parent.
bool productOfFirstMembers(const hmi::param::Param &node, unsigned &product);
// Whether the text is two numbers separated by a comma (empty parts
// skipped); the reason goes to a non-null message.
bool isNumberPair(const QString &text, QString *message);
// The indexes of the names that the text of the node's parent lists,
// separated by commas: the propagation modes by their names. False, with an
// error logged, at the first name that is none of them; the indexes of the
// names before it are kept.
bool namedIndexes(const hmi::param::Param &node, QSet<qint32> &indexes);
// The identity translated to the values of the first two double leaves of
// the node's parent: x the second, y the first. False, with the identity,
// when the parent holds fewer than two.
bool translationToMembers(const hmi::param::Param &node, QMatrix4x4 &matrix);

} // namespace viewlayerentries

// Gives a computed leaf a recompute() that multiplies two sibling leaves: the node passes itself,
// and the function searches the children of its parent. With 3 and 4 as the first two other
// leaves, setComputedValue() gets 12. Without a parent, or with fewer than two such leaves, it
// returns false before setComputedValue(), so the initial 0 is not stored as if it were a result.
// The closing public: undoes the protected: at the top, so that members placed after this macro in
// a row stay public.
#define QUILLON_VIEW_LAYER_PRODUCT                                                                                     \
protected:                                                                                                             \
    bool recompute() override                                                                                          \
    {                                                                                                                  \
        unsigned product = 0;                                                                                          \
        if (!::viewlayerentries::productOfFirstMembers(*this, product))                                                \
            return false;                                                                                              \
        this->setComputedValue(product);                                                                               \
        return true;                                                                                                   \
    }                                                                                                                  \
                                                                                                                       \
public:
// Puts the pair check in front of the parent class's own validation. A text such as "12.5" ends
// here as Invalid, with "Expected two numbers, found 1." appended to a non-null message; "12.5,3"
// passes on to CatalogueParent::preValidate(), whose answer is then the result. Keep that call:
// without it a well-formed pair would skip the checks of the parent class.
#define QUILLON_VIEW_LAYER_NUMBER_PAIR                                                                                 \
    int preValidate(QString *message) override                                                                         \
    {                                                                                                                  \
        if (!::viewlayerentries::isNumberPair(this->value(), message))                                                 \
            return ::hmi::param::PreValidation::Invalid;                                                               \
        return CatalogueParent::preValidate(message);                                                                  \
    }
// Replaces the compute() of GroupNodeTypeC, which just stores the empty set. The indexes go
// straight into m_values, the member that values() returns after updateIfNeeded(). Since
// namedIndexes() empties the set first, indexes from an earlier computation do not linger when the
// text changes. After an unknown name compute() returns false, while m_values still holds the
// indexes found up to there. This body fits only parents that derive from GroupNodeTypeC.
#define QUILLON_VIEW_LAYER_NAME_SET                                                                                    \
protected:                                                                                                             \
    bool compute() override                                                                                            \
    {                                                                                                                  \
        return ::viewlayerentries::namedIndexes(*this, this->m_values);                                                \
    }                                                                                                                  \
                                                                                                                       \
public:
// Fills the frame's m_matrix in place. The function sets the identity before it looks for the two
// members, so a false return leaves an untranslated frame and not the matrix of an earlier
// computation. Unlike the product and name-set bodies, this one does not switch the access level,
// so it takes the one in force where the row inserts it.
#define QUILLON_VIEW_LAYER_TRANSLATION_FRAME                                                                           \
    bool compute() override                                                                                            \
    {                                                                                                                  \
        return ::viewlayerentries::translationToMembers(*this, this->m_matrix);                                        \
    }
// Forwards to firstDataMember(), so the row's parent must be RootDoubleNode or a class derived
// from it. The result is 0.0 until setFirstDataMember() is called. EntryA025 gets this method by
// inheritance from CreatableClassO and need not repeat the macro.
#define QUILLON_VIEW_LAYER_FIRST_DATA_MEMBER                                                                           \
    double firstDataMemberValue() const                                                                                \
    {                                                                                                                  \
        return this->firstDataMember();                                                                                \
    }

using ThirtyFourWayAltParent = hmi::param::LeafParamAlt<ThirtyFourWayChoice>;
using TenWayAltParent = hmi::param::LeafParamAlt<TenWayChoice>;
using FlagAltParent = hmi::param::LeafParamAlt<hmi::param::FlagKind>;
using DoubleBravoAltParent = hmi::param::LeafParamAlt<hmi::param::DoubleValueLeafBravo>;
using RealNAltParent = hmi::param::LeafParamAlt<hmi::param::RealKindN>;
// The layer-bound rows: members of a layer that may follow another layer's.
using LayerBoundCursorLeaf = hmi::param::LayerBoundLeaf<ComputedCursorLeaf>;
using LayerBoundBravoLeaf = hmi::param::LayerBoundLeaf<ComputedDoubleLeafBravo>;
using LayerBoundSignedLengthLeaf = hmi::param::LayerBoundLeaf<ComputedSignedLengthLeaf>;
using LayerBoundDeltaLeaf = hmi::param::LayerBoundLeaf<ComputedLeafDelta>;
// The members shared by the layer-bound rows. Only the value type varies, and it goes into the
// layer description alone: "int" for the cursor leaf EntryA001, "double" for the three global
// rows. It is plain text that the compiler does not compare with the leaf's real type, so keep the
// two in step when a row's parent changes.
#define QUILLON_VIEW_LAYER_BOUND(valueType)                                                                            \
    QUILLON_LAYER_LABEL QUILLON_INTEGERS_1(1) QUILLON_LAYER_DESCRIPTION(valueType) QUILLON_CROSS_REFERENCE_CODE(1)

using FiveWayOptionParent = hmi::param::OptionFlagsHolder<hmi::param::EnumParam<FiveWayChoiceA>>;

// The trailing comma in rows such as CreatableClassP is needed: it passes an empty members
// argument, where X expects three. A new row here reaches both the class definition below and the
// definition in the source file, so neither place has to be edited by hand. A class that a row of
// namespace Parameter derives from, as CreatableClassO is for EntryA025, belongs in this list,
// which is expanded first.
#define QUILLON_CATALOGUE_GLOBAL_ENTRIES_VIEW_LAYER(X)                                                                 \
    X(ComputedDoubleBravoSubParam, LayerBoundBravoLeaf, QUILLON_VIEW_LAYER_BOUND("double"))                            \
    X(ComputedDoubleUpsilonViewParam, LayerBoundSignedLengthLeaf, QUILLON_VIEW_LAYER_BOUND("double"))                  \
    X(ComputedLeafDeltaSubParam, LayerBoundDeltaLeaf, QUILLON_VIEW_LAYER_BOUND("double"))                              \
    X(CreatableClassO, RootDoubleNode, QUILLON_VIEW_LAYER_FIRST_DATA_MEMBER)                                           \
    X(CreatableClassP, hmi::param::Param, )                                                                            \
    X(CreatableClassQ, hmi::param::Param, QUILLON_INTEGERS_1(2))                                                       \
    X(CreatableClassR, hmi::param::Param, )

// Rows with empty members differ from their parent only in what the class macro adds, which is
// enough to make separate types: EntryA013, EntryA018 and EntryA020 all build on
// SwitchEntryChildParam. Order matters where one row derives from another, since a base class must
// be complete at that point. Where a row combines labels or integers with a method body, the body
// stands last. Parents from hmi::param are written with their namespace or through an alias,
// because the list is expanded outside that namespace.
#define QUILLON_CATALOGUE_ENTRIES_VIEW_LAYER(X)                                                                        \
    X(EntryA001, LayerBoundCursorLeaf, QUILLON_VIEW_LAYER_BOUND("int"))                                                \
    X(EntryA002, SwitchParamZeta, )                                                                                    \
    X(EntryA003, ConfigListParam, )                                                                                    \
    X(EntryA004, hmi::param::Param, )                                                                                  \
    X(EntryA015, hmi::param::Param, )                                                                                  \
    X(EntryA005, EntryA015, )                                                                                          \
    X(EntryA006, hmi::param::Param, )                                                                                  \
    X(EntryA007, hmi::param::Param, )                                                                                  \
    X(EntryA008, hmi::param::Param, )                                                                                  \
    X(EntryA009, StringLeaf, QUILLON_LABEL("Comment") QUILLON_SECOND_LABEL("Free comment") QUILLON_INTEGERS_1(1))      \
    X(EntryA010, hmi::param::Param, )                                                                                  \
    X(EntryA011, ComputedCountLeaf,                                                                                    \
      QUILLON_LABEL("Cell count") QUILLON_SECOND_LABEL("Number of cells") QUILLON_INTEGERS_1(2)                        \
          QUILLON_VIEW_LAYER_PRODUCT)                                                                                  \
    X(EntryA012, StringLeaf, QUILLON_VIEW_LAYER_NUMBER_PAIR)                                                           \
    X(EntryA013, SwitchEntryChildParam, )                                                                              \
    X(EntryA014, hmi::param::Param, )                                                                                  \
    X(EntryA016, hmi::param::GroupNodeTypeC, QUILLON_INTEGERS_1(4) QUILLON_VIEW_LAYER_NAME_SET)                        \
    X(EntryA017, hmi::param::Param, )                                                                                  \
    X(EntryA018, SwitchEntryChildParam, )                                                                              \
    X(EntryA019, SwitchParamTheta, )                                                                                   \
    X(EntryA020, SwitchEntryChildParam, )                                                                              \
    X(EntryA021, SwitchParamEta, )                                                                                     \
    X(EntryA022, ComputedFlagLeaf,                                                                                     \
      QUILLON_LABEL("Data present") QUILLON_SECOND_LABEL("Holds data") QUILLON_GROUP_LABEL("Data")                     \
          QUILLON_INTEGERS_1(0))                                                                                       \
    X(EntryA023, hmi::param::Param, )                                                                                  \
    X(EntryA024, hmi::param::Param, )                                                                                  \
    X(EntryA025, CreatableClassO, )                                                                                    \
    X(EntryA026, hmi::param::RootKindChild, )                                                                          \
    X(EntryA027, ViewGroupChildParam, QUILLON_VIEW_LAYER_TRANSLATION_FRAME)                                            \
    X(EntryA029, ThirtyFourWayAltParent, QUILLON_LABEL("View type"))                                                   \
    X(EntryA030, DocumentStringParam, )                                                                                \
    X(EntryA031, DoubleBravoAltParent, QUILLON_INTEGERS_1(1) QUILLON_FIXED_TEXT("ultrasoundAxis"))                     \
    X(EntryA032, DocumentStringParam, )                                                                                \
    X(EntryA033, RealNAltParent, QUILLON_FIXED_TEXT("scanAxis"))                                                       \
    X(EntryA034, DoubleBravoAltParent, QUILLON_FIXED_TEXT("indexAxis"))                                                \
    X(EntryA035, DoubleBravoAltParent, QUILLON_FIXED_TEXT("amplitudeAxis"))                                            \
    X(EntryA036, RealNAltParent, QUILLON_FIXED_TEXT("frameAxis"))                                                      \
    X(EntryA037, TenWayAltParent,                                                                                      \
      QUILLON_LABEL("Data source") QUILLON_SECOND_LABEL("Source") QUILLON_GROUP_LABEL("Source"))                       \
    X(EntryA038, FlagAltParent,                                                                                        \
      QUILLON_INTEGERS_1(2) QUILLON_LABEL("Synchronised") QUILLON_SECOND_LABEL("Follows the master")                   \
          QUILLON_GROUP_LABEL("Synchronisation"))                                                                      \
    X(EntryA039, CreatableClassS, )                                                                                    \
    X(EntryA040, CreatableClassS, QUILLON_INTEGERS_1(2))                                                               \
    X(EntryA041, FiveWayOptionParent, QUILLON_OPTION_DESCRIPTION("FiveWayChoiceA"))

// Passes the bare class name as text, so CreatableClassO is handed on as "CreatableClassO" with no
// namespace in front. The members are expanded before they reach the body macro, and a comma
// outside parentheses would then be read as the start of another argument; braces do not protect
// it. Helper macros used in the global rows must therefore keep their commas inside parentheses.
#define QUILLON_GLOBAL_CATALOGUE_CLASS(Name, Parent, members) QUILLON_CATALOGUE_CLASS_BODY(Name, Parent, members, #Name)
// Expanded at global scope and before namespace Parameter opens, so that the rows there can name
// these classes as bases without qualification.
QUILLON_CATALOGUE_GLOBAL_ENTRIES_VIEW_LAYER(QUILLON_GLOBAL_CATALOGUE_CLASS)
#undef QUILLON_GLOBAL_CATALOGUE_CLASS

namespace Parameter {
// Inside this namespace, unqualified parents such as StringLeaf or ConfigListParam are still found
// in the enclosing global scope. The method bodies write ::viewlayerentries and ::hmi with leading
// colons, so that their lookup starts at the global scope wherever a row is expanded.
QUILLON_CATALOGUE_ENTRIES_VIEW_LAYER(QUILLON_CATALOGUE_CLASS)
} // namespace Parameter

// Each kind may stand here only once, since a second row would define the same specialisation
// again. The parents are unqualified and so resolve only where the list is expanded inside
// hmi::param. FourWayChoiceD and EightWayChoiceC go through EnumParamSigma and LeafParamUpsilon,
// which put a type level of their own above the enumeration leaf; the other rows use EnumParam
// directly. The third argument is text that has to be kept equal to the kind by hand.
#define QUILLON_VIEW_OPTION_LEAVES_VIEW_LAYER(X)                                                                       \
    X(FourWayChoiceD, EnumParamSigma, "FourWayChoiceD")                                                                \
    X(TwoWayChoiceD, EnumParam<TwoWayChoiceD>, "TwoWayChoiceD")                                                        \
    X(TwoWayChoiceE, EnumParam<TwoWayChoiceE>, "TwoWayChoiceE")                                                        \
    X(TwoWayChoiceF, EnumParam<TwoWayChoiceF>, "TwoWayChoiceF")                                                        \
    X(TwoWayChoiceG, EnumParam<TwoWayChoiceG>, "TwoWayChoiceG")                                                        \
    X(ThreeWayChoiceA, EnumParam<ThreeWayChoiceA>, "ThreeWayChoiceA")                                                  \
    X(TwoWayChoiceH, EnumParam<TwoWayChoiceH>, "TwoWayChoiceH")                                                        \
    X(EightWayChoiceC, LeafParamUpsilon, "EightWayChoiceC")                                                            \
    X(FourWayChoiceL, EnumParam<FourWayChoiceL>, "FourWayChoiceL")                                                     \
    X(FiveWayChoiceH, EnumParam<FiveWayChoiceH>, "FiveWayChoiceH")

// Specialises ViewOptionLeaf for one enumeration. The parent supplies the value, and
// OptionFlagsHolder wraps it to add the option flags, so the inherited constructors are those of
// the holder and not of the parent itself. The destructor is only declared here; the source file
// expands the same list to define it, and a kind missing there would fail to link.
// elementTypeName() answers with the leaf's own typeName(). The specialisation has to be visible
// before code uses ViewOptionLeaf with that kind.
#define QUILLON_VIEW_OPTION_LEAF(Kind, Parent, enumeration)                                                            \
    template <>                                                                                                        \
    class ViewOptionLeaf<Kind> : public OptionFlagsHolder<Parent>                                                      \
    {                                                                                                                  \
        HMI_PARAM_TYPE(ViewOptionLeaf, Parent)                                                                         \
                                                                                                                       \
    public:                                                                                                            \
        using CatalogueParent = Parent;                                                                                \
        using OptionFlagsHolder<Parent>::OptionFlagsHolder;                                                            \
        ~ViewOptionLeaf() override;                                                                                    \
                                                                                                                       \
        QString elementTypeName() const override { return typeName(); }                                                \
        QUILLON_OPTION_DESCRIPTION(enumeration)                                                                        \
    };

namespace hmi {
namespace param {
// Expanded in hmi::param, as an explicit specialisation cannot be declared from an unrelated
// namespace; the unqualified parents in the rows are found here too.
QUILLON_VIEW_OPTION_LEAVES_VIEW_LAYER(QUILLON_VIEW_OPTION_LEAF)
} // namespace param
} // namespace hmi

#undef QUILLON_VIEW_OPTION_LEAF
