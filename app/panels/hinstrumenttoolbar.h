#pragma once

#include <QDockWidget> // base class
#include <QString>

class HInstrumentToolbarWidget;
class WindowContext;

// The dock of one open file at the left of the window, titled with the
// file's name, holding the file's tool box. Closing it asks the window to
// close the file, which then removes the dock.
class HInstrumentToolbar : public QDockWidget
{
    Q_OBJECT

public:
    // Named prefix + "_" + file id.
    HInstrumentToolbar(WindowContext &context, const QString &fileId, QWidget *parent, const QString &namePrefix);
    ~HInstrumentToolbar() override;

    QString fileId() const;
    HInstrumentToolbarWidget *toolBox() const { return m_ptrToolBox; }

signals:
    void signalHelpWanted(const QString &helpText);
    void refreshLayoutList();
    void layoutFilesChanged();

public slots:
    void slotFileNameChanged();
    void slotSelected(bool visible);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    WindowContext &m_context;
    HInstrumentToolbarWidget *m_ptrToolBox;
};
