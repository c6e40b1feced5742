#pragma once

#include <QObject> // base class

class QuillonMainWindow;

// The sessions of one main window: the open files that some window shows,
// with this window's sheets over them, written to a "*.utsession" file, and
// such a file loaded back in place of every open file, its sheets bound to
// the files opened again. Session files are read only through the layout
// reader, and the files they name open only through the window's opener,
// with its checks. Every failure is posted, naming the session file.
class SessionFiles : public QObject
{
    Q_OBJECT

public:
    // A child of the window, whose session path it reads and sets.
    explicit SessionFiles(QuillonMainWindow &window);
    ~SessionFiles() override;

    // Saves the modified files after asking, then asks for a path (the
    // current session's when its file exists) and writes the session
    // there; a name without the suffix gets it. True when it was written.
    bool saveSessionToFile();
    // After the question "Close Files?" while files are open, and the saves
    // of the modified files, closes every window's file and every window
    // but this one, asks for the files that moved, opens the session's
    // files (the first here, the others in new windows) and loads its
    // sheets here. An opening that fails closes what the load opened.
    void loadSessionFile(const QString &path);
    // Whether the caller may go on: true when the session was saved or the
    // user chose not to save it; a new session without open files needs no
    // question.
    bool maybeSaveSession();

public slots:
    void slotSaveSession();
    // Asks for a session file in the folder used last and loads it.
    void slotLoadSession();

private:
    // Writes the session of the open files that some window shows; false,
    // with the failure posted, when it could not be written.
    bool writeSession(const QString &path);
    // Every window's file but this one's goes, with every other window;
    // the sheets of all, this one's too, go first.
    void closeOtherWindows();
    // The session's path becomes the current one and heads the recent list.
    void remember(const QString &path);

    QuillonMainWindow &m_window;
};
