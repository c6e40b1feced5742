/*
 * Keeps one open file: its configuration tree, its side properties and two frame stores, the
 * primary one on the file itself and the export one on frames not yet saved by the user. load
 * fills the node from the primary store; save and saveAs write it back through
 * writeDocumentProperties. openExportStore, writeExportStore and discardExportStore handle the
 * export file, which saveAs turns into the user's file. The loading flag links loading and saving:
 * a load raises it at its start and lowers it only on success, and save refuses while it is
 * raised.
 */
#include "document/filenode.h"

#include "document/checks/fileextrasection.h"
#include "document/filedataflagleaf.h"
#include "document/filelist.h"
#include "document/filemodifiedflag.h"
#include "document/filenodeactionlist.h"
#include "document/filenodewatcher.h"
#include "document/files/documentpropertykeys.h"
#include "document/files/documentpropertyreader.h"
#include "document/files/fileopenrefusal.h"
#include "document/files/filereplacement.h"
#include "document/live/acquisitionlink.h"
#include "document/store/framestore.h"

#include "config/configflags.h"
#include "config/configroot.h"
#include "config/inspection/encoderboundleaves.h"
#include "config/inspection/hardwareprofile.h"
#include "config/inspection/hardwareprofileref.h"
#include "config/inspection/inspectionconfig.h"
#include "config/inspection/secondaryprofileref.h"
#include "config/part/partconfig.h"
#include "config/probe/probelist.h"
#include "config/productidleaf.h"
#include "config/scan/acquisitiondatareading.h"
#include "config/scan/scanlist.h"

#include "hcl/hcllayer.h"
#include "param/core/leaf.h"
#include "param/core/paramexception.h"
#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"
#include "param/core/paramsys.h"
#include "param/core/refusedvaluerecorder.h"
#include "param/core/strictlistreading.h"
#include "param/core/undohistory.h"
#include "param/core/xmlsnapshot.h"
#include "param/devices/devicelist.h"
#include "param/devices/devicerecord.h"
#include "param/devices/hardwareentry.h"
#include "param/devices/hardwareentrylist.h"
#include "param/enums/hardwareentrykind.h"
#include "param/units/unitdisplayparams.h"
#include "param/values/blobnode.h"
#include "param/values/boolleaf.h"
#include "param/values/datetimeleaf.h"
#include "param/values/leafcompanion.h"
#include "param/values/stringleaf.h"

#include "support/hexception.h"
#include "support/hfileexception.h"
#include "support/logging.h"
#include "support/productprofile.h"
#include "support/stacktrace.h"
#include "support/versioncheck.h"
#include "support/versioncheckscope.h"
#include "support/versionmismatchexception.h"

#include <QCoreApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QSysInfo>

namespace {

using hmi::param::ParamLocker;
namespace Keys = DocumentPropertyKeys;

constexpr int kFileNodeStackDepth = 10;
// Export files are numbered _0000 to _9999.
constexpr int kExportNumbers = 10000;

// The suffix decides how readProperties treats a file: with this one it is a configuration without
// recorded data, with another one a data file.
const QString &fileNodeConfigSuffix()
{
    static const QString suffix = QStringLiteral("utcfg");
    return suffix;
}

QString fileNodeText(const char *text)
{
    return QCoreApplication::translate("FileNode", text);
}

// The element of the configuration's product id, and the attribute in which
// the leaf writes its value.
const QString &productIdTag()
{
    static const QString tag = QStringLiteral("productId");
    return tag;
}

const QString &productIdAttribute()
{
    static const QString attribute = QStringLiteral("value");
    return attribute;
}

// The product id as the text of its element, where the product check reads
// it; the value attribute stays for the configuration's reader and for
// older programs.
void writeProductIdText(QDomDocument &configuration, const QString &id)
{
    // Expects a snapshot that has not passed here yet. The text is appended, so a second run on
    // the same document would add a second text node.
    QDomElement element = configuration.documentElement().firstChildElement(productIdTag());
    if (element.isNull()) {
        // insertBefore with a null reference node makes the new element the first child.
        element = configuration.createElement(productIdTag());
        configuration.documentElement().insertBefore(element, QDomNode());
    }
    element.appendChild(configuration.createTextNode(id));
}

hmi::param::ParamList *fileNodeList(hmi::param::Param *parent, const QString &name)
{
    return new hmi::param::ParamList(parent, name, 0, hmi::param::ParamList::NoLimit);
}

} // namespace

