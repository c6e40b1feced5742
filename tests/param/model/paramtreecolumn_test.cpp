/*
 * Checks what a column of the parameter tree answers for a node: data by role, item flags and
 * setData. The node is handed in with each call, so one column object serves the whole tree. The
 * fixture builds a group with three leaves and asks the value column through answer(), which takes
 * the lock; tests that call a column directly take it themselves. ShapedLeaf returns whatever a
 * test has put into its fields, so a single node can play many kinds of leaf.
 */
#include "param/model/paramtreecolumn.h"

#include "param/catalogue/editflags.h"
#include "param/core/typepath.h"
#include "param/model/parameditorkind.h"
#include "param/model/paramtreepropertycolumn.h"
#include "param/model/paramtreerole.h"
#include "param/model/paramtreevaluecolumn.h"
#include "param/units/namedvaluelist.h"

#include "common/paramtreefixture.h"
#include "common/testleaves.h"

#include <QVariant>

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::ParamTreePropertyColumn;
using hmi::param::ParamTreeValueColumn;
using testing_leaves::IntLeaf;
using testing_leaves::TextLeaf;

namespace {

// An integer leaf whose category, choices and traits a test sets.
class ShapedLeaf : public IntLeaf
{
public:
    using IntLeaf::IntLeaf;
    int typeCategory() const override { return category; }
    int extraFlags() const override { return flags; }
    // The two lists are separate so that a test can tell which one the column asked for: choices
    // when filtered, all when not.
    hmi::param::NamedValueList allowedValues(bool filter) const override { return filter ? choices : all; }
    QVariant traits(bool editLimits) const override
    {
        // Different texts for the two cases show whether the column asked for the limits used in
        // editing.
        return editLimits ? QVariant(QStringLiteral("edit limits")) : QVariant(QStringLiteral("limits"));
    }

    int category = 0;
    int flags = 0;
    hmi::param::NamedValueList choices;
    hmi::param::NamedValueList all;
};

class ParamTreeColumnTest : public ParamTreeTest
{
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since root() is used right below.
        ParamTreeTest::SetUp();
        ParamLocker locker;
        group = new Param(root(), QStringLiteral("group"));
        number = new IntLeaf(group, QStringLiteral("number"), 4);
        text = new TextLeaf(group, QStringLiteral("text"), QStringLiteral("abc"));
        shaped = new ShapedLeaf(group, QStringLiteral("shaped"), 2);
    }

    QVariant answer(Param *node, int role)
    {
        // The column reads the node with the lock held.
        ParamLocker locker;
        return value.data(node, role);
    }

    // These pointers refer to nodes that hang under root(); the fixture does not delete them
    // itself.
    Param *group = nullptr;
    IntLeaf *number = nullptr;
    TextLeaf *text = nullptr;
    ShapedLeaf *shaped = nullptr;
    ParamTreeValueColumn value;
};

// The cases fix the order in which the editor is chosen. A node with its own editor comes first,
// then the menu group tag, then the measure kinds, then offered choices, and what is left is
// edited plainly. A computed leaf with two choices therefore gets the measure editor, and the same
// choices on a tagged measure give no editor at all.
TEST_F(ParamTreeColumnTest, theEditorKindFollowsTheNodesShape)
{
    using hmi::param::ParamEditorKind;
    using namespace hmi::param;
    const hmi::param::NamedValueList twoChoices{{QStringLiteral("one"), 1}, {QStringLiteral("two"), 2}};
    // None of these flags may influence the choice, so the measure leaf that has them all keeps
    // its measure editor.
    const int otherFlags = int(EditableInModeOne | EditableInModeThree | EditableInModeTwo | EditorBinding
                               | EditableWithAcquisitionData | NotEditableInModeZero);
    const struct
    {
        const char *what;
        // A plain int, so that a row can also hold a bare number such as 4.
        int category;
        hmi::param::NamedValueList choices;
        quint32 tag;
        int flags;
        ParamEditorKind expected;
    } cases[] = {
        {"plain integer", LeafValueKind, {}, 0, 0, PlainEditor},
        {"offered choices", LeafValueKind, twoChoices, 0, 0, TextOrChoiceEditor},
        {"thin leaf choices", ThinLeafValueKind, twoChoices, 0, 0, TextOrChoiceEditor},
        {"measure", MeasureLeafValueKind, {}, 0, 0, MeasureEditor},
        {"computed before choices", ComputedLeafValueKind, twoChoices, 0, 0, MeasureEditor},
        {"held measure", HeldMeasureValueKind, {}, 0, 0, MeasureEditor},
        {"extra measure", ExtraMeasureValueKind, {}, 0, 0, MeasureEditor},
        // The one kind between the measures that the tree edits plainly.
        {"kind 4", 4, {}, 0, 0, PlainEditor},
        {"menu group entry", MeasureLeafValueKind, twoChoices, Param::MenuGroupEntryTag, 0, NoValueEditor},
        {"other tag bits", LeafValueKind, {}, Param::LockableTag | Param::HideableTag, 0, PlainEditor},
        {"own editor before the tag", MeasureLeafValueKind, twoChoices, Param::MenuGroupEntryTag, EditableWithoutValue,
         CustomEditor},
        {"other flags", MeasureLeafValueKind, {}, 0, otherFlags, MeasureEditor},
    };
    for (const auto &c : cases) {
        shaped->category = c.category;
        // Only the filtered list is filled. A column that asked for the unfiltered one would find
        // it empty and miss the choices.
        shaped->choices = c.choices;
        shaped->flags = c.flags;
        shaped->setTag(c.tag);
        const QVariant kind = answer(shaped, hmi::param::EditorKindRole);
        // Checks that the variant holds the enumeration itself; a variant holding a plain number
        // could pass the comparison of values below.
        EXPECT_STREQ(kind.typeName(), "hmi::param::ParamEditorKind") << c.what;
        EXPECT_EQ(kind.value<ParamEditorKind>(), c.expected) << c.what;
    }
    // A text leaf gets this editor without offering choices, unlike an integer leaf.
    EXPECT_EQ(answer(text, hmi::param::EditorKindRole).value<ParamEditorKind>(), hmi::param::TextOrChoiceEditor);
    EXPECT_EQ(answer(group, hmi::param::EditorKindRole).value<ParamEditorKind>(), hmi::param::NoValueEditor);
}

