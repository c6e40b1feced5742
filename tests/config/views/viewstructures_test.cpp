// The view structures: made by type name in the view list, each reporting
// its kind; the 2D data view's members in order with their defaults, its
// cursor references into the collection's cursor list, and its XML form.

#include "config/views/layermembernode.h"
#include "config/views/referenceleaf.h"
#include "config/views/viewparams.h"

#include "param/core/paramexception.h"
#include "param/core/paramfactory.h"
#include "param/core/xmlsnapshot.h"
#include "param/units/namedvaluelist.h"
#include "support/hexception.h"

#include "common/loggederrors.h"
#include "viewcollectionfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamLocker;
using hmi::param::XmlSnapshot;

// Makes the three kinds of view structure and checks their type names, members, labels, cursor
// references and XML form. Most tests build on appendDataView() and appendLayer(), which open a
// locker of their own inside the one the test already holds. A data view finds its cursor list in
// the collection around it when it is constructed, so it must be made inside the collection. The
// cursors store a layer's name, which is looked up among the layers when the target is asked for.
class ViewStructuresTest : public ViewCollectionTest
{
};

TEST_F(ViewStructuresTest, theViewListMakesEachStructureByTypeNameAndEachReportsItsKind)
{
    const struct
    {
        const QString &typeName;
        int kind;
    } cases[] = {
        {ViewParams::typeName(), BaseViewStructure},
        {DataViewParams::typeName(), DataViewStructure},
        {View3DParams::typeName(), View3DStructure},
    };
    ParamLocker locker;
    // Numbers the names from 0, so the structures are view0, view1 and view2 in the order of the
    // rows.
    int index = 0;
    for (const auto &c : cases) {
        Param *made = views->createElement(QStringLiteral("view%1").arg(index++), c.typeName);
        auto *view = dynamic_cast<ViewParams *>(made);
        ASSERT_NE(view, nullptr) << c.typeName.toStdString();
        EXPECT_EQ(made->elementTypeName(), c.typeName);
        EXPECT_EQ(int(view->kindLeaf()->value()), c.kind) << c.typeName.toStdString();
        // The lock is on the edit state; setValue() from code still changes the kind, as
        // ViewKindChangeTest does.
        EXPECT_EQ(view->kindLeaf()->editState(), Param::LockedEdit) << "the kind is not the user's to change";
        EXPECT_EQ(view->kindLeaf()->valueText(), c.typeName) << "the kind's text is the structure's type name";
        EXPECT_EQ(structureTypeName(c.kind), c.typeName);
    }
    // view1 comes from the second row, the data view.
    EXPECT_EQ(views->typedChild(QStringLiteral("view1"))->structureKind(), DataViewStructure);
    // The type path is the parent class's path with the structure's own name in brackets added.
    EXPECT_EQ(ViewParams::typePath(), hmi::param::NodeKindB::typePath() + QStringLiteral("[ViewParams]"));
}

TEST_F(ViewStructuresTest, theBaseStructureIsRegisteredUnderItsTypeName)
{
    ParamLocker locker;
    // Made without a parent, so the test owns the structure and the pointer deletes it, before the
    // locker declared above is released.
    std::unique_ptr<Param> made(
        viewParamsRegistration()->create(nullptr, QStringLiteral("made"), ViewParams::typeName()));
    // A structure outside a list has no index.
    EXPECT_TRUE(tookLoggedError(QStringLiteral("cannot watch the list of the element")));
    ASSERT_NE(dynamic_cast<ViewParams *>(made.get()), nullptr);
}

TEST_F(ViewStructuresTest, aKindThatNamesNoStructureThrowsCodeFive)
{
    try {
        // The three structures have kinds of their own and 3 is none of them, so the lookup throws
        // and returns no name.
        structureTypeName(3);
        FAIL() << "no exception";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::Internal);
        EXPECT_FALSE(error.message().isEmpty());
    }
}

TEST_F(ViewStructuresTest, aDataViewStructureBuildsItsMembersInOrder)
{
    ParamLocker locker;
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    // The order is part of what is tested: a member added, removed or moved in the structure needs
    // the same change here.
    const char *const keys[] = {"kind",
                                "title",
                                "index",
                                "sourceId",
                                "viewType",
                                "masterCursor",
                                "referenceCursor",
                                "ultrasoundAxisValue",
                                "scanAxisPosition",
                                "indexAxisReference",
                                "amplitudeValue",
                                "frameAxisCoordinates",
                                "options",
                                "dataPosition",
                                "displayMode",
                                "absoluteSampleIndex",
                                "readoutFormText"};
    // Stops the test on a different count, so the loop below cannot read past the end of the keys.
    ASSERT_EQ(view->childCount(), int(std::size(keys)));
    for (int i = 0; i < view->childCount(); ++i)
        EXPECT_EQ(view->childAt(i)->objectName(), QLatin1String(keys[i])) << "position " << i + 1;
    // appendDataView() has written SceneViewType here, as no type was passed.
    EXPECT_EQ(view->viewType(), 0);
    EXPECT_EQ(view->scanKey(), QString());
    // The index is the place in the list counted from 0, and this is the first view.
    EXPECT_EQ(view->findChild(QStringLiteral("index"))->property("text").toString(), QStringLiteral("0"));
    EXPECT_EQ(view->widget(), nullptr);
    EXPECT_EQ(view->scan(), nullptr);
    EXPECT_EQ(view->dataPosition()->rawScanPosition()->value(), 0.0);
    // The cursors read the first display mode, offset sample indexes and
    // the index form.
    EXPECT_EQ(view->displayMode()->value(), 0);
    EXPECT_FALSE(view->absoluteSampleIndex()->value());
    EXPECT_EQ(view->readoutFormText()->value(), view->readoutFormText()->defaultValue());
    for (const char *axis : {"ultrasoundAxisValue", "scanAxisPosition", "amplitudeValue"})
        EXPECT_EQ(view->findChild(QLatin1String(axis))->variantValue().toDouble(), 0.0) << axis;
}

