#pragma once

// The view structures by name only, for the headers of the views: a view
// header that keeps or passes these structures includes this, and its .cpp
// the structure's own header (dataviewparams.h alone pulls in some eighty
// headers of the parameter catalogue).

class DataViewOptions;
class DataViewParams;
class LayerMemberNode;
class LayerReference;
class View3DOptions;
class View3DParams;
class ViewAuxParams;
class ViewList;
class ViewOptionsBase;
class ViewParams;
class ViewReference;