TEST_F(ParamTreeColumnTest, leafAnswersAreInvalidForStructures)
{
    // A structure has no value, and its answer is an invalid variant, which a caller can tell from
    // an empty text or list.
    for (int role : {hmi::param::ValueDisplayRole, hmi::param::AllowedLabelsRole, hmi::param::EditTraitsRole})
        EXPECT_FALSE(answer(group, role).isValid()) << role;
    EXPECT_FALSE(answer(group, Qt::DisplayRole).isValid());
    EXPECT_EQ(answer(group, hmi::param::DesignationRole).toString(), QStringLiteral("/group"));
}

TEST_F(ParamTreeColumnTest, leavesAnswerTheirDisplayChoicesAndTraits)
{
    // The lists differ in length and order, so the answer shows both that the filtered one is used
    // and that its order is kept.
    shaped->all = {{QStringLiteral("one"), 1}, {QStringLiteral("two"), 2}, {QStringLiteral("three"), 3}};
    shaped->choices = {{QStringLiteral("three"), 3}, {QStringLiteral("one"), 1}};
    EXPECT_EQ(answer(shaped, hmi::param::AllowedLabelsRole).toStringList(),
              (QStringList{QStringLiteral("three"), QStringLiteral("one")}));
    EXPECT_EQ(answer(shaped, hmi::param::EditTraitsRole).toString(), QStringLiteral("edit limits"));
    EXPECT_EQ(answer(shaped, hmi::param::ValueDisplayRole).toString(), QStringLiteral("2"));
    EXPECT_EQ(answer(number, hmi::param::AllowedLabelsRole).toStringList(), QStringList());
    EXPECT_EQ(answer(number, Qt::EditRole).toInt(), 4);
}

TEST_F(ParamTreeColumnTest, anInvalidNodeShowsItsMessageAsToolTip)
{
    // The value stays 4; narrowing the range to 0 to 3 is enough to make the leaf invalid.
    number->setRange(0, 3);
    EXPECT_FALSE(answer(number, hmi::param::ValidRole).toBool());
    EXPECT_EQ(answer(number, Qt::ToolTipRole).toString(), QStringLiteral("number is out of range"));
    EXPECT_EQ(answer(number, hmi::param::ValidationMessageRole).toString(), QStringLiteral("number is out of range"));
    // The structure above is invalid through its child.
    EXPECT_FALSE(answer(group, hmi::param::ValidRole).toBool());

    number->setRange(0, 10);
    EXPECT_TRUE(answer(number, hmi::param::ValidRole).toBool());
    EXPECT_EQ(answer(number, hmi::param::ValidationMessageRole).toString(), QString());
    // With no message to show, the tool tip falls back to the description, which for this leaf is
    // its path.
    EXPECT_EQ(answer(number, Qt::ToolTipRole).toString(), QStringLiteral("/group/number"));
    EXPECT_EQ(answer(number, hmi::param::DescriptionRole).toString(), QStringLiteral("/group/number"));
}