FileNode::FileNode(hmi::param::Param *parent, const QString &name, const QString &productId)
    : Param(parent, name)
    , m_exportStore(new FrameStore)
    , m_primaryStore(new FrameStore)
{
    ParamLocker locker;
    m_modified = new hmi::param::BoolLeaf(this, QStringLiteral("modified"), false);
    m_modifiedState = new ModifiedFlag(this, QStringLiteral("modifiedState"));
    // Takes both flags as arguments to watch them, so they have to exist before it.
    m_closeGuard = new FileDataFlagLeaf(this, QStringLiteral("unsavedChanges"), m_modified, m_modifiedState);
    m_recordingDate = new DateTimeLeaf(this, Keys::recordingDate());
    // Files keep the date in universal time; editors show and take it in
    // the user's local time.
    m_recordingDate->setTraits(new LocalTimeDisplayParam(
        m_recordingDate, hmi::param::leafcompanion::companionName(m_recordingDate->objectName()), m_recordingDate));
    m_recordingSystemText = new StringLeaf(this, Keys::recordingSystemText());
    m_savedSystemText = new StringLeaf(this, Keys::savedSystemText());
    m_loading = new hmi::param::BoolLeaf(this, QStringLiteral("loading"), false);
    m_misc = fileNodeList(this, QStringLiteral("misc"));
    m_excluded = fileNodeList(this, QStringLiteral("excluded"));
    m_excluded->setSecondEditState(DoNotValidate);
    m_firstAuxiliary = new BlobNode(this, Keys::firstAuxiliary());
    m_sessionLayout = new BlobNode(this, Keys::sessionLayout());
    m_secondAuxiliary = new BlobNode(this, Keys::secondAuxiliary());
    m_config = new ConfigRoot(this, Keys::configuration(), productId);
    m_actions = new FileNodeActionList(this, QStringLiteral("action"));
    m_link = new AcquisitionLink(this, QStringLiteral("acquisition"));
    m_extraSection = new FileExtraSection(this, FileExtraSection::key());
    // A file outside the list (a scratch copy) keeps no undo history.
    if (parent) {
        // The destructor makes the same distinction: with a parent there is a history to end,
        // without one there is none.
        hmi::param::ParamSys::enableUndoHistory(m_config);
        // A change recorded in the history may have changed the modified state.
        hmi::param::ParamSys::connectUndoHistory(m_config, this, SLOT(slotInvalidateModifiedState()));
    }
    // Changes travel along a chain: the first auxiliary data affect the modified flag, the
    // modified flag affects the modified state, and the close guard watches both flags.
    m_modified->watch(m_firstAuxiliary);
    m_modifiedState->watch(m_modified);
    new FileNodeWatcher(this);
    // Until here isRegisteredFile answers false, so that a call arriving while the members are
    // being built does not take the node for a finished file.
    m_constructed = true;
}

FileNode::~FileNode()
{
    ParamLocker locker;
    // A node without a parent has no history, but a recorded instrument of its own may still stand
    // in the device's list and has to leave it with the node.
    if (parentParam())
        hmi::param::ParamSys::disableUndoHistory(m_config);
    else
        removeLoadedInstrument();
    // The checks watch the configuration: they go before it.
    delete m_extraSection;
    delete m_link;
    delete m_config;
    delete m_excluded;
    delete m_actions;
    delete m_loading;
    delete m_savedSystemText;
    delete m_recordingSystemText;
    delete m_recordingDate;
    m_primaryStore.reset();
    m_exportStore.reset();
    // Watchers go before what they watch: the close guard before the two flags, the modified state
    // before the modified flag, and that one before the first auxiliary data.
    delete m_closeGuard;
    delete m_modifiedState;
    delete m_modified;
    delete m_secondAuxiliary;
    delete m_sessionLayout;
    delete m_firstAuxiliary;
    delete m_misc;
}

LiveDataSource *FileNode::liveDataSource() const
{
    return m_link;
}

bool FileNode::isRegisteredFile() const
{
    // Tests two levels, the list above the node and the root above the list. A scratch copy fails
    // at the first, a node in a list placed elsewhere in the tree at the second.
    const Param *list = parentParam();
    return m_constructed && list && list->parentParam() && list->parentParam() == hmi::param::ParamSys::rootNode();
}

void FileNode::markModified()
{
    m_link->setRecording(false);
}

hmi::param::ParamList *FileNode::publishedEntryList() const
{
    // Only a node in the list of open files hands out its entries. Any other node gives null,
    // which callers have to expect.
    ParamLocker locker;
    const FileList *files = fileList();
    return files && parentParam() == files ? m_misc : nullptr;
}

QString FileNode::filePath() const
{
    ParamLocker locker;
    return m_currentPath;
}

QString FileNode::committedFilePath() const
{
    ParamLocker locker;
    return m_committedPath;
}

bool FileNode::setFilePath(const QString &path)
{
    ParamLocker locker;
    if (isBeingDestroyed()) {
        logWarning(QStringLiteral("%1: file path set while the node is destroyed:\n%2")
                       .arg(pathText(), stackTrace(kFileNodeStackDepth).join(QLatin1Char('\n'))));
    }
    // The path follows the node's transaction like a value. Only the first change keeps the old
    // path for a reject: after a committed A, setting B and then C leaves A as the committed path,
    // because the node is already marked as changed at the second call.
    if (!isChanged())
        m_committedPath = m_currentPath;
    m_currentPath = path;
    setStamp(hmi::param::ParamSys::nextStamp());
    markChanged();
    return true;
}

void FileNode::commit()
{
    // From now on a reject returns to this path.
    m_committedPath = m_currentPath;
    Param::commit();
}

