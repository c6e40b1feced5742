#pragma once

#include <QtGlobal>

class QString;

// The process-wide look of the 2-D data views: axis background and grid
// colours, the A-scan and envelope pens and the cursors' size and line
// width. A plain record without a lock: it is loaded once at start-up,
// before any view, axis or cursor exists, and only read afterwards. Colours
// are 0xRRGGBB words that every reader treats as opaque.
struct ViewAppearance
{
    // The magenta of a record that was never loaded.
    static constexpr quint32 unloadedColor = 0xFF00FF;

    // Overwrites every field with its key of the INI file at the path, or
    // with the key's built-in default when the key (or the file) is absent.
    // Never fails: a value that does not convert reads as 0 (false for a
    // boolean written as an empty text, "0" or "false").
    void load(const QString &path);

    qint32 targetPixelSize = 0;
    // Kept as loaded; nothing draws by it.
    qint32 targetStyle = 1;
    qint32 cursorLineWidth = 1;
    bool autoShowPosition = true;
    qint32 aScanLineWidth = 1;
    // The A-scan trace on an opaque black canvas, and on any other.
    quint32 aScanLineColor = unloadedColor;
    quint32 aScanLineHighContrastColor = unloadedColor;
    quint32 envelopeLineWidth = 2;
    quint32 envelopeLineColor = unloadedColor;
    quint32 amplitudeAxisBackgroundColor = unloadedColor;
    // Also the second x and second y axes.
    quint32 xAxisBackgroundColor = unloadedColor;
    quint32 yAxisBackgroundColor = unloadedColor;
    quint32 zAxisBackgroundColor = unloadedColor;
    quint32 metalPathAxisBackgroundColor = unloadedColor;
    quint32 focalLawAxisBackgroundColor = unloadedColor;
    quint32 gridColor = unloadedColor;
};

// The one record of the process, built with the initial values above.
ViewAppearance &viewAppearance();

// The resource that start-up loads the record from.
extern const char *const viewAppearanceResource;
