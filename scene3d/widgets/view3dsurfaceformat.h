#pragma once

// The OpenGL surface format that the 3D views' widgets render with, made the
// default of the process. Call it before the QApplication is built.
void setView3DSurfaceFormat();
