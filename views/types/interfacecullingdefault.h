#pragma once

class HView;

// The option default of the beam views that show whole frames: interface
// culling on, unless another transaction holds the option. A view without
// its parameters is logged and keeps the option. GUI thread only.
void turnInterfaceCullingOn(HView &view);
