#include "shippedmenutable.h"

#include <initializer_list>

namespace {

// A path with the flag letters of the table after a blank: L, H or LH.
QString flagged(const QString &entry)
{
    const int blank = entry.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return entry;
    const QString letters = entry.mid(blank + 1);
    QString row = entry.left(blank);
    if (letters.contains(QLatin1Char('L')))
        row += QStringLiteral(" LOCKABLE");
    if (letters.contains(QLatin1Char('H')))
        row += QStringLiteral(" HIDEABLE");
    return row;
}

QStringList rows(std::initializer_list<const char *> entries)
{
    QStringList list;
    for (const char *entry : entries)
        list << flagged(QString::fromLatin1(entry));
    return list;
}

// One row per name, the prefix in front of each.
QStringList each(const char *prefix, std::initializer_list<const char *> names)
{
    QStringList list;
    for (const char *name : names)
        list << flagged(QString::fromLatin1(prefix) + QString::fromLatin1(name));
    return list;
}

QStringList group(const char *name, const QStringList &members)
{
    QStringList list{QStringLiteral("(%1)").arg(QString::fromLatin1(name))};
    for (const QString &member : members)
        list << QLatin1Char('>') + member;
    return list;
}

QStringList include(const char *name)
{
    return {QStringLiteral("<%1>").arg(QString::fromLatin1(name))};
}

const char *const kBevelKeys[] = {"width", "angle", "height", "radius", "offset"};

QStringList bevel(const char *prefix, bool withOffsetX, const char *flags)
{
    QStringList list;
    for (const char *key : kBevelKeys)
        list << flagged(QString::fromLatin1(prefix) + QString::fromLatin1(key) + QString::fromLatin1(flags));
    if (withOffsetX)
        list << flagged(QString::fromLatin1(prefix) + QStringLiteral("offsetX") + QString::fromLatin1(flags));
    return list;
}

QStringList axis(const char *prefix)
{
    return each(prefix,
                {"axisName", "type", "resolution", "start", "resetPositionTo", "distance", "stop", "step", "invert"});
}

std::vector<ShippedMenuSection> makeSections()
{
    std::vector<ShippedMenuSection> sections;
    sections.push_back(
        {"inspection",
         rows({"%FILE%/action/switchpaut"})
             + group("inspection_digitizer",
                     rows({"%FILE%/config/inspection/voltagePA L", "%FILE%/config/inspection/voltageMono L"})
                         + each("%FILE%/config/inspection/deviceFeaturesSelections/", {"#0 LH", "#1 LH", "#2 LH"}))
             + include("inspection_autofilenaming") + include("report")
             + group(
                 "inspection_gpio",
                 rows({"%FILE%/config/inspection/gpioConfigPreset L", "%FILE%/config/inspection/gpioOutput/#0/item0 L",
                       "%FILE%/config/inspection/gpioOutput/#1/item1 L",
                       "%FILE%/config/inspection/gpioOutput/#2/item2 L",
                       "%FILE%/config/inspection/gpioOutput/#3/item3 L", "%FILE%/action/rotosenseremotesync"}))
             + group("inspection_menus",
                     rows({"%FILE%/config/inspection/lockSetup", "%FILE%/config/inspection/shortMenu L"}))
             + group("inspection_customFocalLawsFilename",
                     rows({"%FILE%/config/inspection/focalLawsSource", "%FILE%/action/loadcivafile L",
                           "%FILE%/config/inspection/customFocalLawsFilename L"}))});
    sections.push_back({"report",
                        group("inspection_reportinfo",
                              each("%FILE%/config/inspection/",
                                   {"jobCustomerName L", "site L", "operatorName L", "operatorQualification L",
                                    "procedureRef L", "couplantName L"}))
                            + group("inspection_reportsettings",
                                    rows({"%FILE%/action/producereport"})
                                        + each("prefs/",
                                               {"reportType", "annotationsInfo", "cursorsInfo", "inspectionInfo",
                                                "probeInfo", "wedgeInfo", "scanInfo", "encoderInfo", "dacInfo",
                                                "dgsInfo", "view3DInfo", "warningInfo", "logo"})
                                        + rows({"%FILE%/action/changelogofile", "%FILE%/action/clearlogofile"}))});
    sections.push_back(
        {"part",
         group("part_properties",
               each("%PART%/",
                    {"material L", "partGeometry L", "streamDirection L", "diameter L", "thickness L",
                     "surfaceCondition L", "surfaceTemperature L", "longWaveVelocity L", "shearWaveVelocity L"}))
             + group("part_id", each("%PART%/", {"component L", "partSerialNumber L", "locationRef L"}))
             + group("part_weld",
                     rows({"%PART%/weld/#0/weldtype L", "%PART%/weld/#0/direction L", "%PART%/haz L"})
                         + each("%PART%/weld/#0/",
                                {"rootGap L", "topWidth L", "bottomWidth L", "faceLeft L", "faceRight L"})
                         + bevel("%PART%/weld/#0/topLeftBevel/", true, " L")
                         + bevel("%PART%/weld/#0/bottomLeftBevel/", true, " L")
                         + bevel("%PART%/weld/#0/topRightBevel/", true, " L")
                         + bevel("%PART%/weld/#0/bottomRightBevel/", true, " L"))
             + group("part_calblock",
                     each("%PART%/",
                          {"calBlockType L", "calBlockSerial L", "sensibilityReference L", "rejectionCriteria L"}))});
    sections.push_back(
        {"probe",
         each("%FILE%/action/", {"addprobe L", "deleteprobe L", "loadprobe L"}) + rows({"%PROBE%/userType L"})
             + group("probe_identifiers", each("%PROBE%/", {"manufacturer L", "model L", "serial L"}))
             + group("probe_settings",
                     each("%PROBE%/", {"frequency LH", "pulseType LH", "pulseWidth LH", "connector LH"}))
             + group("probe_advanced",
                     each("%PROBE%/",
                          {"hasIntegratedWedge LH", "ezDGSReferenceBlock L", "ezDGSDeltaVk LH", "nearField LH",
                           "firstElement LH", "nbElementsDim1 LH", "elementPitchDim1 LH", "elementSizeDim1 LH",
                           "elementOffsetDim1 LH", "nbElementsDim2 LH", "elementPitchDim2 LH", "elementSizeDim2 LH",
                           "elementOffsetDim2 LH", "elementLayout LH"}))
             + rows({"%FILE%/action/saveprobe L"})});
    sections.push_back({"wedge",
                        rows({"%FILE%/action/loadwedge L", "%FILE%/action/enterwedgeanglewizard", "%WEDGE%/type LH"})
                            + group("wedge_identifiers", each("%WEDGE%/", {"manufacturer L", "model L", "serial L"}))
                            + include("wedge_settings") + include("wedge_advsettings")
                            + rows({"%FILE%/action/savewedge L"})});
    sections.push_back(
        {"scan",
         rows({"%FILE%/action/addscan L", "%FILE%/action/deletescan L", "%SCAN%/userType LH"})
             + group("scan_gain",
                     each("%SCAN%/", {"gain", "gainRef L", "transferLoss L"}) + rows({"%FILE%/action/setrefgain L"})
                         + each("%SCAN%/", {"softwareGain L", "autogainadjust", "refAmplitude LH"}))
             + group("scan_acqarea",
                     each("%SCAN%/",
                          {"angularResolution LH", "startAngle L", "stopAngleUser L", "angle L", "startPath LH",
                           "rangePath LH", "stopPath L", "autoFitAScan LH", "fmcPropagationModes LH", "delayOffset LH",
                           "waveMode LH", "travelMode LH"}))
             + group("scan_focusing",
                     each("%SCAN%/",
                          {"activatedElements L", "elementStep L", "focalisation L", "focalDistance LH",
                           "focusOffset L", "depthResolution LH", "tandemModeToggle L", "tandemAutoFindAngle L",
                           "dlaMode L", "sequenceNumber L", "loadESBTFile L", "importSequence L", "clearSequence L",
                           "esbtFilename", "areDelaysImported"}))
             + group("tfm",
                     each("%SCAN%/tfm/",
                          {"intermodeToggle", "tfmPropagationMode1", "tfmPropagationMode2", "tfmPropagationMode3",
                           "tfmPropagationMode4"})
                         + rows({"%SCAN%/intermodeOperation"})
                         + each("%SCAN%/tfm/",
                                {"roiMinIndex", "roiMaxIndex", "roiMinDepth", "roiMaxDepth", "roiIndexResolution",
                                 "roiDepthResolution"})
                         + rows({"%SCAN%/imageSensitivity", "%SCAN%/baselineCorrection"}))
             + group("smc", rows({"%SCAN%/receptionAperture"}))
             + group("scan_tofd",
                     each("%SCAN%/",
                          {"lateralWavePosition", "theoreticalTimeLateralWave L", "theoreticalTimeBackwall L",
                           "probeCenterSpacing L", "beamIntersectionDepthPct LH"}))
             + group("scan_straightening",
                     each("%SCAN%/",
                          {"activateStraightening", "showStraighteningIndicators", "lateralWaveIFTTolerance L",
                           "lateralWaveIFTPeakPolarity L"}))
             + group("scan_lwremoval",
                     each("%SCAN%/",
                          {"lwRemovalActive", "lWRemovalIndicators", "lwRemovalThreshold L", "lwRemovalZoneStart L",
                           "lwRemovalZoneRange L"}))
             + group("scan_tx", each("%SCAN%/", {"prfControl L", "manualPrf L", "prf L"}))
             + group("scan_rx",
                     rows({"%SCAN%/signalRectification LH"})
                         + each("%SCAN%/filtersSelections/", {"#0 LH", "#1 LH", "#2 LH", "#3 LH", "#4 LH", "#5 LH"})
                         + each("%SCAN%/",
                                {"subSamplingSelector L", "rejectMode LH", "rejectThreshold LH", "smoothing LH",
                                 "contouringEnabled LH", "contouringDecayRate LH", "averaging L", "iftActive L",
                                 "iftGateStart L", "iftGateRange L", "iftGateThreshold L", "acquisitionFreqSelect LH"}))
             + group("scan_dgsoptions",
                     each("%SCAN%/dgsParams/", {"dgsRegLevel", "dgsUnits L", "dgsNbrSubDGS L"})
                         + rows({"%SCAN%/dgsParams/dgsTolerance/#0/tol L", "%SCAN%/dgsParams/dgsTolerance/#1/tol L",
                                 "%SCAN%/dgsParams/dgsTolerance/#2/tol L", "%SCAN%/dgsParams/dgsSplit L",
                                 "%SCAN%/dgsParams/dgsRefCorrect L"}))
             + group("scan_dacoptions",
                     rows({"%SCAN%/dacParams/dacUnits L", "%SCAN%/dacParams/dacNbrSubdac L",
                           "%SCAN%/dacParams/dacTolerance/#0/tol L", "%SCAN%/dacParams/dacTolerance/#1/tol L",
                           "%SCAN%/dacParams/dacTolerance/#2/tol L"})
                         + each("%SCAN%/dacParams/", {"dacLinear L", "dacSplit L", "dacRefCorrect L"})
                         + rows({"%SCAN%/convertDacToTcg"}))
             + group("scan_tcgoptions", rows({"%SCAN%/convertTcgToDac"}))
             + group("scan_probeconnect", rows({"%SCAN%/probeNameTx L", "%SCAN%/probeNameRx L"}))
             + group("scan_elements",
                     each("%SCAN%/",
                          {"firstActiveElementTx L", "lastActiveElementTx L", "firstActiveElementRx L",
                           "lastActiveElementRx L"}))
             + group("scan_stats",
                     each("%SCAN%/",
                          {"nbPixelsIndexAxis", "nbPixelsDepthAxis", "amplitudeFidelity", "beamQty LH",
                           "amplitudesPerBeam LH", "amplitudesPerBeamPulser LH", "samplesPerMm LH"}))});
    sections.push_back({"geometry",
                        include("geometry_wedges")
                            + group("geometry_encarea",
                                    each("%FILE%/config/encoders/",
                                         {"encodingAreaCenterLinePosition LH", "encodingAreaCenterLineOffset LH",
                                          "encodingAreaRotation LH"}))});
    sections.push_back(
        {"encoders",
         rows({"%FILE%/config/encoders/setup L", "%FILE%/config/inspection/maxFrameRate L",
               "%FILE%/config/inspection/encoderTrigger L", "%FILE%/config/encoders/name",
               "%FILE%/config/encoders/circumferentialReset L", "%FILE%/action/encposreset L",
               "%FILE%/config/encoders/timedRecording L", "%FILE%/config/encoders/recordingDuration L"})
             + each("%FILE%/action/", {"encscanposreset L", "encNextIndex L", "encPreviousIndex L", "encNextPass L"})
             + group("encoder_scanaxis",
                     each("%FILE%/config/encoders/scanAxis/",
                          {"axisName L", "type L", "resolution L", "start", "resetPositionTo", "distance", "stop",
                           "step L", "invert L"}))
             + group("encoder_indexaxis",
                     each("%FILE%/config/encoders/indexAxis/",
                          {"axisName L", "type L", "resolution L", "start", "resetPositionTo", "distance", "stop",
                           "step L", "invert LH"}))
             + group("encoder_stats",
                     rows({"%FILE%/config/inspection/encodedFileSize LH",
                           "%FILE%/config/inspection/encodingSpeedPhysicMax LH"}))});
    sections.push_back(
        {"calibration",
         each("%FILE%/action/",
              {"entervelocitywiz", "enteramplitudefidelitywizard", "enterwedgedelaywiz", "entersensitivitywiz",
               "enterdactcgwiz", "enterencoderwizard", "enterelactivationwizard", "clearcalib"})});
    sections.push_back({"measures",
                        rows({"%FILE%/action/entermeasurewiz", "%FILE%/config/inspection/encodedAxisReference L"})
                            + group("measures_annotations",
                                    rows({"%FILE%/config/inspection/annotationOptions/active",
                                          "%FILE%/config/inspection/annotationOptions/tableSize"}))});
    sections.push_back(
        {"preferences",
         rows({"files/#0/action/mediabrowser"}) + group("preference_files", rows({"prefs/autoSaveOnRec"}))
             + group("preference_display",
                     each("prefs/", {"autoHideMenus", "defaultPalette H", "defaultDepthPalette H", "keepMeasBar H"})
                         + rows({"files/#0/action/activatevgaport", "prefs/uiPalette", "prefs/brightness LH"}))
             + group("preference_system",
                     each("prefs/", {"language", "unitSystem", "displayHelp", "dateFormat H"})
                         + rows({"files/#0/action/datetimedialog"}))
             + group("preference_network",
                     rows({"files/#0/action/wifi", "prefs/remoteAccessEnabled LH", "prefs/remoteAccessPassword LH",
                           "files/#0/action/vpn"}))
             + group("preference_support",
                     each("files/#0/action/",
                          {"optiondialog", "startdeviceupdate LH", "supportconsole", "aboutembedded"}))});
    sections.push_back({"view", rows({"%FILE%/action/enterlayout"})});
    sections.push_back({"view2dtop", rows({"%VIEW%/options/orientation", "%FILE%/action/cursoraddnew"})});
    sections.push_back(
        {"view2dbottom",
         group("view_palette_properties",
               each("%VIEW%/options/",
                    {"palette", "palettePos", "lowAmplitudeThreshold LH", "highAmplitudeThreshold LH",
                     "lowDepthThreshold LH", "highDepthThreshold LH"}))
             + group("view_data_extraction",
                     each("%VIEW%/options/", {"depthAmplitude", "extractionResolution", "iftCulling H"})
                         + rows({"%VIEW%/masterCursor", "%VIEW%/referenceCursor"}))
             + group("view_graph_option",
                     each("%VIEW%/options/",
                          {"showBScan", "curLineColor LH", "minLineColor LH", "maxLineColor LH", "avgLineColor LH"}))
             + group("view_overlays",
                     each("%VIEW%/options/",
                          {"envelopeMode", "viewTag", "viewGateIndication", "dacShow", "dgsShow", "tcgShow",
                           "curveEdit", "partOverlay", "nbSkips"}))
             + group("view_rulers", each("%VIEW%/options/", {"rulers", "depthPath", "circularRuler", "grids"}))
             + group(
                 "view_scroll_zoom",
                 each("%VIEW%/options/",
                      {"scrollingMode", "encodedScrollingMode", "frameStart L", "zoom L", "aspectRatioModeToggle"}))});
    sections.push_back({"view_ascan",
                        group("view_references",
                              rows({"%VIEW%/options/referenceAScan"})
                                  + each("%FILE%/action/",
                                         {"quickSaveRefAscan", "saveRefAscanFile", "loadRefAscanFile",
                                          "saveEnvelopeToRefAscanAction", "clearRefAscanList"}))});
    sections.push_back(
        {"view3d",
         each("%VIEW%/options/", {"displayMode", "viewOrientation", "scanItem"})
             + group("view_display",
                     each("%VIEW%/options/",
                          {"probeItem", "part", "haz", "wedge", "axis", "element", "wireOnly", "scanAxis",
                           "streamDirection LH"}))
             + group("view_beams",
                     each("%VIEW%/options/",
                          {"nbSkips", "beam", "beamIndex", "beamDivergence", "scanArea", "nearField", "delay"}))
             + group("view_measurements", each("%VIEW%/options/", {"dimension", "pcs", "legend"}))});
    sections.push_back(
        {"inspectionWizard_part",
         each("%FILE%/config/part/", {"partGeometry", "material", "thickness", "diameter"})
             + rows({"%FILE%/config/part/weld/#0/weldtype", "%FILE%/config/part/haz"})
             + each("%FILE%/config/part/weld/#0/", {"rootGap", "topWidth", "bottomWidth", "faceLeft", "faceRight"})
             + bevel("%FILE%/config/part/weld/#0/topLeftBevel/", false, "")
             + bevel("%FILE%/config/part/weld/#0/bottomLeftBevel/", false, "")
             + bevel("%FILE%/config/part/weld/#0/topRightBevel/", false, "")
             + bevel("%FILE%/config/part/weld/#0/bottomRightBevel/", false, "")});
    sections.push_back(
        {"inspectionWizard_probe",
         rows({"%FILE%/action/loadprobe", "%PROBE%/model"})
             + group("probe_settings",
                     each("%PROBE%/", {"frequency", "connector", "nbElementsDim1", "elementPitchDim1"}))
             + group("probe_advanced",
                     each("%PROBE%/",
                          {"firstElement", "elementSizeDim1", "nbElementsDim2", "elementPitchDim2", "elementSizeDim2",
                           "elementOffsetDim1", "elementOffsetDim2", "elementLayout"}))});
    sections.push_back({"inspectionWizard_wedge",
                        rows({"%FILE%/action/loadwedge", "%WEDGE%/type", "%WEDGE%/model"}) + include("wedge_settings")
                            + include("wedge_advsettings")});
    sections.push_back({"inspectionWizard_probeElementsTx",
                        each("%SCAN%/", {"activatedElements", "firstActiveElementTx", "lastActiveElementTx"})});
    sections.push_back(
        {"inspectionWizard_probeElementsRx", rows({"%SCAN%/firstActiveElementRx", "%SCAN%/lastActiveElementRx"})});
    sections.push_back({"inspectionWizard_geometry", include("geometry_wedges")});
    sections.push_back({"inspectionWizard_scanType", rows({"%FILE%/misc/scanTypeSelect"})});
    sections.push_back({"inspectionWizard_scan", each("%SCAN%/", {"startPath", "rangePath", "stopPath"})});
    sections.push_back({"inspectionWizard_sscan",
                        each("%SCAN%/",
                             {"angularResolution", "startAngle", "stopAngleUser", "focalisation", "depthResolution",
                              "focalDistance", "sequence", "importSequence", "clearSequence"})});
    sections.push_back({"inspectionWizard_fmcscan", rows({"%SCAN%/autoFitAScan", "%SCAN%/fmcPropagationModes"})});
    sections.push_back({"inspectionWizard_tfmscan", rows({"%SCAN%/tfm/tfmPropagationMode1"})});
    sections.push_back(
        {"inspectionWizard_customfocallaws",
         rows({"%FILE%/config/inspection/focalLawsSource", "%FILE%/action/loadcivafile",
               "%FILE%/config/inspection/customFocalLawsFilename", "%SCAN%/loadESBTFile L", "%SCAN%/esbtFilename"})});
    sections.push_back({"inspectionWizard_tfmroi",
                        each("%SCAN%/tfm/",
                             {"roiMinIndex", "roiMaxIndex", "roiMinDepth", "roiMaxDepth", "roiIndexResolution",
                              "roiDepthResolution"})});
    sections.push_back(
        {"inspectionWizard_lscan", each("%SCAN%/", {"angle", "sequence", "importSequence", "areDelaysImported"})});
    sections.push_back({"inspectionWizard_encoders", rows({"%FILE%/config/encoders/setup"})});
    sections.push_back({"inspectionWizard_scanAxis",
                        axis("%FILE%/config/encoders/scanAxis/") + rows({"%FILE%/action/calibrateencoder"})});
    sections.push_back({"inspectionWizard_indexAxis",
                        axis("%FILE%/config/encoders/indexAxis/") + rows({"%FILE%/action/calibrateencoder"})});
    sections.push_back(
        {"inspectionWizard_measures",
         rows({"%FILE%/action/enterlayout"}) + each("%SCAN%/", {"gain", "imageSensitivity", "receptionAperture"})});
    sections.push_back({"TFM_properties",
                        each("%SCAN%/tfm/",
                             {"tfmPropagationMode1", "roiFirstScanFrame", "roiLastScanFrame", "roiFirstIndexFrame",
                              "roiLastIndexFrame", "roiMinIndex", "roiMaxIndex", "roiMinDepth", "roiMaxDepth",
                              "roiIndexResolution", "roiDepthResolution"})
                            + rows({"%SCAN%/receptionAperture"})});
    sections.push_back(
        {"inspection_autofilenaming",
         group("inspection_autofilenaming",
               each("%FILE%/config/inspection/", {"dataFilename LH", "incrementType LH", "startIndex LH"}))});
    sections.push_back(
        {"wedge_settings",
         group("wedge_settings",
               each("%WEDGE%/",
                    {"xOffset LH", "contactSurface LH", "diameter LH", "cutAngle LH", "refractedAngle LH"}))});
    sections.push_back(
        {"wedge_advsettings",
         group("wedge_advsettings",
               each("%WEDGE%/",
                    {"waveMode LH", "lwVelocity LH", "customizeWedge LH", "backHeight LH", "height LH", "width LH",
                     "length LH", "roofAngle LH", "probeBackDistance LH", "probeSideDistance LH", "probeInset LH"}))});
    QStringList wedges;
    for (int n = 0; n < 12; ++n) {
        const QByteArray prefix = QStringLiteral("%FILE%/config/probes/#%1/wedgePos/").arg(n).toLatin1();
        wedges += group(QStringLiteral("geometry_wedge%1").arg(n).toLatin1().constData(),
                        each(prefix.constData(),
                             {"masterProbeName L", "indexOffset L", "scanOffset L", "rotationZ L",
                              "slavePositionMode L", "probeCenterSpacing L"}));
    }
    sections.push_back({"geometry_wedges", wedges});
    return sections;
}

} // namespace

const std::vector<ShippedMenuSection> &shippedMenuSections()
{
    static const std::vector<ShippedMenuSection> sections = makeSections();
    return sections;
}
