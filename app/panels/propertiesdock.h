#pragma once

#include <QDockWidget> // base class

class BuildTFMTab;
class QTabWidget;

namespace hmi {
namespace gui {
class ActiveObjects;
class ParamTreeView;
} // namespace gui
} // namespace hmi

// The parameters of what the user works on, in tabs beside the sheets: the
// focused view ("View Properties"), the focused cursor or annotation
// ("Cursor Properties") and, while the window shows a data file with a TFM
// or a full-matrix-capture scan, the TFM settings ("TFM Properties", the
// optional tab). The
// focus announcements arrive queued and are read under the parameter lock;
// one that names nothing, or a file closed meanwhile, empties its tree. The
// help requests of the three trees leave through signalHelpWanted.
class PropertiesDock : public QDockWidget
{
    Q_OBJECT

public:
    // The TFM tab computes the active file of the objects.
    PropertiesDock(const hmi::gui::ActiveObjects &active, QWidget *parent, const QString &objectName);
    ~PropertiesDock() override;

    // Builds the three trees, whose rows are paths from the root of the
    // parameter tree, which exists from then on; until then the dock has no
    // tab. Once, before the first announcement.
    void attachToModel();

    hmi::gui::ParamTreeView *viewTree() const { return m_ptrViewTree; }
    hmi::gui::ParamTreeView *cursorTree() const { return m_ptrCursorTree; }
    BuildTFMTab *tfmTab() const { return m_ptrTfmTab; }
    QTabWidget *tabs() const { return m_ptrTabs; }
    // Shows and raises the dock, makes the page current and gives it the
    // keyboard focus.
    void showPage(QWidget *page);

signals:
    void signalHelpWanted(const QString &helpText);

public slots:
    void onCursorChanged(const QString &fileId, const QString &cursorId);
    void onViewChanged(const QString &fileId, const QString &viewId);
    // Adds the TFM tab for a data file with a TFM scan, removes it otherwise.
    void onFileChanged(const QString &fileId);
    // The TFM tab leaves the tabs; its widget stays for the next file.
    void removeOptionalTabs();

private:
    const hmi::gui::ActiveObjects &m_active;
    QTabWidget *m_ptrTabs;
    hmi::gui::ParamTreeView *m_ptrViewTree = nullptr;
    hmi::gui::ParamTreeView *m_ptrCursorTree = nullptr;
    BuildTFMTab *m_ptrTfmTab = nullptr;
};
