#pragma once

#include <QDockWidget> // base class

class QStringList;
class QTextBrowser;

// The help beside the sheets: a rich-text browser, named after the dock with
// "_browser", that shows what the parameter editors ask for. A text that
// begins with "<html>" is shown as it stands; any other text is a page
// reference, resolved against the search paths and the resources. A request
// shows in the browser whether or not the dock is open, and opens nothing.
class HelpDisplayDock : public QDockWidget
{
    Q_OBJECT

public:
    HelpDisplayDock(QWidget *parent, const QString &objectName);
    ~HelpDisplayDock() override;

    // The folders in which page references are found.
    void setSearchPaths(const QStringList &paths);
    // Made at its first use or the dock's first show, so that a window's
    // first picture does not wait for a browser it does not show.
    QTextBrowser *browser();

public slots:
    void setHtml(const QString &htmlPageURL);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTextBrowser *m_ptrBrowser = nullptr;
};