void FileNode::reject()
{
    // The store has to follow the path back. It is closed and, when the committed file still
    // exists, opened on that one for reading only. With an empty committed path, as for a new
    // file, it stays closed.
    if (m_currentPath != m_committedPath) {
        try {
            m_primaryStore->close(true);
            if (!m_committedPath.isEmpty() && QFileInfo::exists(m_committedPath))
                m_primaryStore->open(m_committedPath, FrameStore::OpenReadOnly);
        } catch (const HException &e) {
            // A failure to reopen is only logged, so that the rest of the reject, the path and the
            // changed mark, still takes place.
            logWarning(e.message());
        }
        if (isChanged()) {
            m_currentPath = m_committedPath;
            setStamp(hmi::param::ParamSys::nextStamp());
        }
    }
    clearChanged();
}

void FileNode::load(const QString &path, bool readOnly, bool configurationFlag)
{
    // Asked before the lock is taken and before anything changes: a file refused here leaves the
    // node with the file it had.
    const QString refusal = fileOpenRefusal(path);
    if (!refusal.isEmpty())
        throw HException(refusal, HException::FileFormat);
    const QFileInfo info(path);
    const QString suffix = info.suffix().toLower();

    ParamLocker locker;
    // Lowered again only at the end of the function. An exception on the way leaves the flag
    // raised, and save then refuses the node until another load succeeds or resetToPath lowers it.
    setLoading(true);
    // The earlier instrument goes while m_loadedInstrument still names it; createLoadedInstrument
    // overwrites that pointer.
    removeLoadedInstrument();
    // Emptied first and filled only after the properties are read, so a failed load leaves no
    // refused values of the file before.
    m_refusedValues = hmi::param::RefusedValues();
    const hmi::param::RefusedValueRecorder refusals;
    QString writerVersion;
    try {
        m_primaryStore->close(true);
        // A store opened for writing writes nothing before its first flush,
        // so a refused file stays as it was.
        const bool writable = !readOnly && info.isWritable();
        try {
            m_primaryStore->open(info.canonicalFilePath(),
                                 writable ? FrameStore::OpenReadWrite : FrameStore::OpenReadOnly);
        } catch (const HFileException &e) {
            throw HException(unreadableContentRefusal(path, e.detail()), HException::FileFormat);
        }
        const DocumentPropertyReader properties(*m_primaryStore, path);
        writerVersion = properties.text(Keys::writerVersion());
        // Set before the content is read, so signalStoreOpened and the messages of a failing read
        // already find the new path. After a failure the node names the refused file.
        setFilePath(info.absoluteFilePath());
        emit signalStoreOpened(m_primaryStore.data());
        // A list read only in part refuses the file.
        const hmi::param::StrictListReading wholeLists;
        readProperties(properties, path, suffix, configurationFlag);
        m_refusedValues = refusals.values();
    } catch (VersionMismatchException &e) {
        // The node keeps what was read, the store open on the file, which
        // it leaves as it was: an unchanged store writes nothing. A refused
        // file brings no instrument.
        removeLoadedInstrument();
        // The writer's version was read ahead of the checks so that it can go along with the
        // mismatch. It is still empty when the failure came before that.
        e.setContext(writerVersion);
        throw;
    } catch (const HException &) {
        removeLoadedInstrument();
        throw;
    }
    emit signalConfigurationLoaded(m_primaryStore.data(), m_config);
    // The history restarts before the modified state is cleared: for a listed file takeSavedState
    // takes the history's current snapshot, which has to be the one of the state just loaded.
    startHistory();
    clearModifiedState();
    // Only a load that succeeded gives up the recording of the file before.
    discardExportStore();
    setLoading(false);
}

