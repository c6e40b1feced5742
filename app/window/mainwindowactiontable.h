#pragma once

#include <QKeySequence>
#include <QVector>

// The commands of a main window, one row each, in creation order: what the
// window's action builder makes and registers. Texts are marked for
// translation in the context the row names.
struct MainWindowActionRow
{
    enum Kind {
        Plain,
        Checkable,
        Choice,
        SpinBox
    };

    // A translatable text: the source, its translation context, and the
    // disambiguation comment (null for none).
    struct Text
    {
        const char *context;
        const char *source;
        const char *comment;
    };

    // At most one of the three: a standard key, a fixed key combination, or
    // a translatable key text.
    struct Key
    {
        QKeySequence::StandardKey standard;
        int combination;
        Text text;
    };

    const char *name;
    Text text;
    // Null: the registry makes the tip from the text.
    const char *tip;
    // A resource path; empty for no icon.
    const char *icon;
    Key key;
    unsigned flags;
    Kind kind;
    bool checked;
};

const QVector<MainWindowActionRow> &mainWindowActionRows();
// The translated text, in the context and with the comment of the text;
// empty for a null source.
QString translatedText(const MainWindowActionRow::Text &text);
// The row's key sequence; empty for none.
QKeySequence keySequenceOf(const MainWindowActionRow::Key &key);
