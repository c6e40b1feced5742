// References to views and to layers designate only nodes of their class, and
// the view list hands out only view structures.

#include "config/views/viewreference.h"

#include "param/core/paramexception.h"
#include "param/core/paramtypeexception.h"

#include "viewcollectionfixture.h"

namespace {

using hmi::param::Param;
using hmi::param::ParamException;
using hmi::param::ParamLocker;
using hmi::param::ParamTypeException;

// Checks that references and the view list accept or hand out only nodes of their own class. A
// plain Param named "stranger" is put among the layers or views, and is then reached by pointer,
// by name or through the list. Setting a target by pointer refuses a wrong class at once, while
// setting it by name stores the name and leaves the error to target() and isValid(). The tests
// take the stranger out again before their locker ends.
class ViewReferencesTest : public ViewCollectionTest
{
};

TEST_F(ViewReferencesTest, aViewReferenceDesignatesOnlyViewStructures)
{
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    TestLayer *layer = appendLayer(QStringLiteral("layer"), 0, QStringLiteral("view"));
    ParamLocker locker;
    // Declared after the locker, so the reference is destroyed while the transaction is still
    // open.
    ViewReference reference(root(), QStringLiteral("reference"), views, true, false);
    EXPECT_FALSE(reference.setTarget(layer));
    EXPECT_FALSE(reference.setTarget(nullptr));
    EXPECT_EQ(reference.value(), QString()) << "a refused target changes nothing";
    EXPECT_TRUE(reference.setTarget(view));
    ViewParams *target = reference.target();
    EXPECT_EQ(target, view);
}

TEST_F(ViewReferencesTest, aLayerReferenceRefusesANodeOfAnotherClassByName)
{
    TestLayer *layer = appendLayer(QStringLiteral("layer"), 1, QStringLiteral("view"));
    ParamLocker locker;
    layers->adoptElement(new Param(nullptr, QStringLiteral("stranger")));
    // Allowing unresolved names makes no difference here: "stranger" does resolve, but to a node
    // of the wrong class.
    for (bool allowUnresolved : {false, true}) {
        LayerReference reference(root(), QStringLiteral("cursor%1").arg(int(allowUnresolved)), layers, true,
                                 allowUnresolved);
        EXPECT_FALSE(reference.setTarget(layers->findChild(QStringLiteral("stranger"))));
        EXPECT_TRUE(reference.setTarget(layer));
        QString message(QLatin1String(""));
        EXPECT_TRUE(reference.isValid(&message)) << message.toStdString();

        // The name is stored without a class check, replacing the valid target set above.
        reference.setTargetName(QStringLiteral("stranger"));
        EXPECT_THROW(reference.target(), ParamTypeException<LayerPropertiesEntry>);
        EXPECT_FALSE(reference.isValid(&message));
        EXPECT_TRUE(message.contains(QLatin1String("stranger"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String("layer"))) << message.toStdString();
    }
    layers->remove(layers->findChild(QStringLiteral("stranger")));
}

TEST_F(ViewReferencesTest, theCursorReferencesOfADataViewRefuseOtherClassesToo)
{
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    ParamLocker locker;
    layers->adoptElement(new Param(nullptr, QStringLiteral("stranger")));
    view->masterCursor()->setTargetName(QStringLiteral("stranger"));
    QString message(QLatin1String(""));
    EXPECT_FALSE(view->masterCursor()->isValid(&message));
    EXPECT_TRUE(message.contains(QLatin1String("stranger"))) << message.toStdString();
    // The cursor is unset before the stranger goes, so the transaction does not end with a cursor
    // that isValid() rejects.
    view->masterCursor()->setTargetName(QString());
    layers->remove(layers->findChild(QStringLiteral("stranger")));
}

TEST_F(ViewReferencesTest, theViewListHandsOutViewStructuresByKeyAndNothingElse)
{
    DataViewParams *view = appendDataView(QStringLiteral("view"));
    ParamLocker locker;
    EXPECT_EQ(views->typedChild(QStringLiteral("view")), view);
    // A missing key throws and does not give a null pointer.
    EXPECT_THROW(views->typedChild(QStringLiteral("missing")), ParamException);
    QString message(QLatin1String(""));
    EXPECT_TRUE(views->checkCount(false, &message)) << message.toStdString();

    views->adoptElement(new Param(nullptr, QStringLiteral("stranger")));
    EXPECT_THROW(views->typedChild(QStringLiteral("stranger")), ParamTypeException<ViewParams>);
    // The list now has two children, but the typed list leaves out the stranger and counts one.
    EXPECT_EQ(views->childListOf().size(), 1);
    EXPECT_FALSE(views->checkCount(false, &message));
    EXPECT_TRUE(message.contains(QLatin1String("'stranger'"))) << message.toStdString();
    EXPECT_TRUE(message.contains(ViewParams::typeName())) << message.toStdString();
    // checkCount() fails while the stranger is in the list, so it is removed before the
    // transaction ends.
    views->remove(views->child(QStringLiteral("stranger")));
}

} // namespace