// Works from the cheap tests to the full reading. The side properties are taken over first; then
// the file must have a configuration that parses, names a supported product and passes the format
// version check. Only after that does the configuration go into the tree, in one of two ways, for
// a configuration file or for a data file.
void FileNode::readProperties(const DocumentPropertyReader &properties, const QString &path, const QString &suffix,
                              bool configurationFlag)
{
    m_savedSystemText->setValue(properties.text(Keys::savedSystemText()));
    m_firstAuxiliary->setData(properties.bytes(Keys::firstAuxiliary()));
    m_sessionLayout->setData(properties.bytes(Keys::sessionLayout()));
    m_secondAuxiliary->setData(properties.bytes(Keys::secondAuxiliary()));

    if (!properties.has(Keys::configuration()))
        throw HException(noConfigurationRefusal(path), HException::FileFormat);
    hmi::param::XmlSnapshot configuration;
    try {
        configuration.setContent(properties.requiredBytes(Keys::configuration()));
    } catch (const HException &e) {
        throw HException(fileNodeText("The configuration of \"%1\" cannot be read: %2").arg(path, e.message()),
                         HException::FileFormat);
    }
    checkProductSupported(configuration, path);
    checkVersion(fileNodeText("the %1 file \"%2\"").arg(suffix, path), properties.version(Keys::formatVersion(), 1),
                 Keys::kFormatVersion, 0);

    // The flags follow the kind of the file, not the configuration that it
    // holds, so they are set after it is read; members read only from data
    // files ask the reading scope instead.
    if (suffix == fileNodeConfigSuffix()) {
        // A configuration file holds no recording. Both values are cleared so that those of a data
        // file loaded into this node earlier do not remain.
        m_recordingDate->setValue(QDateTime());
        m_recordingSystemText->setValue(QString());
        {
            const AcquisitionDataReading configurationFile(m_config, false);
            readConfiguration(configuration, path);
        }
        m_config->acquisitionDataFlag()->setValue(false);
        // The caller's flag has an effect only in this branch; for a data file it is ignored.
        m_config->loaderFlag()->setValue(configurationFlag);
        resolveInstrument(path);
        return;
    }
    {
        // A data file recorded by an older instrument layer still opens.
        const VersionCheckScope relaxed(false);
        checkVersion(fileNodeText("the instrument settings of the %1 file \"%2\"").arg(suffix, path),
                     properties.version(Keys::instrumentVersion(), 1), hclVersion(), 0);
    }
    m_recordingDate->setValue(properties.dateTime(Keys::recordingDate()));
    m_recordingSystemText->setValue(properties.text(Keys::recordingSystemText()));
    // Has to come before the configuration is read. It changes the parsed document so that the
    // stored reference names the instrument created here, and readConfiguration then reads that
    // name.
    createLoadedInstrument(properties, path, configuration);
    {
        // The members that only a data file restores learn the file's kind
        // before the flag below tells it.
        const AcquisitionDataReading dataFile(m_config, true);
        readConfiguration(configuration, path);
    }
    m_config->acquisitionDataFlag()->setValue(true);
    // After the flag, whose change gives the count the encoders' grid.
    EncodedOnlyParam *frameCount = m_config->inspection()->encodedFrameCount();
    // The frames really present in the store replace the count read with the configuration. While
    // the parameter is disabled or another transaction holds it, the count stays as read.
    if (frameCount->isEnabled() && !frameCount->isLockedByOtherTransaction())
        frameCount->setValue(unsigned(m_primaryStore->frameCount()));
}

void FileNode::readConfiguration(const QDomDocument &configuration, const QString &path)
{
    // An empty document gives a null element with an empty tag name and is refused by the same
    // test as a foreign root element.
    const QDomElement element = configuration.documentElement();
    if (element.tagName() != m_config->objectName()) {
        throw HException(fileNodeText("The file \"%1\" holds no configuration.").arg(path), HException::FileFormat);
    }
    try {
        m_config->readXml(element);
    } catch (const VersionMismatchException &) {
        // Passed on unchanged, so that load can still recognise the mismatch and add the writer's
        // version. Other failures become a format refusal that names the file.
        throw;
    } catch (const HException &e) {
        throw HException(fileNodeText("The configuration of \"%1\" cannot be read: %2").arg(path, e.message()),
                         HException::FileFormat);
    }
}

// Makes the reference of a configuration file designate an instrument that exists: the named one,
// else the fallback, else the load is refused. target() serves as the test, since it throws when
// the name leads nowhere.
void FileNode::resolveInstrument(const QString &path)
{
    HardwareProfileRef *reference = m_config->inspection()->hardwareProfile();
    // Without a device list, and with the empty selection, nothing is designated.
    if (!reference->container() || reference->targetName().isEmpty())
        return;
    // Copied before setTargetName replaces it, because the refusal and the warning below name the
    // instrument that was asked for.
    const QString named = reference->targetName();
    try {
        reference->target();
        return;
    } catch (const hmi::param::ParamException &) {
        // A configuration saved from a data file names the instrument that
        // file brought, which is gone with it: the default one serves.
    }
    const QString fallback = reference->referenceDisplayText();
    // Without a fallback the reference keeps the missing name. The second target() then throws as
    // the first did, and the file is refused.
    if (!fallback.isEmpty())
        reference->setTargetName(fallback);
    try {
        reference->target();
    } catch (const hmi::param::ParamException &e) {
        throw HException(fileNodeText("The configuration of \"%1\" is made for the instrument \"%2\", which is not "
                                      "available, and no other instrument can take its place: %3")
                             .arg(path, named, e.message()),
                         HException::FileFormat);
    }
    logWarning(QStringLiteral("%1: the instrument %2 of the configuration is not available, %3 takes its place")
                   .arg(path, named, fallback));
}

// Answers true or throws; it never returns false. It looks only at the parsed document, so a
// refusal comes before the configuration tree is touched.
bool FileNode::checkProductSupported(const QDomDocument &configuration, const QString &fileName)
{
    const QDomElement element = configuration.documentElement().firstChildElement(productIdTag());
    // The id is the element's text; files written before it was hold it
    // only in the value attribute, which the configuration's reader reads.
    // Each must name a product that has a profile.
    QStringList ids;
    if (!element.isNull()) {
        // Only a text node in the first place counts as the id. With text A and attribute B both
        // are collected, and the file is refused if either has no profile; an element with neither
        // is treated like a missing one.
        const QDomNode first = element.firstChild();
        if (first.isText())
            ids << first.nodeValue();
        if (element.hasAttribute(productIdAttribute()))
            ids << element.attribute(productIdAttribute());
    }
    // Every configuration this program writes names its product: one that
    // names none was written by no program of this family, or was damaged.
    if (ids.isEmpty()) {
        throw HException(fileNodeText("The configuration of \"%1\" names no product; it is not a configuration "
                                      "of this program or it is damaged.")
                             .arg(fileName),
                         HException::FileFormat);
    }
    for (const QString &id : qAsConst(ids)) {
        if (!productProfileExists(id)) {
            throw HException(fileNodeText("The file \"%1\" was written for the product \"%2\", which this program "
                                          "does not support.")
                                 .arg(fileName, id),
                             HException::FileFormat);
        }
    }
    return true;
}

