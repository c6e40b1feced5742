#pragma once

class ConfigRoot;
class QPalette;
class QPixmap;
struct LayoutContext;

// Draws the layout's panes into the pixmap with the palette, off screen, as
// LayoutPreviewWidget draws them (label mode as there), the layout's scans
// taken as those of the file whose configuration is given (null: none).
void renderLayoutPreview(const LayoutContext &layout, const ConfigRoot *file, QPixmap &target, const QPalette &palette,
                         int labelMode);
