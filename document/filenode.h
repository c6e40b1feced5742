#pragma once

#include "param/core/param.h"         // base class
#include "param/core/refusedvalues.h" // held by value
#include "param/core/typepath.h"
#include "param/values/owningfile.h" // base class

#include <QPointer>
#include <QScopedPointer>

class BlobNode;
class QDomDocument;
class ConfigRoot;
class DateTimeLeaf;
class DocumentPropertyReader;
class FileDataFlagLeaf;
class FileExtraSection;
class FileNodeActionList;
class AcquisitionLink;
class LiveDataSource;
class FrameStore;
class StringLeaf;

namespace hmi {
namespace param {
class BoolLeaf;
class ParamList;
} // namespace param
} // namespace hmi

// The node of one open file in the list of open files, its key the file id.
// Everything that belongs to the file hangs below it: its state leaves and two
// frame stores (the primary store of its own file and the export store of a
// new data file), "misc", the excluded list, three byte arrays, the
// configuration root "config", the action list "action" and its live side,
// the acquisition link, and last the checks of its configuration. It loads
// itself
// from a configuration or data file and saves itself to it; the children
// whose names are document-property keys hold those properties' values.
class FileNode : public hmi::param::Param, public hmi::param::ModifiableFile
{
    Q_OBJECT
    HMI_PARAM_TYPE(FileNode, hmi::param::Param)

public:
    class ModifiedFlag;

    // An empty product id stands for the current product.
    FileNode(hmi::param::Param *parent, const QString &name, const QString &productId = QString());
    ~FileNode() override;

    QString elementTypeName() const override { return typeName(); }

    // Constructed and an element of the list of open files under the root.
    bool isRegisteredFile() const override;
    // What a configuration edit of the file does: it switches the recording
    // of an attached instrument off. It marks nothing: the modified state
    // tells the edits from the configuration's history.
    void markModified() override;
    // "misc", while the node is an element of the list of open files; null
    // otherwise.
    hmi::param::ParamList *publishedEntryList() const override;

    // The path last set (empty for a new configuration) and the path of the
    // last commit.
    QString filePath() const;
    QString committedFilePath() const;
    // Under the lock stores the path as current, keeping the committed one
    // for a reject. True when it changed.
    virtual bool setFilePath(const QString &path);

    // Fills the node from a configuration ("*.utcfg") or data ("*.utdata")
    // file, under the lock and the caller's version-check scope. Every
    // failure throws naming the file; the file itself is never written.
    // After a failure the node keeps what was read, its store open on the
    // file, and its loading flag raised.
    void load(const QString &path, bool readOnly = false, bool configurationFlag = false);
    // The value texts that the leaves refused during the last load, which
    // keep their defaults instead (paths of the tree); empty before a load.
    const hmi::param::RefusedValues &refusedValues() const { return m_refusedValues; }
    // Throws HException (code 4) naming the file for a configuration that
    // names no product, or whose product id (its element's text, or in older
    // files its value attribute) has no product profile.
    static bool checkProductSupported(const QDomDocument &configuration, const QString &fileName);
    // Removes the element that the last data-file load made in the local
    // device's hardware list from the file's recorded instrument settings;
    // a failure is logged.
    void removeLoadedInstrument();
    // Called by the list of open files as it removes the node: the node's
    // subtree is suspended and its loaded instrument removed.
    void prepareRemoval();
    // Gives the node a new path without reading it, and lowers the loading
    // flag that a failed load left raised.
    void resetToPath(const QString &path);
    // Under the lock: the configuration as it stands is the one the file
    // opened with, for a caller that sets more of it once the load has
    // committed. The undo history starts again from it, and it is the saved
    // state.
    void takeOpenedState();

    // Writes the properties that every save writes into an open, writable store.
    void writeDocumentProperties(FrameStore &store);
    // Saves to the file's own path. A failure leaves the file as it was saved
    // last and throws naming it; a node whose last load failed is refused.
    void save();
    // A new container on the path holding only the document properties.
    void writePropertiesTo(const QString &path);
    // Saves under another path: a data file ("utdata") with the frames of the
    // node's own file, or of the export store for a file without acquisition
    // data; a configuration file ("utcfg") without the stored sheets. The
    // target is replaced in one step once the new file is complete, so a
    // failure leaves it as it was. With reload the node goes on as the new
    // file; without, it stays on its own. Its own path is a plain save.
    // Throws HException naming what failed; the node then stays readable from
    // its own file.
    void saveAs(const QString &path, bool reload);

    // The export store: a new data file, opened at the path or at the next
    // free numbered path beside the file; written and flushed by its owner.
    void openExportStore(const QString &path);
    // Adds the recording's properties to the open export store.
    void writeExportStore();
    // Closes the export store without flushing and deletes its file.
    void discardExportStore();
    // "<folder>/<base>_NNNN.utdata", the first that does not exist; empty
    // when all 10000 exist. The folder is the one the inspection section's
    // folder profile holds; without one the file's own, else the working one.
    QString nextFreeExportPath() const;