void FileNode::createLoadedInstrument(const DocumentPropertyReader &properties, const QString &path,
                                      QDomDocument &configuration)
{
    hmi::param::HardwareEntryList *instruments = nullptr;
    try {
        instruments = hmi::param::ParamSys::localDevice()->hardwareEntries();
    } catch (const hmi::param::ParamException &) {
        // A tree without its device list keeps no instruments.
        return;
    }
    // The file node's own id in the name tells the recorded instruments of several open files
    // apart.
    auto *element = static_cast<hmi::param::HardwareEntry *>(
        instruments->createElement(QStringLiteral("recorded_") + objectName() + QLatin1Char('_'), QString()));
    // Remembered before the settings are read. If they are refused, the handlers in load find the
    // element through this pointer and take it out of the list again.
    m_loadedInstrument = element;
    try {
        const VersionCheckScope relaxed(false);
        const QByteArray settings = properties.bytes(Keys::instrumentSettings());
        // A file without instrument settings still gets its entry, with the content that
        // createElement gave it.
        if (!settings.isEmpty()) {
            hmi::param::XmlSnapshot snapshot;
            snapshot.setContent(settings);
            snapshot.restoreInto(element);
        }
    } catch (const VersionMismatchException &e) {
        // Rebuilt with the file's name but still as a version mismatch, with detail and code kept,
        // so that load handles it as one.
        throw VersionMismatchException(
            fileNodeText("The instrument settings of \"%1\" cannot be read: %2").arg(path, e.message()), e.detail(),
            e.code());
    } catch (const HException &e) {
        throw HException(fileNodeText("The instrument settings of \"%1\" cannot be read: %2").arg(path, e.message()),
                         HException::FileFormat);
    }
    // Set after the restore, so that a kind stored with the settings does not decide.
    element->entryKind().setValue(OtherEntryKind);
    // Offered to this file only.
    hardwareprofile::restrictToFile(element, path, objectName());
    HardwareProfileRef *reference = m_config->inspection()->hardwareProfile();
    reference->setTarget(element);
    // The stored reference names the instrument as it was listed where the
    // file was recorded; read as it stands it would designate that one.
    QDomElement stored = configuration.documentElement()
                             .firstChildElement(m_config->inspection()->objectName())
                             .firstChildElement(reference->objectName());
    // A missing section or reference ends here too: firstChildElement on a null element gives a
    // null element again, and nothing is rewritten.
    if (!stored.isNull())
        stored.setAttribute(QStringLiteral("value"), element->objectName());
}

void FileNode::removeLoadedInstrument()
{
    ParamLocker locker;
    // The element the load made, not whatever the reference designates by
    // now: another file's instrument is never removed. The pointer is kept:
    // a committed element outlives its removal until the commit, and a
    // reject brings it back as this file's.
    hmi::param::Param *element = m_loadedInstrument;
    if (!element)
        return;
    try {
        // When the element has no list as its parent any more, the cast gives null and nothing
        // happens. This lets load, its handlers, prepareRemoval and the destructor call the
        // function without knowing whether another one did so before.
        if (auto *instruments = dynamic_cast<hmi::param::ParamList *>(element->parentParam()))
            instruments->remove(element);
    } catch (const HException &e) {
        // Logged and not passed on: the destructor calls this function, where an escaping
        // exception would end the program, and so do the handlers in load, where it would replace
        // the failure being reported.
        logWarning(QStringLiteral("%1: the recorded instrument %2 was not removed: %3")
                       .arg(pathText(), element->objectName(), e.message()));
    }
}

void FileNode::prepareRemoval()
{
    ParamLocker locker;
    // Tested first, so that a node already suspended is not suspended a second time.
    if (!isSuspended())
        suspend();
    removeLoadedInstrument();
}

void FileNode::resetToPath(const QString &path)
{
    ParamLocker locker;
    // Gives the node a new path without reading a file. The recorded instrument, the open store
    // and the export file belong to the file before and go with it.
    removeLoadedInstrument();
    m_primaryStore->close(true);
    setFilePath(path);
    clearModifiedState();
    discardExportStore();
    // The node no longer stands for a file whose load failed.
    setLoading(false);
    // Settles pending changes before the history restarts, so that its first state is not taken in
    // the middle of a transaction.
    hmi::param::ParamSys::commitOrRejectPending();
    startHistory();
}

void FileNode::takeOpenedState()
{
    ParamLocker locker;
    // Declares the present content to be freshly opened, with the same two steps in the same order
    // as at the end of a load.
    startHistory();
    clearModifiedState();
}

