#include "support/productcolorscheme.h"

#include "support/logging.h"
#include "support/productprofile.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QList>
#include <QPalette>
#include <QString>

#include <initializer_list>

const QBrush whiteBrush(QColor(255, 255, 255));
const QBrush blackBrush(QColor(0, 0, 0));
const QBrush yellowBrush(QColor(255, 240, 0));
const QBrush lightGreyBrush(QColor(215, 215, 215));
const QBrush midGreyBrush(QColor(120, 120, 120));
const QBrush darkGreyBrush(QColor(90, 90, 90));
const QBrush charcoalBrush(QColor(60, 60, 60));
const QBrush lightRedBrush(QColor(255, 60, 60));
const QBrush redBrush(QColor(200, 0, 0));
const QBrush brownBrush(QColor(166, 81, 0));
const QBrush violetBrush(QColor(95, 95, 227));
const QBrush tealBrush(QColor(14, 97, 112));

const QList<QColor> darkColorList{QColor(0, 0, 128), QColor(0, 128, 128), QColor(0, 128, 0),     QColor(128, 128, 0),
                                  QColor(128, 0, 0), QColor(128, 0, 128), QColor(128, 128, 128), QColor(240, 128, 0)};
const QList<QColor> brightColorList{QColor(0, 110, 255),   QColor(0, 255, 255), QColor(0, 255, 0),
                                    QColor(205, 205, 0),   QColor(255, 0, 0),   QColor(255, 0, 255),
                                    QColor(160, 160, 164), QColor(240, 128, 0)};

QPalette darkPalette;
QPalette darkAccentPalette;
QPalette charcoalPalette;
QPalette charcoalRaisedPalette;
QPalette lightGreyPalette;
QPalette lightGreyRaisedPalette;
QPalette whitePalette;
QPalette whiteAccentPalette;
QPalette blackWindowPalette;
QPalette redPalette;
QPalette lightRedPalette;
QPalette schemePaletteA;
QPalette schemePaletteARaised;
QPalette schemePaletteB;
QPalette schemePaletteBRaised;
QPalette schemePaletteC;
QPalette schemePaletteD;
QPalette distinctRolesPalette;