    // The bytes stored, through the byte array's locked-checked setter.
    bool setSessionLayout(const QByteArray &bytes);
    bool setSecondAuxiliary(const QByteArray &bytes);

    // Under the lock: the part, the probes, the scans and the actions locked
    // against edits, or explicitly unlocked.
    void lockConfiguration();
    void unlockConfiguration();

    bool hasAcquisitionData() const;
    bool loaderFlagValue() const;

    ConfigRoot *configRoot() const { return m_config; }
    // The file's live side: cursors, views, position and frames.
    LiveDataSource *liveDataSource() const;
    FrameStore *frameStore() const { return m_primaryStore.data(); }
    FrameStore *secondaryFrameStore() const { return m_exportStore.data(); }
    hmi::param::BoolLeaf *modifiedFlag() const { return m_modified; }
    // Whether the file has changes that are not on disk, and whether closing
    // it would lose changes (the modified flag or the modified state).
    ModifiedFlag *modifiedState() const { return m_modifiedState; }
    FileDataFlagLeaf *closeGuardState() const { return m_closeGuard; }
    hmi::param::BoolLeaf *loadingFlag() const { return m_loading; }
    DateTimeLeaf *recordingDateLeaf() const { return m_recordingDate; }
    StringLeaf *recordingSystemTextLeaf() const { return m_recordingSystemText; }
    StringLeaf *savedSystemTextLeaf() const { return m_savedSystemText; }
    BlobNode *firstAuxiliary() const { return m_firstAuxiliary; }
    BlobNode *sessionLayout() const { return m_sessionLayout; }
    BlobNode *secondAuxiliary() const { return m_secondAuxiliary; }
    hmi::param::ParamList *misc() const { return m_misc; }
    hmi::param::ParamList *excludedList() const { return m_excluded; }
    FileNodeActionList *actions() const { return m_actions; }
    // The consistency checks of the configuration.
    FileExtraSection *extraSection() const { return m_extraSection; }

    // The program's identity as the files record it.
    static QString writerVersionText();
    static QString systemText();

    void commit() override;
    // Rejecting a new path brings the primary store back to the committed file.
    void reject() override;

    // The snapshot of the file that the settings store keeps: whether there
    // is one, and removing it.
    static bool hasSettingsSnapshot();
    static void clearSettingsSnapshot();

public slots:
    // The modified state computes again at its next read.
    void slotInvalidateModifiedState();
    // Keeps the path, the configuration while it has changes not on disk,
    // and the first auxiliary bytes while the modified flag is raised;
    // nothing for a file without a path.
    void storeSettingsSnapshot();
    // Loads the file kept in the settings, or, for a configuration file that
    // no longer exists, gives the node its name in the working folder; then
    // applies the kept configuration and bytes. Throws naming what failed.
    void restoreFromSettings();

signals:
    void signalStoreOpened(FrameStore *store);
    void signalConfigurationLoaded(FrameStore *store, ConfigRoot *config);

private:
    void readProperties(const DocumentPropertyReader &properties, const QString &path, const QString &suffix,
                        bool configurationFlag);
    void readConfiguration(const QDomDocument &configuration, const QString &path);
    // The instrument the configuration names, else the default one (with a
    // warning); throws naming the file when there is none to designate.
    void resolveInstrument(const QString &path);
    // The element of the recorded instrument, designated by the inspection
    // section and by the configuration document about to be read, so that
    // reading it designates the same element; none without a hardware list.
    void createLoadedInstrument(const DocumentPropertyReader &properties, const QString &path,
                                QDomDocument &configuration);
    QString exportFolder() const;
    // "<folder>/<base>_NNNN.utdata" of the number n.
    QString exportPathNumbered(int n) const;
    void clearModifiedState();
    void startHistory();
    void setLoading(bool loading);
    void setSectionsEditState(int state);

    QString m_committedPath;
    QString m_currentPath;
    bool m_constructed = false;

    hmi::param::BoolLeaf *m_modified = nullptr;
    ModifiedFlag *m_modifiedState = nullptr;
    FileDataFlagLeaf *m_closeGuard = nullptr;
    QScopedPointer<FrameStore> m_exportStore;
    QScopedPointer<FrameStore> m_primaryStore;
    DateTimeLeaf *m_recordingDate = nullptr;
    StringLeaf *m_recordingSystemText = nullptr;
    StringLeaf *m_savedSystemText = nullptr;
    hmi::param::BoolLeaf *m_loading = nullptr;

    hmi::param::ParamList *m_misc = nullptr;
    hmi::param::ParamList *m_excluded = nullptr;
    BlobNode *m_firstAuxiliary = nullptr;
    BlobNode *m_sessionLayout = nullptr;
    BlobNode *m_secondAuxiliary = nullptr;
    ConfigRoot *m_config = nullptr;
    FileNodeActionList *m_actions = nullptr;
    AcquisitionLink *m_link = nullptr;
    FileExtraSection *m_extraSection = nullptr;
    // The hardware entry the last data-file load made.
    QPointer<hmi::param::Param> m_loadedInstrument;
    hmi::param::RefusedValues m_refusedValues;
};
