#pragma once

#include <QWidget> // base class

class QPushButton;

namespace hmi {
namespace gui {
class ActiveObjects;
class ParamTreeView;
} // namespace gui
} // namespace hmi

// The "TFM Properties" tab: the TFM parameters of a file's full-matrix-capture
// scan in a parameter tree view, and the "Compute TFM" button, which checks
// them, asks for the result file, runs the TFM job on the global thread pool
// behind a modal progress dialog, writes the result and asks its window to
// open it. Frames the job skipped are told with their reasons; when it
// computed none, nothing is written or opened. The file computed is the active file of the window's active
// objects, which the tab is handed. The click returns only when the job has
// ended. User-interface thread only.
class BuildTFMTab : public QWidget
{
    Q_OBJECT

public:
    explicit BuildTFMTab(const hmi::gui::ActiveObjects &active, QWidget *parent = nullptr);
    ~BuildTFMTab() override;

    // Shows the TFM parameters of the file's full-matrix-capture scan; a
    // file without one shows no rows.
    void setFileId(const QString &id);

    hmi::gui::ParamTreeView *treeView() const { return m_ptrTreeView; }
    QPushButton *computeButton() const { return m_ptrButton; }

public slots:
    void onComputeTFM();

signals:
    // A result file was written: the window opens it as it opens any file.
    void signalOpenFile(const QString &path);

private:
    const hmi::gui::ActiveObjects &m_active;
    hmi::gui::ParamTreeView *m_ptrTreeView;
    QPushButton *m_ptrButton;
};