TEST_F(ViewStructuresTest, theCursorsAndAxisValuesOfADataViewAreLabelled)
{
    ParamLocker locker;
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    const struct
    {
        const char *key;
        const char *label;
    } cases[] = {
        {"masterCursor", "Master cursor"},     {"referenceCursor", "Reference cursor"},
        {"amplitudeValue", "Amplitude"},       {"ultrasoundAxisValue", "Ultrasound position"},
        {"scanAxisPosition", "Scan position"}, {"indexAxisReference", "Index reference"},
    };
    // The key finds the member and the label is what is displayed, so renaming one does not change
    // the other.
    for (const auto &c : cases)
        EXPECT_EQ(view->findChild(QLatin1String(c.key))->displayName(), QLatin1String(c.label)) << c.key;
}

TEST_F(ViewStructuresTest, theCursorReferencesStartUnsetAndDesignateLayersOfTheCursorList)
{
    ParamLocker locker;
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    TestLayer *own = appendLayer(QStringLiteral("own"), 0, QStringLiteral("view"));
    // The list type is spelled out so that both cursors are held as pointers to their common
    // CursorReference type.
    for (DataViewParams::CursorReference *cursor :
         std::initializer_list<DataViewParams::CursorReference *>{view->masterCursor(), view->referenceCursor()}) {
        // The collection holds two layer lists; the cursors use "layers", not "moreLayers".
        EXPECT_EQ(cursor->container(), layers);
        EXPECT_TRUE(isReferenceLeafUnset(*cursor)) << cursor->objectName().toStdString();
        EXPECT_EQ(referencedNodeOrNull(*cursor), nullptr);
    }
    ASSERT_TRUE(view->masterCursor()->setTarget(own));
    EXPECT_FALSE(isReferenceLeafUnset(*view->masterCursor()));
    EXPECT_EQ(referencedNodeOrNull(*view->masterCursor()), own);
    EXPECT_EQ(view->masterCursor()->target(), own) << "handed out as a layer";
    // Setting the master cursor leaves the reference cursor unset; the two are independent.
    EXPECT_TRUE(isReferenceLeafUnset(*view->referenceCursor()));

    const hmi::param::NamedValueList choices = view->referenceCursor()->allowedValues(false);
    // One entry for no cursor plus one for the single layer. The layer is offered although the
    // master cursor already designates it.
    ASSERT_EQ(choices.size(), 2);
    EXPECT_EQ(choices.at(0).first, DataViewParams::ReferenceCursor::noCursorName());
    // Choosing no cursor stores an empty name, the same value as an unset reference.
    EXPECT_EQ(choices.at(0).second.toString(), QString());
    EXPECT_EQ(choices.at(1).second.toString(), QStringLiteral("own"));
}

TEST_F(ViewStructuresTest, aDataViewStructureOutsideAViewCollectionIsNotBuilt)
{
    ParamLocker locker;
    try {
        // The root has no view collection above the new node, so the constructor throws and the
        // pointer is never needed.
        new DataViewParams(root(), QStringLiteral("stray"));
        FAIL() << "built without a cursor list";
    } catch (const HException &error) {
        EXPECT_EQ(error.code(), HException::MissingElement);
    }
    // The node must not stay registered with its parent after its constructor has thrown.
    EXPECT_EQ(root()->findChild(QStringLiteral("stray")), nullptr);
}

TEST_F(ViewStructuresTest, aWrittenDataViewStructureReadsBackUnchanged)
{
    ParamLocker locker;
    // Type 12 differs from the 0 that the second view gets, so a restore that skips the type is
    // noticed.
    DataViewParams *written = appendDataView(QStringLiteral("written"), 12);
    // Gives the reference cursor set below a layer to resolve to, one that reads this same view.
    appendLayer(QStringLiteral("cursor"), 5, QStringLiteral("written"));
    written->setScanKey(QStringLiteral("scan1"));
    static_cast<hmi::param::Leaf *>(written->titleLeaf())->setValueText(QStringLiteral("Top view"));
    written->referenceCursor()->setTargetName(QStringLiteral("cursor"));
    written->findChild(QStringLiteral("scanAxisPosition"))->setValueFromVariant(2.5);
    // The first value is the raw scan position and the second the raw index position, as the last
    // two checks read them back.
    PairNode::setValues(*written->dataPosition(), 12.5, 3.0);
    const XmlSnapshot snapshot(written);

    DataViewParams *read = appendDataView(QStringLiteral("read"));
    snapshot.restoreInto(read);
    // Compares the members' text alone, because the two structures have different names.
    EXPECT_EQ(childrenText(XmlSnapshot(read).documentElement()), childrenText(snapshot.documentElement()));
    EXPECT_EQ(read->viewType(), 12);
    EXPECT_EQ(read->scanKey(), QStringLiteral("scan1"));
    EXPECT_EQ(read->referenceCursor()->value(), QStringLiteral("cursor"));
    EXPECT_EQ(read->dataPosition()->rawScanPosition()->value(), 12.5);
    EXPECT_EQ(read->dataPosition()->rawIndexPosition()->value(), 3.0);
}

} // namespace
