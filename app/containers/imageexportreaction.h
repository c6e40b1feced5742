#pragma once

#include "gui/actions/reaction.h" // base class

class LayoutContainerViewData2D;
class QString;

// "view_exportToPNG": enabled while the active view is a 2D view hosted by
// a 2D container; a trigger asks for a file and writes the container's picture
// there, as JPEG for a name ending in ".jpg" and as PNG otherwise, ".png"
// added to a name that ends in neither. A picture that cannot be written is
// told to the user with the file.
class ImageExportReaction : public hmi::gui::Reaction
{
    Q_OBJECT

public:
    ImageExportReaction(QAction *action, hmi::gui::ActiveObjects &active);
    ~ImageExportReaction() override;

    // The path written for the chosen one.
    static QString imagePathOf(const QString &chosen);
    // Writes the container's picture to the chosen path, made an image path;
    // false after the warning when it could not be written.
    static bool writeImage(LayoutContainerViewData2D &container, const QString &chosen);

protected:
    bool allowsCommand() const override;
    void onTriggered() override;

private:
    LayoutContainerViewData2D *activeContainer() const;
};