// Writes the properties that configuration files and data files share; save, writePropertiesTo and
// writeExportStore all come through here. It neither flushes nor closes the store, which stays the
// caller's task.
void FileNode::writeDocumentProperties(FrameStore &store)
{
    ParamLocker locker;
    store.setProperty(Keys::writerVersion(), writerVersionText());
    store.setProperty(Keys::savedSystemText(), systemText());
    store.setProperty(Keys::formatVersion(), qint64(Keys::kFormatVersion));
    hmi::param::XmlSnapshot configuration(m_config, hmi::param::XmlNormal);
    // Changes only the snapshot's document; the product id in the tree stays as it is.
    writeProductIdText(configuration, m_config->productId()->value());
    store.setProperty(Keys::configuration(), configuration.toByteArray(2));
    store.setProperty(Keys::firstAuxiliary(), m_firstAuxiliary->data());
    store.setProperty(Keys::sessionLayout(), m_sessionLayout->data());
    store.setProperty(Keys::secondAuxiliary(), m_secondAuxiliary->data());
}

void FileNode::save()
{
    ParamLocker locker;
    if (m_currentPath.isEmpty())
        throw HException(fileNodeText("The new file was not saved: it has no file name yet."),
                         HException::MissingElement);
    // After a failed load the node holds part of a file it refused: saving
    // it there would replace what this program could not read.
    if (m_loading->value()) {
        throw HException(
            fileNodeText("The file \"%1\" was not loaded completely and is not saved over.").arg(m_currentPath),
            HException::FileFormat);
    }
    // Noted before anything is written, because a failure may close the store and the handler then
    // needs the mode to reopen it in. A store that was not open counts as writable.
    const bool writable = !m_primaryStore->isOpen() || m_primaryStore->isWritable();
    try {
        // A store already open on the current path is updated in place. Otherwise, as after a new
        // path or with a closed store, the properties are written through a separate store, and
        // the primary one is opened on the result.
        if (m_primaryStore->isOpen() && QFileInfo(m_primaryStore->fileName()) == QFileInfo(m_currentPath)) {
            // A configuration file holds exactly what this writer writes.
            if (m_primaryStore->fileName().endsWith(fileNodeConfigSuffix()))
                m_primaryStore->resetProperties();
            writeDocumentProperties(*m_primaryStore);
            m_primaryStore->flush();
        } else {
            m_primaryStore->close(true);
            writePropertiesTo(m_currentPath);
            m_primaryStore->open(m_currentPath, FrameStore::OpenReadWrite);
        }
    } catch (const HException &e) {
        // A failed flush closes the store; the file keeps its last saved
        // content, on which the node stays.
        if (!m_primaryStore->isOpen() && QFileInfo(m_currentPath).isFile()) {
            try {
                m_primaryStore->open(m_currentPath, writable ? FrameStore::OpenReadWrite : FrameStore::OpenReadOnly);
            } catch (const HException &reopen) {
                logWarning(reopen.message());
            }
        }
        // The container's own failure names the file again; its detail is
        // what the user needs beside the name.
        const auto *fileError = dynamic_cast<const HFileException *>(&e);
        throw HException(fileNodeText("The file \"%1\" was not saved: %2")
                             .arg(m_currentPath, fileError ? fileError->detail() : e.message()),
                         HException::FileFormat);
    }
    // Read back from the store, so that the node shows the text the file now holds.
    m_savedSystemText->setValue(m_primaryStore->property(Keys::savedSystemText()).toString());
    // The saved state is one the user can return to, also while the
    // history records no edits.
    if (parentParam())
        hmi::param::ParamSys::recordUndoSnapshot(m_config);
    clearModifiedState();
}

void FileNode::writePropertiesTo(const QString &path)
{
    // Asked before the store is opened, since opening for writing may create the file and the
    // answer would then no longer tell a new file from an old one.
    const bool existed = QFileInfo::exists(path);
    try {
        // Local to the try block: its destructor has run before the handler below removes the
        // file.
        FrameStore store(path, FrameStore::OpenReadWrite);
        writeDocumentProperties(store);
        store.flush();
        store.close(false);
    } catch (const HException &) {
        // No half-written new file is left behind.
        if (!existed)
            QFile::remove(path);
        throw;
    }
}

