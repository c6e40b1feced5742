// The 2D view container's context menu: the views that can be extracted
// from the cursor under the mouse or from a new one, then the cursor's or
// the view's commands.
#include "app/containers/layoutcontainerviewdata2d.h"

#include "app/containers/extractionoffer.h"

#include "layout/viewframe/hviewframe.h"
#include "layout/viewframe/viewtyperegistry.h"

#include "views/cursors/hviewcursormanager.h"
#include "views/framework/hview.h"
#include "views/framework/hviewwidget.h"

#include "config/configroot.h"
#include "config/encoders/encodersconfig.h"
#include "config/layers/layerproperties.h"
#include "config/scan/kindtaggednode.h"
#include "config/scan/scanlist.h"

#include "document/filenode.h"
#include "document/live/livedatasource.h"

#include "param/core/paramlist.h"
#include "param/core/paramlocker.h"

#include "support/hexception.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>

#include <stdexcept>

namespace {

// The keys of an extraction's data.
const char *const kExtractionKeys[] = {"extract", "pixmap", "cursorId", "cursorLayoutId", "cursorType", "layoutfile"};
// The cursor id of an extraction that makes its own cursor.
const char kNewCursor[] = "New";

} // namespace

struct LayoutContainerViewData2D::MenuContext
{
    QString cursorId;
    int cursorLayerId = -1;
    ExtractionSource extraction;
};

QStringList LayoutContainerViewData2D::extractionKeys()
{
    QStringList keys;
    for (const char *key : kExtractionKeys)
        keys << QLatin1String(key);
    return keys;
}

QString LayoutContainerViewData2D::newCursorId()
{
    return QLatin1String(kNewCursor);
}

void LayoutContainerViewData2D::contextMenuEvent(QContextMenuEvent *event)
{
    HViewFrame *frame = viewFrame();
    HView *view = frame ? frame->view() : nullptr;
    if (!view || !frame->viewWidget())
        return;
    event->accept();
    MenuContext context;
    try {
        context = menuContextAt(*view, event->globalPos());
    } catch (const HException &exception) {
        logException("contextMenuEvent", exception.message());
        return;
    } catch (const std::exception &exception) {
        logException("contextMenuEvent", QString::fromLocal8Bit(exception.what()));
        return;
    }
    QMenu menu(this);
    addExtractionMenu(menu, context);
    if (context.extraction.cursorHit)
        fillCursorMenu(menu, context.extraction.annotation);
    else
        fillViewMenu(menu);
    menu.exec(event->globalPos());
}

LayoutContainerViewData2D::MenuContext LayoutContainerViewData2D::menuContextAt(HView &view,
                                                                                const QPoint &globalPosition) const
{
    MenuContext context;
    HViewFrame *frame = viewFrame();
    context.extraction.viewCode = frame->subtype();
    context.cursorId = view.cursorManager().cursorIdAt(frame->viewWidget()->mapFromGlobal(globalPosition));
    hmi::param::ParamLocker locker;
    FileNode *file = hostedFile();
    if (!file)
        throw HException(tr("The view's file %1 is not open").arg(hostedItem()->fileId()), HException::MissingElement);
    ConfigRoot *config = file->configRoot();
    auto *scan = dynamic_cast<KindTaggedNode *>(config->scans()->child(view.scanKey()));
    context.extraction.scanKind = scan ? scan->scanKind() : -1;
    context.extraction.twoAxisSetup = config->encoders()->isTwoAxisSetup();
    if (context.cursorId.isEmpty())
        return context;
    context.extraction.cursorHit = true;
    LiveDataSource *live = file->liveDataSource();
    hmi::param::Param *annotation = live->moreCursors()->findChild(context.cursorId);
    context.extraction.annotation = annotation != nullptr;
    const auto *layer =
        dynamic_cast<const LayerProperties *>(annotation ? annotation : live->cursors()->findChild(context.cursorId));
    if (layer) {
        context.extraction.cursorType = layer->kindValue();
        context.cursorLayerId = layer->layerId();
    }
    return context;
}

