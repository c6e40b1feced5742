#include "param/core/preferencesnode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/xmlsnapshot.h"

#include "support/fileaccessor.h"
#include "support/hexception.h"
#include "support/usermessages.h"

#include <QSettings>

namespace hmi {
namespace param {

namespace {

const QString &settingsKey()
{
    static const QString key = QStringLiteral("prefs/xml");
    return key;
}

// Relative to the working folder. Saving never writes it: while it exists it
// wins over the settings store at every start.
const QString &preferencesFile()
{
    static const QString path = QStringLiteral("prefs.xml");
    return path;
}

} // namespace

void PreferencesNode::loadPreferences(const QSharedPointer<FileAccessor> &accessor)
{
    XmlSnapshot snapshot;
    QString source;
    try {
        if (accessor && accessor->exists(preferencesFile())) {
            source = preferencesFile();
            snapshot.setContent(accessor->readAll(source));
            if (!accessor->isReadableFile(source)) {
                postUserMessage(UserMessage::Warning,
                                tr("The preferences file %1 did not pass its check; it was "
                                   "applied anyway.")
                                    .arg(source));
            }
        } else {
            const QSettings settings;
            source = settings.fileName();
            if (!settings.contains(settingsKey()))
                return;
            snapshot.setContent(settings.value(settingsKey()).toByteArray());
        }
        ParamLocker locker;
        snapshot.restoreInto(this);
        ParamSys::commitOrRejectPending();
    } catch (const HException &e) {
        postUserMessage(UserMessage::Critical,
                        tr("The preferences could not be read from %1.").arg(source),
                        tr("Loading the preferences failed"), e.message());
    }
}

void PreferencesNode::savePreferences()
{
    QString fileName;
    try {
        QSettings settings;
        fileName = settings.fileName();
        {
            ParamLocker locker;
            const XmlSnapshot snapshot(this, XmlNormal);
            settings.setValue(settingsKey(), snapshot.bytes());
        }
        settings.sync();
        if (settings.status() != QSettings::NoError)
            throw HException(tr("The settings store could not be written."), HException::FileFormat);
    } catch (const HException &e) {
        postUserMessage(UserMessage::Warning,
                        tr("The preferences could not be saved to %1:\n%2").arg(fileName, e.message()),
                        tr("Saving the preferences failed"));
    }
}

} // namespace param
} // namespace hmi
