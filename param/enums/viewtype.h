#pragma once

#include "param/enums/schemaenumtypes.h" // the type's declaration in the view list

// The kind of a 2D data view: the view factory's type ids, stored in layouts
// and view structures. A kind is named after the view class the factory makes
// for it; the kinds without a class of their own are named after what they
// share with another.
enum ThirtyFourWayChoice : qint32 {
    // The graphics-scene view.
    SceneViewType = 0,
    AlphaViewType = 1,
    // Shares its label with the Foxtrot kind.
    SecondFoxtrotViewType = 2,
    BravoViewType = 3,
    CharlieViewType = 4,
    DeltaViewType = 5,
    EchoViewType = 6,
    FoxtrotViewType = 7,
    // A scene view request without a class of its own.
    SceneRequestViewTypeA = 8,
    // Named after the top orientation of the 3D view.
    TopViewType = 9,
    // Named after the end orientation of the 3D view.
    EndViewType = 10,
    IndiaViewType = 11,
    JuliettViewType = 12,
    KiloViewType = 13,
    LimaViewType = 14,
    SceneRequestViewTypeB = 15,
    MikeViewType = 16,
    // Shares its label with the Charlie kind.
    SecondCharlieViewType = 17,
    NovemberViewType = 18,
    OscarViewType = 19,
    PapaViewType = 20,
    QuebecViewType = 21,
    RomeoViewType = 22,
    SceneRequestViewTypeC = 23,
    SierraViewType = 24,
    TangoViewType = 25,
    UniformViewType = 26,
    // The encoded view, which scrolls with the encoder by default.
    VictorViewType = 27,
    WhiskeyViewType = 28,
    XrayViewType = 29,
    YankeeViewType = 30,
    ZuluViewType = 31,
    // The graphics-scene view with content of its own.
    ContentSceneViewType = 32,
};
