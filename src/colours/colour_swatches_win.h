#pragma once

#include <windows.h>

#include "colours/colour_model.h"

namespace torqlet {

// The colour a swatch shows: each component by its low 8 bits, whatever the model holds.
COLORREF SwatchColour(const PaletteColour& colour);

// Draws one item of the colours dialog's owner-drawn lists: a pair as two swatches side by side,
// a palette colour as one swatch, and the focus rectangle. FALSE when there is no item to draw.
BOOL DrawColourItem(const ColourData& colours, const DRAWITEMSTRUCT& item);

}  // namespace torqlet
