#pragma once

#include "gui/actions/reaction.h" // base class

class HView;
class HViewAlpha;
class QString;

// "view_saveReferenceAScan" and "view_saveEnvelopeToRefAScan": enabled
// while the active view is of a type that offers the command, unless the
// frame-range exporter that writes an A-scan view's file is not installed.
// The A-scan command asks for a file, writes the view's A-scan there as raw
// codes and appends it to the file's reference A-scans under the file's base
// name; the envelope command appends the view's upper envelope, and for
// signed samples its lower one too, without asking. The view then shows the
// first reference added, unless another transaction holds its choice. A
// list without room for what a command adds is refused with the limit
// before anything is written; a view of a class without A-scans is told to
// the user.
class ReferenceAScanSaveReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    enum class Command {
        AScan,
        Envelope,
    };

    ReferenceAScanSaveReaction(QAction *action, hmi::gui::ActiveObjects &active, Command command);
    ~ReferenceAScanSaveReaction() override;

    // The view's A-scan written to the path and appended; false, after the
    // message that tells why, when the list is full or nothing was written.
    static bool saveAScan(HViewAlpha &view, const QString &path);
    // The view's envelope appended; false after the limit message when the
    // list has no room for it.
    static bool saveEnvelope(HViewAlpha &view);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    HView *activeView() const;

    Command m_command;
};
