/*
 * Paints the colours dialog's owner-drawn combo items as filled rectangles framed in grey. A pair
 * item is split in two, and each half's colour is looked up in the palette by its number. For a
 * palette item, the item data is the colour record itself.
 */
#include "colours/colour_swatches_win.h"

#include "resources/resource_ids.h"

namespace torqlet {

namespace {

void DrawSwatch(HDC dc, const RECT& area, const PaletteColour& colour) {
    // A brush is made for each swatch and deleted right after filling, so none is kept between
    // items.
    HBRUSH brush = CreateSolidBrush(SwatchColour(colour));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    FrameRect(dc, &area, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
}

// A half whose colour number names no palette colour stays unpainted.
void DrawPairHalf(HDC dc, const RECT& area, const ColourData& colours, std::int32_t index) {
    if (const PaletteColour* colour = FindPaletteColour(colours, index)) {
        DrawSwatch(dc, area, *colour);
    }
}

}  // namespace

COLORREF SwatchColour(const PaletteColour& colour) {
    return RGB(colour.nRed & 0xFF, colour.nGreen & 0xFF, colour.nBlue & 0xFF);
}

BOOL DrawColourItem(const ColourData& colours, const DRAWITEMSTRUCT& item) {
    // itemID -1 comes when the list has no items to draw, and zero item data means no record is
    // attached.
    if (item.itemID == static_cast<UINT>(-1) || item.itemData == 0) {
        return FALSE;
    }
    const RECT& whole = item.rcItem;
    switch (item.CtlID) {
        case IDC_PAIR_LIST: {
            const auto* pair = reinterpret_cast<const ColourPair*>(item.itemData);
            // Half of the right edge: for an item from 0 to 200, the first colour fills 0..100 and
            // the second fills 100..200.
            const LONG split = whole.right / 2;
            DrawPairHalf(item.hDC, RECT{whole.left, whole.top, split, whole.bottom}, colours,
                         pair->nColour1);
            DrawPairHalf(item.hDC, RECT{split, whole.top, whole.right, whole.bottom}, colours,
                         pair->nColour2);
            break;
        }
        case IDC_COLOUR1_LIST:
        case IDC_COLOUR2_LIST:
        case IDC_PALETTE_LIST:
            DrawSwatch(item.hDC, whole, *reinterpret_cast<const PaletteColour*>(item.itemData));
            break;
        default:
            return FALSE;
    }
    // The focus rectangle is drawn over the whole item, across both halves of a pair.
    if (item.itemState & ODS_FOCUS) {
        DrawFocusRect(item.hDC, &whole);
    }
    return TRUE;
}

}  // namespace torqlet