// Writes the node to another path. The frames come from the export file, or, when the node holds
// recorded data, from a copy of the current file; a configuration file takes over the container
// already at the target, if there is one. The properties are written over that, and with reload
// the node then moves to the new file.
void FileNode::saveAs(const QString &path, bool reload)
{
    ParamLocker locker;
    const QFileInfo target(path);
    const QString targetPath = target.absoluteFilePath();
    // Absolute paths are compared, so a relative spelling of the node's own path also leads to a
    // plain save.
    if (!m_currentPath.isEmpty() && targetPath == QFileInfo(m_currentPath).absoluteFilePath()) {
        save();
        return;
    }
    try {
        if (reload)
            m_primaryStore->close(true);
        const QString suffix = target.suffix().toLower();
        if (suffix != QLatin1String("utdata") && suffix != fileNodeConfigSuffix()) {
            // The primary store may be closed by now. The handler at the end opens it again on its
            // own file, as for the other refusals below.
            throw HException(
                fileNodeText("\"%1\" was not saved: files of the type \"%2\" cannot be written.").arg(path, suffix),
                HException::FileFormat);
        }
        // Stays empty unless the frames come from the export file; the choices below use it as
        // that test.
        QString movedExport;
        if (suffix == fileNodeConfigSuffix()) {
            m_sessionLayout->setData(QByteArray());
        } else if (!hasAcquisitionData()) {
            // Without recorded data in the node only the export store can supply frames. It must
            // have a file, and recording into it must be over, which the closed store shows.
            movedExport = m_exportStore->fileName();
            if (movedExport.isEmpty())
                throw HException(fileNodeText("\"%1\" was not saved: there are no frames to save.").arg(path),
                                 HException::MissingElement);
            if (m_exportStore->isOpen()) {
                throw HException(fileNodeText("\"%1\" was not saved: the frames in \"%2\" are still being written.")
                                     .arg(path, movedExport),
                                 HException::FileFormat);
            }
        }
        if (!movedExport.isEmpty() && QFileInfo(movedExport).absoluteFilePath() == targetPath) {
            // The export store's own file is no file of the user's.
            writePropertiesTo(targetPath);
        } else {
            FileReplacement replacement(targetPath);
            bool copiedExport = false;
            // When moveFrom answers false the export file is copied instead. The original is then
            // deleted only after the commit, so until that point its frames still exist under
            // their own name.
            if (!movedExport.isEmpty())
                copiedExport = !replacement.moveFrom(movedExport);
            if (copiedExport)
                replacement.copyFrom(movedExport);
            else if (suffix != fileNodeConfigSuffix() && movedExport.isEmpty())
                replacement.copyFrom(QFileInfo(m_currentPath).absoluteFilePath());
            else if (suffix == fileNodeConfigSuffix() && target.exists())
                // A container at the path keeps its frames and its other properties.
                replacement.copyFrom(targetPath);
            // The commit waits until the properties are completely written to the staged file; a
            // failure in writing them skips it.
            writePropertiesTo(replacement.stagedPath());
            replacement.commit();
            if (copiedExport)
                QFile::remove(movedExport);
        }
        // discardExportStore deletes the file under this name, and load calls it on success. Were
        // the name kept when the target is the export file itself, the reload would delete the
        // file just saved.
        m_exportStore->setFileName(QString());
        if (reload)
            load(targetPath, false, false);
    } catch (const HException &e) {
        // Puts the store back on the file it names when a step above closed it, in the mode that
        // the file's permissions allow now. A failure to do so is only logged, since the first one
        // is what the caller has to learn.
        const QString ownFile = m_primaryStore->fileName();
        if (!m_primaryStore->isOpen() && !ownFile.isEmpty() && QFileInfo::exists(ownFile)) {
            try {
                m_primaryStore->openFile(QFileInfo(ownFile).isWritable() ? FrameStore::OpenReadWrite
                                                                         : FrameStore::OpenReadOnly);
            } catch (const HException &reopen) {
                logWarning(reopen.message());
            }
        }
        // Thrown as a new plain HException with the same text and code, so a version mismatch from
        // the reload also reaches the caller in this form.
        throw HException(e.message(), HException::Code(e.code()));
    }
}

void FileNode::openExportStore(const QString &path)
{
    ParamLocker locker;
    // A name still set, with the store open or closed, means frames that were not saved: saveAs
    // and discardExportStore both clear it.
    if (!m_exportStore->fileName().isEmpty()) {
        logWarning(QStringLiteral("The export file %1 is discarded for a new one").arg(m_exportStore->fileName()));
        discardExportStore();
    }
    // A path from the caller is taken as it is. Only the automatic choice looks for a free name,
    // and it comes back empty when there is none.
    const QString target = path.isEmpty() ? nextFreeExportPath() : path;
    if (target.isEmpty()) {
        throw HException(fileNodeText("No export file of \"%1\" was made: the names from %2 to %3 are all taken.")
                             .arg(m_currentPath.isEmpty() ? fileNodeText("the new file") : m_currentPath,
                                  exportPathNumbered(0), exportPathNumbered(kExportNumbers - 1)),
                         HException::FileFormat);
    }
    m_exportStore->open(target, FrameStore::OpenTruncated);
}

// Adds to the shared properties the four that readProperties expects of a data file only: version
// and settings of the instrument, and date and system text of the recording. The export store must
// be open; it is neither flushed nor closed here.
void FileNode::writeExportStore()
{
    ParamLocker locker;
    HardwareProfileRef *reference = m_config->inspection()->hardwareProfile();
    try {
        writeDocumentProperties(*m_exportStore);
        // A target of the wrong type becomes an exception like a missing one, so that both end in
        // the handler below.
        auto *instrument = dynamic_cast<hmi::param::HardwareEntry *>(reference->target());
        if (!instrument)
            throw HException(QStringLiteral("%1 is no instrument").arg(reference->value()), HException::Internal);
        m_exportStore->setProperty(Keys::instrumentVersion(), instrument->layerVersion().value());
        m_exportStore->setProperty(Keys::instrumentSettings(),
                                   hmi::param::XmlSnapshot(instrument, hmi::param::XmlIdentity).toByteArray(2));
        m_exportStore->setProperty(Keys::recordingDate(), QDateTime::currentDateTimeUtc());
        m_exportStore->setProperty(Keys::recordingSystemText(), systemText());
    } catch (const HException &e) {
        // The log receives the whole instrument list as XML, or nothing when there is no list,
        // while the user's message stays short.
        hmi::param::Param *instruments = reference->container();
        logCritical(
            QStringLiteral("Writing the export file %1 failed: %2; instrument \"%3\" of\n%4")
                .arg(m_exportStore->fileName(), e.message(), reference->value(),
                     instruments ? QString::fromUtf8(hmi::param::XmlSnapshot(instruments).toByteArray(1)) : QString()));
        throw HException(
            fileNodeText("The export file \"%1\" could not be written: %2").arg(m_exportStore->fileName(), e.message()),
            HException::Internal);
    }
}

