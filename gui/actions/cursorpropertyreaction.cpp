/*
 * Follows the cursor with the focus and keeps one of its properties tied to the action. Each
 * change of file or cursor drops the old binder, looks the property up through file, live data
 * source and layer, and makes a new binder if there is one. The binder carries values both ways;
 * the enabled state is settled afterwards by updateEnableState, which asks allowsCommand.
 */
#include "gui/actions/cursorpropertyreaction.h"

#include "gui/actions/activeobjects.h"
#include "gui/actions/cursorpropertyactionbinder.h"

#include "document/filelist.h"
#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "config/layers/layerproperties.h"
#include "config/layers/twopointcursorproperties.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/logging.h"

#include <exception>

namespace hmi {
namespace gui {

using hmi::param::Param;

CursorPropertyReaction::CursorPropertyReaction(QAction *action, ActiveObjects &active, Property property)
    : Reaction(action, active)
    , m_property(property)
{
    connect(&active, &ActiveObjects::cursorChanged, this, &CursorPropertyReaction::bindFocusedCursor);
    connect(&active, &ActiveObjects::fileChanged, this, &CursorPropertyReaction::bindFocusedCursor);
    bindFocusedCursor();
}

CursorPropertyReaction::~CursorPropertyReaction() = default;

Param *CursorPropertyReaction::boundProperty() const
{
    // Only an existing binder counts: after a failed binding m_ptrProperty can still hold a node
    // the action is not tied to.
    return m_binder ? m_ptrProperty.data() : nullptr;
}

Param *CursorPropertyReaction::findProperty() const
{
    const QString fileId = activeObjects().activeFileId();
    const QString cursorId = activeObjects().activeCursorId();
    if (fileId.isEmpty() || cursorId.isEmpty())
        return nullptr;
    FileList *files = fileList();
    auto *file = files && files->hasChild(fileId) ? qobject_cast<FileNode *>(files->child(fileId)) : nullptr;
    if (!file)
        return nullptr;
    auto *layer = dynamic_cast<LayerProperties *>(file->liveDataSource()->findCursor(cursorId));
    if (!layer)
        return nullptr;
    switch (m_property) {
    case Property::Lock:
        return layer->locked();
    case Property::Color:
        return layer->color();
    case Property::TriggeredBy:
        break;
    }
    // Only two-point cursors have a source that triggers them.
    auto *twoPoint = dynamic_cast<TwoPointCursorProperties *>(layer);
    return twoPoint ? twoPoint->triggeredBy() : nullptr;
}

void CursorPropertyReaction::bindFocusedCursor()
{
    // The old binder goes first because its destructor disables and clears the action. With the
    // later reset alone, the new binder would set up the action before the old one was destroyed
    // and wiped it.
    m_binder.reset();
    m_ptrProperty.clear();
    try {
        hmi::param::ParamLocker locker;
        m_ptrProperty = findProperty();
        if (m_ptrProperty)
            m_binder.reset(new CursorPropertyActionBinder(m_ptrProperty, action()));
    } catch (const std::exception &failure) {
        // A cursor the file does not know.
        logError(QStringLiteral("The cursor %1 has no properties to bind to \"%2\": %3")
                     .arg(activeObjects().activeCursorId(), action()->text(), QString::fromLocal8Bit(failure.what())));
        m_binder.reset();
    }
    // Needed on every path: the base's own slot for these signals was connected earlier, so it has
    // already run with the previous binding.
    updateEnableState();
}

bool CursorPropertyReaction::allowsCommand() const
{
    hmi::param::ParamLocker locker;
    Param *property = boundProperty();
    return property && !property->isBeingDestroyed() && property->isEnabled();
}

void CursorPropertyReaction::onTriggered()
{
    // The binder writes the action's state into the property.
}

} // namespace gui
} // namespace hmi
