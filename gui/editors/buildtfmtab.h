#pragma once

#include <QWidget> // base class

#include <functional>

class QPushButton;

namespace hmi {
namespace gui {
class ParamTreeView;
}
} // namespace hmi

// The "TFM Properties" tab: the TFM parameters of a file's full-matrix-capture
// scan in a parameter tree view, and the "Compute TFM" button, which checks
// them, asks for the result file, runs the TFM job on the global thread pool
// behind a modal progress dialog, writes the result and opens it. The click
// returns only when the job has ended. User-interface thread only.
class BuildTFMTab : public QWidget
{
    Q_OBJECT

public:
    // The id of the file that the window holding the widget shows; empty
    // for none.
    using FileIdSource = std::function<QString(const QWidget *)>;
    // Opens a written result file as the window holding the widget opens
    // any file.
    using ResultOpener = std::function<void(const QWidget *, const QString &)>;

    explicit BuildTFMTab(QWidget *parent = nullptr);
    ~BuildTFMTab() override;

    // Installed once by the main window, or by a test.
    static void setFileIdSource(FileIdSource source);
    static void setResultOpener(ResultOpener opener);

    // Shows the TFM parameters of the file's full-matrix-capture scan; a
    // file without one shows no rows.
    void setFileId(const QString &id);

    hmi::gui::ParamTreeView *treeView() const { return m_ptrTreeView; }
    QPushButton *computeButton() const { return m_ptrButton; }

public slots:
    void onComputeTFM();

private:
    hmi::gui::ParamTreeView *m_ptrTreeView;
    QPushButton *m_ptrButton;
};