void LayoutContainerViewData2D::addExtractionMenu(QMenu &menu, const MenuContext &context)
{
    const ExtractionOffer offer = extractionOffer(context.extraction);
    if (offer.kind == ExtractionOffer::None || offer.items.isEmpty())
        return;
    const bool current = offer.kind == ExtractionOffer::CurrentCursor;
    QMenu *extract = menu.addMenu(current ? tr("Extract From -- current cursor") : tr("Extract From -- new cursor"));
    for (const ExtractionOffer::Item &item : offer.items) {
        const ExtractionEntry &entry = *item.entry;
        const QString text = QCoreApplication::translate("LayoutContainerViewData2D", entry.text);
        if (current)
            addExtractAction(extract, QLatin1String(entry.pixmap), text, entry.extract, QLatin1String(entry.layoutFile),
                             item.cursorType, context.cursorId, context.cursorLayerId);
        else
            addNewCursorExtractEntry(extract, QLatin1String(entry.pixmap), text, entry.extract,
                                     QLatin1String(entry.layoutFile), item.cursorType);
    }
}

void LayoutContainerViewData2D::addExtractAction(QMenu *menu, const QString &iconPath, const QString &text, int extract,
                                                 const QString &layoutFile, int cursorType, const QString &cursorId,
                                                 int cursorLayoutId)
{
    QHash<QString, QVariant> data;
    data.insert(QStringLiteral("extract"), extract);
    data.insert(QStringLiteral("pixmap"), iconPath);
    data.insert(QStringLiteral("cursorId"), cursorId);
    data.insert(QStringLiteral("cursorLayoutId"), cursorLayoutId);
    data.insert(QStringLiteral("cursorType"), cursorType);
    data.insert(QStringLiteral("layoutfile"), layoutFile);
    QAction *action = menu->addAction(QIcon(iconPath), text);
    action->setData(data);
    // A view type whose class is not built is listed, but cannot be chosen.
    action->setEnabled(bool(ViewTypeRegistry::creator(extract)));
    connect(action, &QAction::triggered, this, &LayoutContainerViewData2D::slotCreateExtractedView);
}

void LayoutContainerViewData2D::addNewCursorExtractEntry(QMenu *menu, const QString &iconPath, const QString &text,
                                                         int extract, const QString &layoutFile, int cursorType)
{
    addExtractAction(menu, iconPath, text, extract, layoutFile, cursorType, newCursorId(), -1);
}

void LayoutContainerViewData2D::fillCursorMenu(QMenu &menu, bool annotation) const
{
    addNamedAction(menu, "cursor_all");
    addNamedAction(menu, "annotation_rectbox");
    menu.addSeparator();
    if (annotation) {
        addNamedAction(menu, "annotation_delete");
    } else {
        addNamedAction(menu, "cursor_link");
        addNamedAction(menu, "cursor_unlink");
        menu.addSeparator();
        addNamedAction(menu, "cursor_delete");
    }
    menu.addSeparator();
    QAction *triggeredBy = namedAction("cursorprop_triggeredby");
    if (triggeredBy && triggeredBy->isEnabled())
        menu.addAction(triggeredBy);
    addNamedAction(menu, "cursorprop_lock");
    addNamedAction(menu, "cursorprop_color");
    menu.addSeparator();
    addNamedAction(menu, "view_cursorproperties");
}

void LayoutContainerViewData2D::fillViewMenu(QMenu &menu) const
{
    menu.addSeparator();
    addNamedAction(menu, "cursor_all");
    addNamedAction(menu, "annotation_rectbox");
    menu.addSeparator();
    for (const char *name :
         {"view_exportToCSV", "view_exportToPNG", "view_saveReferenceAScan", "view_saveEnvelopeToRefAScan"})
        addNamedAction(menu, name);
    menu.addSeparator();
    for (const char *name : {"layout_splitHor", "layout_splitVert", "layout_deleteArea"})
        addNamedAction(menu, name);
    menu.addSeparator();
    QMenu *quick = menu.addMenu(tr("&Quick Properties"));
    for (const char *name : {"view_rulers", "view_paletteposition", "view_palette", "view_depthAmpl"})
        addNamedAction(*quick, name);
    quick->addSeparator();
    for (const char *name : {"view_tag", "view_overlay", "view_fixedaspectratio"})
        addNamedAction(*quick, name);
    quick->addSeparator();
    addNamedAction(*quick, "view_rotate");
    addNamedAction(menu, "view_viewproperties");
}

void LayoutContainerViewData2D::addNamedAction(QMenu &menu, const char *name) const
{
    if (QAction *action = namedAction(name))
        menu.addAction(action);
}
