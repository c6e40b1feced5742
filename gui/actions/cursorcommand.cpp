/*
 * Turns action names into cursor commands and back, and carries out the commands that add or
 * unlink a cursor on a 2D view. One table serves both lookups, so a name and its command are
 * stated once. Adding gives two separate answers: the return value tells whether the command adds
 * a cursor at all, while an empty cursor id tells that the view refused it. Deleting and linking
 * are only recognised here, and addCursorOfCommand passes them by.
 */
#include "gui/actions/cursorcommand.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"

#include "support/usermessages.h"

#include <QCoreApplication>
#include <QLatin1String>
#include <QString>

#include <algorithm>
#include <iterator>

namespace hmi {
namespace gui {

namespace {

// Searched from the top both ways, so the order of rows counts when a command has two names:
// DeleteSelected gives back "cursor_delete", though "annotation_delete" leads to it as well. None
// has no row, so its name is empty.
const struct
{
    const char *action;
    CursorCommand command;
} kCommands[] = {
    {"cursor_cartesian", CursorCommand::AddCartesian},
    {"cursor_angular", CursorCommand::AddAngular},
    {"cursor_frameextractor", CursorCommand::AddFrameExtractor},
    {"cursor_gate", CursorCommand::AddGate},
    {"cursor_freehand", CursorCommand::AddFreehand},
    {"cursor_angularbox", CursorCommand::AddAngularBox},
    {"cursor_rectbox", CursorCommand::AddExtractionBox},
    {"cursor_hyperbolic", CursorCommand::AddHyperbolic},
    {"annotation_rectbox", CursorCommand::AddAnnotation},
    {"cursor_delete", CursorCommand::DeleteSelected},
    {"annotation_delete", CursorCommand::DeleteSelected},
    {"cursor_link", CursorCommand::Link},
    {"cursor_unlink", CursorCommand::Unlink},
};

} // namespace

CursorCommand cursorCommandOfAction(const QString &actionName)
{
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const auto &row) { return actionName == QLatin1String(row.action); });
    return found == std::end(kCommands) ? CursorCommand::None : found->command;
}

QString actionOfCursorCommand(CursorCommand command)
{
    const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                    [&](const auto &row) { return row.command == command; });
    return found == std::end(kCommands) ? QString() : QLatin1String(found->action);
}

namespace {

// The new cursor's id, empty when the view refused it; false for a command
// that adds none.
bool addCursor(HView &view, CursorCommand command, QString &cursorId)
{
    // The cursor manager numbers the new cursor's layer itself.
    constexpr int freshLayer = -1;
    // There is no default, so a new command has to be placed by hand: among the adding cases, or
    // with those that leave cursorId untouched and return false.
    switch (command) {
    case CursorCommand::AddCartesian:
        cursorId = view.addCartesianCursor(freshLayer);
        return true;
    case CursorCommand::AddAngular:
        cursorId = view.addAngularCursor(freshLayer);
        return true;
    case CursorCommand::AddFrameExtractor:
        cursorId = view.addFrameExtractorCursor(freshLayer);
        return true;
    case CursorCommand::AddGate:
        cursorId = view.addGateCursor(freshLayer);
        return true;
    case CursorCommand::AddFreehand:
        cursorId = view.addFreehandCursor(freshLayer);
        return true;
    case CursorCommand::AddAngularBox:
        cursorId = view.addAngularBoxCursor(freshLayer);
        return true;
    case CursorCommand::AddExtractionBox:
        // To the view, extraction box and annotation are the same rectangle cursor; the flag is
        // false here and true for the annotation.
        cursorId = view.addRectangleBoxCursor(freshLayer, false);
        return true;
    case CursorCommand::AddHyperbolic:
        cursorId = view.addHyperbolicCursor(freshLayer);
        return true;
    case CursorCommand::AddAnnotation:
        cursorId = view.addRectangleBoxCursor(freshLayer, true);
        return true;
    case CursorCommand::None:
    case CursorCommand::DeleteSelected:
    case CursorCommand::Link:
    case CursorCommand::Unlink:
        break;
    }
    return false;
}

} // namespace

bool addCursorOfCommand(HView &view, CursorCommand command)
{
    QString cursorId;
    if (!addCursor(view, command, cursorId))
        return false;
    if (cursorId.isEmpty()) {
        // In the translation context of the view container, which told it first.
        postUserMessage(
            UserMessage::Warning,
            QCoreApplication::translate("LayoutContainerViewData2D", "You have reached the maximum number of cursors."),
            QCoreApplication::translate("LayoutContainerViewData2D", "Unable to add cursor"));
    } else {
        view.cursorManager().unselectAllCursors();
    }
    // True even after a refusal: the command was one that adds, and the user has had the answer.
    return true;
}

void unlinkSelectedCursor(HView &view)
{
    // unlinkLayer returns its failure as text, so an empty text means there is nothing to report.
    const QString failure = view.unlinkLayer(view.cursorManager().selectedCursorId());
    if (!failure.isEmpty())
        postUserMessage(UserMessage::Critical, failure);
}

} // namespace gui
} // namespace hmi
