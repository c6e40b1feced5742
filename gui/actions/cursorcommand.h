#pragma once

#include <QtGlobal>

class HView;
class QString;

namespace hmi {
namespace gui {

// The commands of a window's cursor and annotation actions on a 2D view.
enum class CursorCommand : qint32 {
    None,
    AddCartesian,
    AddAngular,
    AddFrameExtractor,
    AddGate,
    AddFreehand,
    AddAngularBox,
    AddExtractionBox,
    AddHyperbolic,
    AddAnnotation,
    DeleteSelected,
    Link,
    Unlink,
};

// The command of the action registered under the name; None for a name that
// is no cursor command.
CursorCommand cursorCommandOfAction(const QString &actionName);
// The name of the first action registered for the command; empty for None.
QString actionOfCursorCommand(CursorCommand command);

// Adds the command's new cursor to the view, the manager numbering its
// layer, and unselects the view's cursors; a view that refuses it has its
// maximum, which the user is told. False for a command that adds none.
bool addCursorOfCommand(HView &view, CursorCommand command);
// Removes the link of the view's selected cursor; a refusal is told to the
// user in the view's words.
void unlinkSelectedCursor(HView &view);

} // namespace gui
} // namespace hmi