void FileNode::discardExportStore()
{
    ParamLocker locker;
    // The name is fetched first and cleared last: the file can be removed only once the store is
    // closed, and the empty name then tells the other methods that there is no export file.
    // Without one the calls change nothing.
    const QString name = m_exportStore->fileName();
    if (m_exportStore->isOpen())
        m_exportStore->close(false);
    if (!name.isEmpty() && QFileInfo::exists(name))
        QFile::remove(name);
    m_exportStore->setFileName(QString());
}

QString FileNode::nextFreeExportPath() const
{
    ParamLocker locker;
    // Takes the first gap: with _0000 and _0002 on disk the answer is _0001. When all numbers are
    // used the result is empty, which openExportStore reports.
    for (int n = 0; n < kExportNumbers; ++n) {
        const QString candidate = exportPathNumbered(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

QString FileNode::exportPathNumbered(int n) const
{
    ParamLocker locker;
    // A node without a path lends its id as the base name. For /data/weld.utcfg with no folder
    // configured, number 7 gives /data/weld_0007.utdata. Only the last suffix is dropped, so
    // weld.a.utcfg gives weld.a_0007.utdata.
    const QFileInfo file(m_currentPath.isEmpty() ? objectName() : m_currentPath);
    const QString configured = exportFolder();
    const QDir folder = !configured.isEmpty() ? QDir(configured)
        : m_currentPath.isEmpty()             ? QDir::current()
                                              : file.absoluteDir();
    return QFileInfo(folder.absolutePath() + QDir::separator() + file.completeBaseName() + QLatin1Char('_')
                     + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) + QStringLiteral(".utdata"))
        .absoluteFilePath();
}

// Empty when no target is designated or when the target is no leaf. exportPathNumbered then falls
// back to the file's folder or, for a node without a path, to the current one.
QString FileNode::exportFolder() const
{
    try {
        if (auto *folder = dynamic_cast<hmi::param::Leaf *>(m_config->inspection()->secondaryProfile()->target()))
            return folder->plainValueText();
    } catch (const hmi::param::ParamException &) {
        // No folder designated: the file's own folder serves.
    }
    return QString();
}

bool FileNode::setSessionLayout(const QByteArray &bytes)
{
    return m_sessionLayout->setData(bytes);
}

bool FileNode::setSecondAuxiliary(const QByteArray &bytes)
{
    return m_secondAuxiliary->setData(bytes);
}

void FileNode::lockConfiguration()
{
    setSectionsEditState(LockedEdit);
}

void FileNode::unlockConfiguration()
{
    setSectionsEditState(UnlockedEdit);
}

void FileNode::setSectionsEditState(int state)
{
    ParamLocker locker;
    // Locks or unlocks four sections together; the inspection section is not among them and keeps
    // its state. The casts give the list in braces a single element type, which the loop needs to
    // compile.
    for (Param *section : {static_cast<Param *>(m_config->part()), static_cast<Param *>(m_config->probes()),
                           static_cast<Param *>(m_config->scans()), static_cast<Param *>(m_actions)})
        section->setEditState(state);
}

bool FileNode::hasAcquisitionData() const
{
    ParamLocker locker;
    return m_config->acquisitionDataFlag()->value();
}

bool FileNode::loaderFlagValue() const
{
    ParamLocker locker;
    return m_config->loaderFlag()->value();
}

QString FileNode::writerVersionText()
{
    return QCoreApplication::applicationVersion();
}

QString FileNode::systemText()
{
    // Stored as the saving system at each write of the properties, and as the recording system
    // only when an export file is written.
    return QStringLiteral("%1 %2 on %3")
        .arg(QCoreApplication::applicationName(), writerVersionText(), QSysInfo::prettyProductName());
}

void FileNode::clearModifiedState()
{
    // Both are reset, because either alone keeps the close guard raised. A path with no file on
    // disk still counts as modified afterwards.
    m_modified->setValue(false);
    m_modifiedState->takeSavedState();
}

void FileNode::startHistory()
{
    // The state just read is the first one the user can return to.
    if (parentParam())
        hmi::param::ParamSys::resetUndoHistory(m_config);
}

void FileNode::slotInvalidateModifiedState()
{
    ParamLocker locker;
    m_modifiedState->invalidate();
}

void FileNode::setLoading(bool loading)
{
    // While another transaction holds the flag it keeps its value, and the caller goes on without
    // a failure.
    if (!m_loading->isLockedByOtherTransaction())
        m_loading->setValue(loading);
}
