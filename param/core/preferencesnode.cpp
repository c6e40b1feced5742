/*
 * Loads the preferences subtree from a file or, without one, from the settings store, and saves it
 * back to that store as one XML text. A file that fails to load stays remembered through its
 * accessor, together with the modification stamp taken at that moment. A later save that reaches
 * the store compares stamps and overwrites the file only if the tree has changed since. Failures
 * end inside these methods as user messages; no HException leaves them.
 */
#include "param/core/preferencesnode.h"

#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/refusedvaluerecorder.h"
#include "param/core/xmlsnapshot.h"

#include "support/fileaccessor.h"
#include "support/hexception.h"
#include "support/usermessages.h"
#include "support/writefailurereason.h"

#include <QDir>
#include <QFileInfo>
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

// The file as the messages name it: with the folder it is read from.
QString shownPreferencesFile()
{
    return QDir::current().absoluteFilePath(preferencesFile());
}

} // namespace

void PreferencesNode::loadPreferences(const QSharedPointer<FileAccessor> &accessor)
{
    XmlSnapshot snapshot;
    QString source;
    // Forgets a failure of an earlier load, so that the outcome of this one alone decides whether
    // a save may replace the file.
    m_damagedFileAccessor.clear();
    try {
        if (accessor && accessor->exists(preferencesFile())) {
            source = shownPreferencesFile();
            // Set before the first read: an exception from reading, parsing or restoring then
            // leaves it set, which is how the handler and later saves recognise a damaged file.
            // Only a completed commit clears it.
            m_damagedFileAccessor = accessor;
            snapshot.setContent(accessor->readAll(preferencesFile()), source);
            // Reached only once the content has been parsed; a text that does not parse goes to
            // the handler instead of this warning.
            if (!accessor->isReadableFile(preferencesFile())) {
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
            snapshot.setContent(settings.value(settingsKey()).toByteArray(),
                                tr("the settings key %1 of %2").arg(settingsKey(), source));
        }
        ParamLocker locker;
        // Must exist before the restore, since refusals are recorded only while a recorder lives
        // on this thread.
        const RefusedValueRecorder refusals;
        snapshot.restoreInto(this);
        ParamSys::commitOrRejectPending();
        m_damagedFileAccessor.clear();
        if (!refusals.values().isEmpty()) {
            postUserMessage(UserMessage::Warning, refusals.values().warningText(source, path()),
                            tr("Values of the preferences refused"));
        }
    } catch (const HException &e) {
        // Null when the settings store was the source. The stamp is taken after the failed
        // restore, so values it had already changed do not count as later changes.
        if (m_damagedFileAccessor) {
            ParamLocker locker;
            m_stampAtLoad = modificationStamp(true);
        }
        postUserMessage(UserMessage::Critical, tr("The preferences could not be read from %1.").arg(source),
                        tr("Loading the preferences failed"), e.message());
    }
}

void PreferencesNode::savePreferences()
{
    QString fileName;
    try {
        QSettings settings;
        fileName = settings.fileName();
        QByteArray bytes;
        {
            ParamLocker locker;
            const XmlSnapshot snapshot(this, XmlNormal);
            bytes = snapshot.bytes();
            settings.setValue(settingsKey(), bytes);
        }
        // Forces the write now, so that the status and the file size below describe this save.
        // With 5000 bytes of XML, a file of 4096 bytes counts as cut short even if the status
        // reports no error.
        settings.sync();
        // A write cut short by a full disk or a file-size limit can leave the
        // store reporting no error: the file must hold at least the value.
        const bool cutShort = QFileInfo(fileName).size() < bytes.size();
        if (settings.status() != QSettings::NoError || cutShort) {
            // QSettings keeps no reason: it is found by trying what its
            // write needs.
            QString reason = fileWriteFailure(fileName, QFileInfo(fileName).size() + bytes.size());
            if (reason.isEmpty())
                reason = tr("the settings store refused the write; writing there again found no cause.");
            throw HException(reason, HException::FileFormat);
        }
        // Runs only after the store holds the text, as the throw above skips it: the damaged file
        // is not given up before its replacement is stored.
        replaceDamagedFile(bytes);
    } catch (const HException &e) {
        postUserMessage(UserMessage::Warning,
                        tr("The preferences could not be saved to %1: %2").arg(fileName, e.message()),
                        tr("Saving the preferences failed"));
    }
}

void PreferencesNode::replaceDamagedFile(const QByteArray &bytes)
{
    if (!m_damagedFileAccessor)
        return;
    {
        ParamLocker locker;
        // An equal stamp means nothing changed since the failed load: with 40 at load, 40 leaves
        // the file alone and 41 replaces it.
        if (modificationStamp(true) <= m_stampAtLoad)
            return;
    }
    try {
        m_damagedFileAccessor->writeAll(preferencesFile(), bytes);
        // Cleared only after a successful write, so a failed one is tried again at the next save.
        m_damagedFileAccessor.clear();
    } catch (const HException &e) {
        postUserMessage(
            UserMessage::Warning,
            tr("The damaged preferences file %1 could not be replaced:\n%2").arg(shownPreferencesFile(), e.message()),
            tr("Saving the preferences failed"));
    }
}

} // namespace param
} // namespace hmi