namespace {

QColor g_gradientStartColor;
QColor g_gradientEndColor;

struct ProfileColor
{
    const char *key;
    const char *defaultName; // used when the profile lacks the key
};

// In the order of the profile colours 1 to 9.
const ProfileColor kProfileColors[] = {
    {"colors/accentText", "#f08000"},       {"colors/surfaceA", "#f08000"}, {"colors/shadowA", "#a05500"},
    {"colors/surfaceB", "#3c8cdc"},         {"colors/shadowB", "#1e5a96"},  {"colors/surfaceNormal", "#c8dcf0"},
    {"colors/surfaceHighlight", "#c8dcf0"}, {"gradient/start", "#c8dcf0"},  {"gradient/finalStop", "#6496c8"},
};
enum ProfileColorIndex {
    Accent,
    SurfaceA,
    ShadowA,
    SurfaceB,
    ShadowB,
    Surface,
    SurfaceHighlight,
    GradientStart,
    GradientEnd,
    ProfileColorCount
};
static_assert(sizeof(kProfileColors) / sizeof(kProfileColors[0]) == ProfileColorCount, "one entry per profile colour");

QColor profileColor(const QVariantHash &profile, const ProfileColor &entry)
{
    const QString key = QLatin1String(entry.key);
    const auto it = profile.constFind(key);
    const QString name = it == profile.constEnd() ? QLatin1String(entry.defaultName) : it->toString();
    // Checked first, so that a bad name is reported with its file and key.
    if (QColor::isValidColor(name))
        return QColor(name);
    logWarning(
        QCoreApplication::translate("ProductColorScheme", "Product profile %1: '%2' of key %3 is not a colour name.")
            .arg(productProfilePath(currentProductId()), name, key));
    return QColor();
}

using Roles = std::initializer_list<QPalette::ColorRole>;

void setRoles(QPalette &palette, QPalette::ColorGroup group, Roles roles, const QBrush &brush)
{
    for (QPalette::ColorRole role : roles)
        palette.setBrush(group, role, brush);
}

void setRoles(QPalette &palette, Roles roles, const QBrush &brush)
{
    setRoles(palette, QPalette::All, roles, brush);
}

void greyOutDisabledText(QPalette &palette, const QBrush &grey)
{
    setRoles(palette, QPalette::Disabled, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, grey);
}

QPalette withActiveWindowText(QPalette palette, const QBrush &brush)
{
    palette.setBrush(QPalette::Active, QPalette::WindowText, brush);
    return palette;
}

QPalette raised(QPalette palette, const QBrush &light, const QBrush &dark)
{
    setRoles(palette, {QPalette::Light}, light);
    setRoles(palette, {QPalette::Dark}, dark);
    return palette;
}

QPalette redTonePalette(const QBrush &tone)
{
    QPalette palette;
    setRoles(palette, {QPalette::WindowText}, blackBrush);
    setRoles(palette, {QPalette::Button, QPalette::Light}, tone);
    setRoles(palette, {QPalette::Midlight}, brownBrush);
    setRoles(palette, {QPalette::Dark, QPalette::Mid}, tone);
    setRoles(palette, {QPalette::Text, QPalette::BrightText, QPalette::ButtonText}, blackBrush);
    setRoles(palette, {QPalette::Base, QPalette::Window, QPalette::Shadow}, tone);
    setRoles(palette, {QPalette::HighlightedText}, blackBrush);
    setRoles(palette, QPalette::Disabled, {QPalette::WindowText, QPalette::Text}, midGreyBrush);
    setRoles(palette, QPalette::Disabled, {QPalette::BrightText, QPalette::ButtonText}, tone);
    return palette;
}

QPalette surfacePalette(const QBrush &surface)
{
    QPalette palette;
    setRoles(palette, {QPalette::WindowText}, blackBrush);
    setRoles(palette, {QPalette::Button, QPalette::Light}, surface);
    setRoles(palette, {QPalette::Midlight}, whiteBrush);
    setRoles(palette, {QPalette::Dark, QPalette::Mid}, surface);
    setRoles(palette, {QPalette::Text, QPalette::BrightText, QPalette::ButtonText}, blackBrush);
    setRoles(palette, {QPalette::Base, QPalette::Window, QPalette::Shadow, QPalette::ToolTipBase}, surface);
    setRoles(palette, {QPalette::ToolTipText}, blackBrush);
    setRoles(palette, QPalette::Disabled,
             {QPalette::WindowText, QPalette::Text, QPalette::BrightText, QPalette::ButtonText}, darkGreyBrush);
    setRoles(palette, QPalette::Active, {QPalette::Highlight}, surface);
    setRoles(palette, QPalette::Inactive, {QPalette::Highlight}, yellowBrush);
    setRoles(palette, QPalette::Disabled, {QPalette::Highlight}, blackBrush);
    return palette;
}

QPalette plainSurfacePalette(const QBrush &surface, const QBrush &highlight)
{
    QPalette palette;
    setRoles(palette, {QPalette::WindowText}, blackBrush);
    setRoles(palette, {QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::Dark, QPalette::Mid}, surface);
    setRoles(palette, {QPalette::Text, QPalette::BrightText, QPalette::ButtonText}, blackBrush);
    setRoles(palette, {QPalette::Base, QPalette::Window, QPalette::Shadow}, surface);
    setRoles(palette, {QPalette::Highlight}, highlight);
    setRoles(palette, QPalette::Disabled,
             {QPalette::WindowText, QPalette::Text, QPalette::BrightText, QPalette::ButtonText}, midGreyBrush);
    return palette;
}

void fillPalettes(const QColor (&colors)[ProfileColorCount])
{
    const QBrush accent(colors[Accent]);

    darkPalette = QPalette();
    setRoles(darkPalette, {QPalette::WindowText}, whiteBrush);
    setRoles(darkPalette, {QPalette::Button}, blackBrush);
    setRoles(darkPalette, {QPalette::Light}, whiteBrush);
    setRoles(darkPalette, {QPalette::Dark}, midGreyBrush);
    setRoles(darkPalette, {QPalette::Mid}, blackBrush);
    setRoles(darkPalette, {QPalette::Text, QPalette::ButtonText}, whiteBrush);
    setRoles(darkPalette, {QPalette::Base, QPalette::Window}, blackBrush);
    greyOutDisabledText(darkPalette, midGreyBrush);
    darkAccentPalette = withActiveWindowText(darkPalette, accent);

    charcoalPalette = QPalette();
    setRoles(charcoalPalette, {QPalette::WindowText}, whiteBrush);
    setRoles(charcoalPalette, {QPalette::Button, QPalette::Light, QPalette::Dark, QPalette::Mid}, charcoalBrush);
    setRoles(charcoalPalette, {QPalette::Midlight}, midGreyBrush);
    setRoles(charcoalPalette, {QPalette::Text, QPalette::ButtonText}, whiteBrush);
    setRoles(charcoalPalette, {QPalette::Base, QPalette::Shadow, QPalette::Window}, charcoalBrush);
    greyOutDisabledText(charcoalPalette, midGreyBrush);
    charcoalRaisedPalette = raised(charcoalPalette, midGreyBrush, blackBrush);

    lightGreyPalette = QPalette();
    setRoles(lightGreyPalette, {QPalette::WindowText}, blackBrush);
    setRoles(lightGreyPalette, {QPalette::Button, QPalette::Light, QPalette::Dark, QPalette::Mid}, lightGreyBrush);
    setRoles(lightGreyPalette, {QPalette::Midlight}, charcoalBrush);
    setRoles(lightGreyPalette, {QPalette::Text, QPalette::ButtonText}, blackBrush);
    setRoles(lightGreyPalette, {QPalette::Base, QPalette::Shadow, QPalette::Window}, lightGreyBrush);
    greyOutDisabledText(lightGreyPalette, darkGreyBrush);
    lightGreyRaisedPalette = raised(lightGreyPalette, whiteBrush, darkGreyBrush);
    setRoles(lightGreyRaisedPalette, {QPalette::Midlight}, darkGreyBrush);
    setRoles(lightGreyRaisedPalette, {QPalette::Text}, whiteBrush);

    whitePalette = QPalette();
    setRoles(whitePalette, {QPalette::WindowText}, blackBrush);
    setRoles(whitePalette, {QPalette::Button}, whiteBrush);
    setRoles(whitePalette, {QPalette::Light}, charcoalBrush);
    setRoles(whitePalette, {QPalette::Dark, QPalette::Mid}, whiteBrush);
    setRoles(whitePalette, {QPalette::Text, QPalette::ButtonText}, blackBrush);
    setRoles(whitePalette, {QPalette::Base, QPalette::Window}, whiteBrush);
    greyOutDisabledText(whitePalette, midGreyBrush);
    whiteAccentPalette = withActiveWindowText(whitePalette, accent);

    blackWindowPalette = QPalette();
    setRoles(blackWindowPalette, {QPalette::WindowText}, blackBrush);
    setRoles(blackWindowPalette, {QPalette::Button}, whiteBrush);
    setRoles(blackWindowPalette, {QPalette::Light}, midGreyBrush);
    setRoles(blackWindowPalette, {QPalette::Dark}, charcoalBrush);
    setRoles(blackWindowPalette, {QPalette::Mid}, darkGreyBrush);
    setRoles(blackWindowPalette, {QPalette::Text, QPalette::ButtonText}, blackBrush);
    setRoles(blackWindowPalette, {QPalette::Base}, whiteBrush);
    setRoles(blackWindowPalette, {QPalette::Window}, blackBrush);
    setRoles(blackWindowPalette, {QPalette::Shadow}, darkGreyBrush);
    setRoles(blackWindowPalette, {QPalette::Highlight}, charcoalBrush);
    greyOutDisabledText(blackWindowPalette, midGreyBrush);

    redPalette = redTonePalette(redBrush);
    lightRedPalette = redTonePalette(lightRedBrush);
    setRoles(lightRedPalette, {QPalette::ToolTipBase}, lightRedBrush);
    setRoles(lightRedPalette, {QPalette::ToolTipText}, blackBrush);

    schemePaletteA = surfacePalette(QBrush(colors[SurfaceA]));
    schemePaletteARaised = raised(schemePaletteA, whiteBrush, QBrush(colors[ShadowA]));
    schemePaletteB = surfacePalette(QBrush(colors[SurfaceB]));
    schemePaletteBRaised = raised(schemePaletteB, whiteBrush, QBrush(colors[ShadowB]));

    schemePaletteC = plainSurfacePalette(QBrush(colors[Surface]), accent);
    const QBrush surfaceHighlight(colors[SurfaceHighlight]);
    schemePaletteD = plainSurfacePalette(surfaceHighlight, surfaceHighlight);

    distinctRolesPalette = QPalette();
    setRoles(distinctRolesPalette, {QPalette::WindowText}, blackBrush);
    setRoles(distinctRolesPalette, {QPalette::Button}, whiteBrush);
    setRoles(distinctRolesPalette, {QPalette::Light}, yellowBrush);
    setRoles(distinctRolesPalette, {QPalette::Midlight}, QBrush(QColor(0, 0, 255)));
    setRoles(distinctRolesPalette, {QPalette::Dark}, redBrush);
    setRoles(distinctRolesPalette, {QPalette::Mid}, midGreyBrush);
    setRoles(distinctRolesPalette, {QPalette::Text}, charcoalBrush);
    setRoles(distinctRolesPalette, {QPalette::BrightText}, lightRedBrush);
    setRoles(distinctRolesPalette, {QPalette::ButtonText}, brownBrush);
    setRoles(distinctRolesPalette, {QPalette::Base}, QBrush(QColor(0, 0, 128)));
    setRoles(distinctRolesPalette, {QPalette::Window}, tealBrush);
    setRoles(distinctRolesPalette, {QPalette::Shadow}, darkGreyBrush);
    setRoles(distinctRolesPalette, {QPalette::Highlight}, whiteBrush);
}

} // namespace

void loadProductColorScheme()
{
    // The lookup that may throw comes before any change.
    const QVariantHash &profile = productProfile(currentProductId());
    QColor colors[ProfileColorCount];
    for (int i = 0; i < ProfileColorCount; ++i)
        colors[i] = profileColor(profile, kProfileColors[i]);
    fillPalettes(colors);
    g_gradientStartColor = colors[GradientStart];
    g_gradientEndColor = colors[GradientEnd];
}

const QColor &activeFrameGradientStartColor()
{
    return g_gradientStartColor;
}

const QColor &activeFrameGradientEndColor()
{
    return g_gradientEndColor;
}
