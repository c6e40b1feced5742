#pragma once

#include "param/core/param.h" // base class
#include "param/core/typepath.h"

#include <functional>

// One trigger of the parameter editors, named by its key in a file's action
// list ("addprobe"): a node without members. The interface installs, once at
// start-up, a receiver for each key it answers; a trigger runs it for the
// action's file. An action without a receiver is inactive, so the editors
// leave its row out, offers no editor, and a trigger of it does nothing.
class FileAction : public hmi::param::Param
{
    HMI_PARAM_TYPE(FileAction, hmi::param::Param)

public:
    struct Receiver
    {
        // The translated text of the action's row.
        QString label;
        // Runs for the id of the action's file, with the object the user
        // triggered it from (a widget, or null).
        std::function<void(const QString &fileId, QObject *origin)> run;
        // Whether the action may run on a file that holds acquisition data.
        bool withAcquisitionData = false;
    };

    FileAction(hmi::param::Param *parent, const QString &name);
    ~FileAction() override;

    QString elementTypeName() const override { return typeName(); }
    // The receiver's label, else the key.
    QString displayName() const override;
    // With a receiver, the flags of a node edited without a value in every
    // operating mode (with acquisition data when the receiver allows it);
    // none without.
    int extraFlags() const override;
    // Only with a receiver.
    bool isActive() const override;

    bool hasReceiver() const;
    // Runs the receiver without the parameter lock, so that it may ask the
    // user. False, running nothing, when there is none or the action lies in
    // no file.
    bool trigger(QObject *origin);

    // A second receiver under a key replaces the first; an empty run
    // function removes it.
    static void setReceiver(const QString &key, const Receiver &receiver);
};
