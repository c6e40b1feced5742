// What the test main does before it builds the application: the 3D widgets'
// OpenGL surface format, as the program's main does.
#include "scene3d/widgets/view3dsurfaceformat.h"

void prepareTestApplication()
{
    setView3DSurfaceFormat();
}
