#pragma once

// Registers the creators of the 2D and the 3D view structures and of the
// cursor point under their type names in the factory of plain lists'
// elements, so that a plain list (and the XML reader of one) makes them by
// name. Called once at start-up, after the parameter tree exists; a further
// call finds them registered and changes nothing.
void registerStartupStructureTypes();