TEST_F(ParamTreeColumnTest, statesAndTagAreAnsweredAsBooleans)
{
    EXPECT_FALSE(answer(number, hmi::param::InactiveRole).toBool());
    EXPECT_FALSE(answer(number, hmi::param::HiddenRole).toBool());
    EXPECT_TRUE(answer(number, hmi::param::EditableRole).toBool());
    EXPECT_FALSE(answer(number, hmi::param::TagFlagRole).toBool());
    number->setActive(false);
    // This tag is what TagFlagRole reports; the same role answered false before it was set.
    number->setTag(Param::MenuGroupEntryTag);
    EXPECT_TRUE(answer(number, hmi::param::InactiveRole).toBool());
    EXPECT_TRUE(answer(number, hmi::param::HiddenRole).toBool()) << "an inactive node is left out of path lists";
    EXPECT_TRUE(answer(number, hmi::param::TagFlagRole).toBool());
    // 46 is the annotation columns' own; 47 the file-bound model's.
    for (int role : {1, 31, 46, 47, 1000})
        EXPECT_FALSE(answer(number, role).isValid()) << role;
}

// The editors and the path lists read these answers by number.
TEST_F(ParamTreeColumnTest, theEditorsFindEachAnswerAtItsFixedRoleNumber)
{
    // The leaf holds 2, so the range 0 to 1 makes it invalid. Together with the two calls below,
    // this moves the state answers away from those of an untouched leaf.
    shaped->setRange(0, 1);
    shaped->setActive(false);
    shaped->setTag(Param::MenuGroupEntryTag);
    const struct
    {
        // Written as bare numbers on purpose of the check: renumbering the roles fails here even
        // where code using their names still compiles.
        int role;
        QVariant expected;
    } cases[] = {
        {33, true}, {34, false}, {41, QStringLiteral("edit limits")}, {43, QStringLiteral("/group/shaped")}, {45, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(answer(shaped, c.role), c.expected) << c.role;
}

TEST_F(ParamTreeColumnTest, theValueColumnEditsValuesAndTaggedNodes)
{
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsEnabled;
    ParamLocker locker;
    EXPECT_EQ(value.flags(number), shown | Qt::ItemIsEditable);
    EXPECT_EQ(value.flags(group), shown);
    // A structure has no value to edit, yet this tag makes its cell editable.
    group->setTag(Param::MenuGroupEntryTag);
    EXPECT_EQ(value.flags(group), shown | Qt::ItemIsEditable);

    // Values are written through EditRole; the same call with DisplayRole is refused.
    EXPECT_FALSE(value.setData(number, 8, Qt::DisplayRole));
    EXPECT_TRUE(value.setData(number, 8, Qt::EditRole));
    EXPECT_EQ(number->value(), 8);
    // The group is still tagged and its cell editable, but there is no value to write, so setData
    // refuses.
    EXPECT_FALSE(value.setData(group, 8, Qt::EditRole));
}

TEST_F(ParamTreeColumnTest, aPropertyColumnEditsOnlyWritablePropertiesOfValueLeaves)
{
    // A property column shows the property of that name. On the leaf, value can be written and
    // pathText only read; the group has no value property.
    ParamTreePropertyColumn valueProperty("value");
    ParamTreePropertyColumn pathProperty("pathText", QStringLiteral("Path"));
    // The array is 12 bytes long with a zero byte after the seventh; the name ends at that zero,
    // so the header reads "nothing".
    ParamTreePropertyColumn unknown(QByteArray("nothing\0more", 12));
    EXPECT_EQ(valueProperty.header().toString(), QStringLiteral("value"));
    EXPECT_EQ(pathProperty.header().toString(), QStringLiteral("Path"));
    EXPECT_EQ(unknown.header().toString(), QStringLiteral("nothing"));

    ParamLocker locker;
    const Qt::ItemFlags shown = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    EXPECT_EQ(valueProperty.flags(number), shown | Qt::ItemIsEditable);
    EXPECT_EQ(pathProperty.flags(number), shown);
    // The group lacks the property, so its cell can be selected but is not enabled. The name
    // property exists on it, and that cell is.
    EXPECT_EQ(valueProperty.flags(group), Qt::ItemIsSelectable);
    EXPECT_EQ(ParamTreePropertyColumn("name").flags(group), shown);

    EXPECT_EQ(pathProperty.data(number, Qt::DisplayRole).toString(), QStringLiteral("/group/number"));
    EXPECT_TRUE(valueProperty.setData(number, 6, Qt::EditRole));
    EXPECT_EQ(number->value(), 6);
    EXPECT_FALSE(valueProperty.setData(number, 7, Qt::DisplayRole));
    EXPECT_FALSE(valueProperty.setData(group, 7, Qt::EditRole));
    // QObject::setProperty adds a dynamic property when the class declares none of that name, so
    // the refused edit must not have reached it.
    EXPECT_TRUE(group->dynamicPropertyNames().isEmpty());
}

} // namespace
