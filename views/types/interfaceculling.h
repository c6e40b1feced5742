#pragma once

class DataViewOptions;

// The interface culling option of a view's options. Both calls want the
// parameter lock held and leave a leaf that another transaction holds as it
// is; a missing option throws the parameter tree's exception.

// Takes the culling of the source's options where it differs.
void copyInterfaceCulling(DataViewOptions &source, DataViewOptions &target);
// Switches the culling on, marked changed, where it is off.
void switchOnInterfaceCulling(DataViewOptions &options);
