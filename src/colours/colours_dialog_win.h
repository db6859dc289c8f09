#pragma once

#include <windows.h>

#include "colours/colour_model.h"
#include "definitions/vehicle_def.h"
#include "prompts/prompts_win.h"
#include "resources/interface_texts_win.h"

namespace torqlet {

// What the colours dialog works on. All of it outlives the dialog: the custom colours are the
// colour chooser's, kept from one opening to the next.
struct ColoursDialogInput {
    ColourData& colours;
    const DefinitionLists& definitions;
    const VehicleDef* shownVehicle;  // the definition of the main dialog's vehicle, or null
    Prompts& prompts;
    COLORREF (&customColours)[16];
    Language language = Language::Russian;  // of the captions
};

// The colours dialog (template 104). A ColoursDialogInput* comes as the creation parameter; the
// dialog keeps its own copy of it.
INT_PTR CALLBACK ColoursDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Runs the colours dialog modally, owned by owner.
void RunColoursDialog(HINSTANCE instance, HWND owner, const ColoursDialogInput& input);

}  // namespace torqlet
