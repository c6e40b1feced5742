#pragma once

#include "gui/actions/actions.h" // held by value

#include <QString>

class ColorButton;
class PaletteScaleWidget;
class QComboBox;
class QPushButton;
class QStatusBar;

// The palettes dialog's widgets and the shown palette's own name and file.
class PalettesDialogPrivate
{
public:
    static constexpr int kSpecialColorCount = 4;
    // The entries of the mode list.
    enum ScaleEntry {
        HalfScaleEntry = 0,
        FullScaleEntry = 1
    };

    hmi::gui::Actions actions;
    PaletteScaleWidget *scale = nullptr;
    QComboBox *paletteList = nullptr;
    QComboBox *modeList = nullptr;
    QStatusBar *statusBar = nullptr;
    ColorButton *specialColors[kSpecialColorCount] = {};
    // The file of the shown palette; empty for a new palette.
    QString filePath;
    // The name the shown palette is stored under; empty for a new palette.
    // The list's selection may already name another palette when a save is
    // asked for.
    QString shownName;
    // Whether the shown palette is one of the program's own.
    bool shownBuiltIn = false;
    QPushButton *renameButton = nullptr;
    QPushButton *saveButton = nullptr;
    QPushButton *saveAsButton = nullptr;
    QPushButton *closeButton = nullptr;
};
