// The cursor-property commands follow the cursor with the focus: each binds
// its action to that cursor's property when the cursor has it, and a focus
// that moves away leaves the action bound to nothing.
#include "gui/actions/activeobjects.h"
#include "gui/actions/choiceaction.h"
#include "gui/actions/cursorpropertyreaction.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/configroot.h"
#include "config/layers/axispair.h"
#include "config/layers/twopointcursorproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"
#include "config/views/dataviewparams.h"
#include "config/views/viewlist.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/enums/layerkind.h"
#include "param/values/boolvalueleaf.h"

#include "common/loggederrors.h"
#include "document/openfilesfixture.h"

#include <QAction>
#include <QCoreApplication>

namespace {

using hmi::gui::CursorPropertyReaction;
using hmi::param::ParamLocker;
using Property = CursorPropertyReaction::Property;

// Sets up one open file whose live data source has a view and two cursors of different kinds, and
// makes that file the active one. The tests then only move the cursor id in the shared
// ActiveObjects.
class CursorPropertyReactionTest : public OpenFilesTest
{
protected:
    void SetUp() override
    {
        OpenFilesTest::SetUp();
        {
            // The setup runs in three separate lock scopes, so that each step is finished and its
            // lock released before the next one builds on it: first the file, then its view, then
            // the cursors.
            ParamLocker locker;
            file = static_cast<FileNode *>(fileList()->append(FileNode::typeName()));
        }
        {
            ParamLocker locker;
            // What the analysis state does for a file whose whole
            // configuration is valid.
            file->setSecondEditState(hmi::param::Param::InheritValidation);
            auto *scan = dynamic_cast<KindTaggedNode *>(file->configRoot()->scans()->childAt(0));
            auto *view = static_cast<DataViewParams *>(
                file->liveDataSource()->views()->createElement(QStringLiteral("view1"), DataViewParams::typeName()));
            view->setScan(scan);
        }
        ParamLocker locker;
        hmi::param::ParamList *cursors = file->liveDataSource()->cursors();
        // Both cursors are added between the snapshot and commitStructure() of their list. They
        // name view1, the view created above, and their own names are the ids that the tests pass
        // to setActiveCursorId().
        cursors->takeSnapshot();
        cartesian = new LayerProperties(cursors, QStringLiteral("cartesian"), -1, CartesianLayerKind, AxisPair(false),
                                        QStringLiteral("view1"));
        gate = new TwoPointCursorProperties(cursors, QStringLiteral("gate"), -1, LayerProperties::gateKind,
                                            AxisPair(false), QStringLiteral("view1"));
        cursors->commitStructure();
        // The file is identified by its object name. It is set before any cursor id, because a
        // cursor id is looked up within the active file.
        active.setActiveFileId(file->objectName());
    }

    static bool lockedValue(LayerProperties *layer)
    {
        ParamLocker locker;
        return layer->locked()->value();
    }

    FileNode *file = nullptr;
    LayerProperties *cartesian = nullptr;
    TwoPointCursorProperties *gate = nullptr;
    hmi::gui::ActiveObjects active;
};

TEST_F(CursorPropertyReactionTest, eachCommandIsBoundToThePropertyOfTheFocusedCursorWhenItsKindHasIt)
{
    QAction lock;
    lock.setCheckable(true);
    hmi::gui::ChoiceAction color(QIcon(), QStringLiteral("Color"), nullptr);
    hmi::gui::ChoiceAction triggeredBy(QIcon(), QStringLiteral("Triggered By"), nullptr);
    // The commands are created while no cursor is active, so each binding seen below comes from a
    // change of the cursor id, not from the construction.
    auto *lockReaction = new CursorPropertyReaction(&lock, active, Property::Lock);
    auto *colorReaction = new CursorPropertyReaction(&color, active, Property::Color);
    auto *triggerReaction = new CursorPropertyReaction(&triggeredBy, active, Property::TriggeredBy);

    // The property that each command should be bound to for a cursor id. A null pointer stands for
    // no binding, and with it a disabled action.
    struct Case
    {
        const char *cursor;
        hmi::param::Param *lock;
        hmi::param::Param *color;
        hmi::param::Param *triggeredBy;
    };
    // Both kinds have a lock and a colour, but only the gate has a trigger property. The empty id
    // comes last, so the commands have to let go of the gate's properties that they were bound to
    // just before.
    const Case cases[] = {
        {"cartesian", cartesian->locked(), cartesian->color(), nullptr},
        {"gate", gate->locked(), gate->color(), gate->triggeredBy()},
        {"", nullptr, nullptr, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cursor);
        active.setActiveCursorId(QLatin1String(c.cursor));
        EXPECT_EQ(lockReaction->boundProperty(), c.lock);
        EXPECT_EQ(colorReaction->boundProperty(), c.color);
        EXPECT_EQ(triggerReaction->boundProperty(), c.triggeredBy);
        EXPECT_EQ(lock.isEnabled(), c.lock != nullptr);
        EXPECT_EQ(triggeredBy.isEnabled(), c.triggeredBy != nullptr);
    }

    // A cursor that the file does not know is logged and binds nothing.
    active.setActiveCursorId(QStringLiteral("gone"));
    EXPECT_EQ(lockReaction->boundProperty(), nullptr);
    EXPECT_FALSE(lock.isEnabled());
    const QStringList errors = takeLoggedErrors();
    // Each of the three commands looks up the unknown id for itself and logs its own error, which
    // gives three messages for one change of focus.
    EXPECT_EQ(errors.size(), 3) << qPrintable(errors.join(QLatin1Char('\n')));
    for (const QString &error : errors)
        EXPECT_TRUE(error.contains(QLatin1String("gone"))) << qPrintable(error);
}

TEST_F(CursorPropertyReactionTest, theLockFollowsTheActionUntilTheFocusMovesToNoCursor)
{
    QAction lock;
    lock.setCheckable(true);
    new CursorPropertyReaction(&lock, active, Property::Lock);
    active.setActiveCursorId(QStringLiteral("cartesian"));
    // The trigger checks the checkable action, and the bound command carries that over to the
    // cursor's lock.
    lock.trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(lockedValue(cartesian));

    active.setActiveCursorId(QString());
    // Losing the cursor disabled the action. It is enabled by hand so that the trigger has every
    // chance to act, and the missing binding is what leaves the cursors alone, not the disabled
    // state.
    lock.setEnabled(true);
    lock.trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(lockedValue(cartesian)) << "the unbound action changes no cursor";
    // The other cursor was never in focus, so neither of the two triggers may have locked it.
    EXPECT_FALSE(lockedValue(gate));
}

} // namespace
