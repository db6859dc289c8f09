/*
 * Runs the modal colours dialog, which edits vehicles' colour pairs and palette colours in the
 * model it is given. WM_INITDIALOG creates per-window state, stores it in DWLP_USER and fills the
 * lists; WM_NCDESTROY frees it. Selection changes cascade as CBN_SELCHANGE commands the dialog
 * sends itself. A car selection refills the pair list, a pair selection shows its two colours, and
 * a colour selection writes back into the pair. The owner-drawn lists hold model record addresses,
 * so edits go straight into ColourData and show by invalidating the lists.
 */
#include "colours/colours_dialog_win.h"

#include <optional>
#include <string>

#include "colours/colour_swatches_win.h"
#include "colours/combo_items_win.h"
#include "resources/resource_ids.h"

namespace torqlet {

namespace {

// What one open colours dialog keeps, behind its DWLP_USER.
struct ColoursDialog {
    // input is copied, but its members are references, so the colours, definitions and prompts
    // stay shared with the caller.
    ColoursDialog(const ColoursDialogInput& input, HWND window)
        : input(input), window(window), ColourVehicle(input.shownVehicle) {}

    ColoursDialogInput input;
    HWND window = nullptr;
    HWND pairList = nullptr;
    HWND colour1List = nullptr;
    HWND colour2List = nullptr;
    HWND paletteList = nullptr;
    // The definition whose set the pair list shows; null shows no pairs. It starts as the main
    // dialog's vehicle.
    const VehicleDef* ColourVehicle = nullptr;

    ColourData& colours() const { return input.colours; }
    HWND Control(int id) const { return GetDlgItem(window, id); }
};

ColoursDialog* DialogOf(HWND window) {
    return reinterpret_cast<ColoursDialog*>(GetWindowLongPtrW(window, DWLP_USER));
}

// Runs a list's selection handling as a notification of the dialog's own: no control handle.
void NotifySelectionChanged(const ColoursDialog& dialog, int listId) {
    // lParam 0 marks the command as not coming from a control, which OnCommand passes on as byUser
    // false.
    SendMessageW(dialog.window, WM_COMMAND, MAKEWPARAM(listId, CBN_SELCHANGE), 0);
}

void EmptyList(HWND list) {
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
}

CarColourSet* SelectedCarSet(const ColoursDialog& dialog) {
    const std::optional<std::string> name = SelectedText(dialog.Control(IDC_COLOURS_CAR_LIST));
    // FindColourSet gives the first set of that name, so when names repeat, the earliest set is
    // the one edited.
    return name ? FindColourSet(dialog.colours(), *name) : nullptr;
}

// Of several definitions with one vehicle name, the car list stands for the last.
const VehicleDef* LastDefinitionNamed(const DefinitionLists& definitions, const std::string& name) {
    // The loop does not stop at a match, so the last matching definition wins.
    const VehicleDef* found = nullptr;
    for (const VehicleDef& definition : definitions.VehicleDefList) {
        if (definition.VehicleName == name) {
            found = &definition;
        }
    }
    return found;
}

void FillPairList(ColoursDialog& dialog) {
    EmptyList(dialog.pairList);
    // With no vehicle the list stays empty and the same-colours box keeps its previous state.
    if (!dialog.ColourVehicle) {
        return;
    }
    const CarColourSet* set = FindColourSet(dialog.colours(), dialog.ColourVehicle->VehicleName);
    if (!set) {
        return;
    }
    bool allSame = true;
    for (ColourPair* pair = set->pFirstPair; pair; pair = pair->pNext) {
        AddItemRecord(dialog.pairList, pair);
        // The box is checked only when every pair has equal halves; a set with no pairs leaves
        // allSame true and checks it.
        allSame = allSame && pair->nColour1 == pair->nColour2;
    }
    CheckDlgButton(dialog.window, IDC_SAME_COLOURS, allSame ? BST_CHECKED : BST_UNCHECKED);
    // Selecting item 0 here sends no notification; OnCarSelected sends the pair notification
    // afterwards.
    SendMessageW(dialog.pairList, CB_SETCURSEL, 0, 0);
}

void FillPaletteLists(ColoursDialog& dialog) {
    HWND nameList = dialog.Control(IDC_NAME_LIST);
    for (HWND list : {dialog.colour1List, dialog.colour2List, dialog.paletteList, nameList}) {
        EmptyList(list);
    }
    for (const PaletteColour& colour : dialog.colours().PaletteList) {
        for (HWND list : {dialog.colour1List, dialog.colour2List, dialog.paletteList}) {
            // Each of the three lists holds the colour's own address, so SelectRecord finds the
            // same colour in any of them.
            AddItemRecord(list, &colour);
        }
    }
    SendMessageW(dialog.paletteList, CB_SETCURSEL, 0, 0);
    // OnPaletteSelected runs for the first colour before the name list is refilled; afterwards the
    // name list is set to its first entry, the newest distinct name.
    NotifySelectionChanged(dialog, IDC_PALETTE_LIST);
    for (const std::string& name : dialog.colours().PaletteNameList) {
        SendMessageA(nameList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    }
    SendMessageW(nameList, CB_SETCURSEL, 0, 0);
}

void FillCarList(ColoursDialog& dialog) {
    HWND carList = dialog.Control(IDC_COLOURS_CAR_LIST);
    EmptyList(carList);
    for (const CarColourSet& set : dialog.colours().ColourSetList) {
        SendMessageA(carList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(set.Name.c_str()));
    }
    if (dialog.ColourVehicle) {
        // CB_SELECTSTRING from -1 searches the whole list and selects the first entry beginning
        // with the name, so with repeated names the first entry is selected.
        const std::string name(dialog.ColourVehicle->VehicleName);
        SendMessageA(carList, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                     reinterpret_cast<LPARAM>(name.c_str()));
    } else {
        SendMessageW(carList, CB_SETCURSEL, 0, 0);
    }
    FillPaletteLists(dialog);
    SetFocus(carList);
    // This runs OnCarSelected, which derives the vehicle again from the selected text and fills
    // the pairs.
    NotifySelectionChanged(dialog, IDC_COLOURS_CAR_LIST);
}

void OnCarSelected(ColoursDialog& dialog) {
    const std::optional<std::string> name = SelectedText(dialog.Control(IDC_COLOURS_CAR_LIST));
    // An unselected list, or a set name no definition carries, leaves no vehicle, so FillPairList
    // shows nothing.
    dialog.ColourVehicle = name ? LastDefinitionNamed(dialog.input.definitions, *name) : nullptr;
    FillPairList(dialog);
    NotifySelectionChanged(dialog, IDC_PAIR_LIST);
}

// A colour number the palette lacks leaves its list without a selection, so that the write-back
// of the colour lists finds nothing to store and the pair stays as it is.
void ShowPairColour(HWND list, const ColourData& colours, std::int32_t index) {
    if (const PaletteColour* colour = FindPaletteColour(colours, index)) {
        SelectRecord(list, colour);
    } else {
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    }
}

void OnPairSelected(ColoursDialog& dialog) {
    const ColourPair* pair = SelectedRecord<ColourPair>(dialog.pairList);
    if (!pair) {
        return;
    }
    ShowPairColour(dialog.colour1List, dialog.colours(), pair->nColour1);
    ShowPairColour(dialog.colour2List, dialog.colours(), pair->nColour2);
    // These come with byUser false, so OnPairColourSelected only rewrites each half with what was
    // just shown; a list left without a selection changes nothing.
    NotifySelectionChanged(dialog, IDC_COLOUR1_LIST);
    NotifySelectionChanged(dialog, IDC_COLOUR2_LIST);
}

void OnPairColourSelected(ColoursDialog& dialog, int listId, bool byUser) {
    const bool first = listId == IDC_COLOUR1_LIST;
    HWND list = first ? dialog.colour1List : dialog.colour2List;
    ColourPair* pair = SelectedRecord<ColourPair>(dialog.pairList);
    const PaletteColour* colour = SelectedRecord<PaletteColour>(list);
    if (!pair || !colour) {
        return;
    }
    (first ? pair->nColour1 : pair->nColour2) = colour->nIndex;
    // Repaints the pair list so its swatches show the new colour number.
    InvalidateRect(dialog.pairList, nullptr, TRUE);
    // Only a user's pick goes further. The notifications sent below and from OnPairSelected carry
    // byUser false, so the same-colours copy cannot bounce back between the two lists.
    if (!byUser) {
        return;
    }
    SelectRecord(dialog.paletteList, colour);
    NotifySelectionChanged(dialog, IDC_PALETTE_LIST);
    // With same colours checked, picking colour 5 in either list sets both halves to 5 and shows 5
    // in the other list as well.
    if (IsDlgButtonChecked(dialog.window, IDC_SAME_COLOURS) == BST_CHECKED) {
        (first ? pair->nColour2 : pair->nColour1) = colour->nIndex;
        SelectRecord(first ? dialog.colour2List : dialog.colour1List, colour);
        NotifySelectionChanged(dialog, first ? IDC_COLOUR2_LIST : IDC_COLOUR1_LIST);
    }
}

void OnPaletteSelected(ColoursDialog& dialog) {
    const PaletteColour* colour = SelectedRecord<PaletteColour>(dialog.paletteList);
    if (!colour) {
        return;
    }
    SetDlgItemTextA(dialog.window, IDC_DESCRIPTION, colour->Description.c_str());
    // The name list holds each distinct name once, so every colour of one name selects the same
    // entry.
    SendMessageA(dialog.Control(IDC_NAME_LIST), CB_SELECTSTRING, static_cast<WPARAM>(-1),
                 reinterpret_cast<LPARAM>(colour->Name.c_str()));
}

void OnAddPair(ColoursDialog& dialog) {
    CarColourSet* set = SelectedCarSet(dialog);
    if (!set) {
        return;
    }
    // A new pair starts as colours 0,0 at the end of the set. CB_ADDSTRING returns its position,
    // which becomes the selection.
    ColourPair* pair = AppendColourPair(dialog.colours(), *set, 0, 0);
    const LRESULT position = AddItemRecord(dialog.pairList, pair);
    SendMessageW(dialog.pairList, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    NotifySelectionChanged(dialog, IDC_PAIR_LIST);
}

void OnDeletePair(ColoursDialog& dialog) {
    CarColourSet* set = SelectedCarSet(dialog);
    if (!set) {
        return;
    }
    // Equal ends mean one pair or none, and it is kept: a set without pairs would be lost at the
    // next read.
    if (set->pFirstPair == set->pLastPair) {
        dialog.input.prompts.ShowMessage(dialog.window, "Cannot delete the last color pair!",
                                         "Error", MB_ICONINFORMATION);
        return;
    }
    // The position is read before deleting, so the selection moves to the item before it. Deleting
    // item 3 selects 2; deleting item 0 selects the new item 0.
    const LRESULT position = SendMessageW(dialog.pairList, CB_GETCURSEL, 0, 0);
    ColourPair* pair = SelectedRecord<ColourPair>(dialog.pairList);
    // The model is unlinked first; the list item is removed only when DeleteColourPair found the
    // pair in this set.
    if (!pair || !DeleteColourPair(*set, pair)) {
        return;
    }
    SendMessageW(dialog.pairList, CB_DELETESTRING, static_cast<WPARAM>(position), 0);
    SendMessageW(dialog.pairList, CB_SETCURSEL,
                 static_cast<WPARAM>(position > 0 ? position - 1 : 0), 0);
    NotifySelectionChanged(dialog, IDC_PAIR_LIST);
}

void OnChangeColour(ColoursDialog& dialog) {
    PaletteColour* colour = SelectedRecord<PaletteColour>(dialog.paletteList);
    if (!colour) {
        return;
    }
    // The chooser starts from the swatch's colour, with each component cut to its low 8 bits.
    COLORREF chosen = SwatchColour(*colour);
    if (!dialog.input.prompts.ChooseColour(dialog.window, chosen, dialog.input.customColours)) {
        return;
    }
    // The components come back in 0..255 and replace any out-of-range values read from the file.
    colour->nRed = GetRValue(chosen);
    colour->nGreen = GetGValue(chosen);
    colour->nBlue = GetBValue(chosen);
    // Every list whose items draw this colour is repainted, since they all hold the same record.
    for (HWND list :
         {dialog.pairList, dialog.colour1List, dialog.colour2List, dialog.paletteList}) {
        InvalidateRect(list, nullptr, TRUE);
    }
}

// byUser is true when the command came from a control, that is, when lParam is not 0.
void OnCommand(ColoursDialog& dialog, int id, int code, bool byUser) {
    const bool selectionChanged = code == CBN_SELCHANGE;
    switch (id) {
        case IDC_COLOURS_EXIT:
        case IDCANCEL:  // Escape and the caption's close button end it like Exit
            EndDialog(dialog.window, 0);
            break;
        case IDC_COLOURS_CAR_LIST:
            if (selectionChanged)
                OnCarSelected(dialog);
            break;
        case IDC_PAIR_LIST:
            if (selectionChanged)
                OnPairSelected(dialog);
            break;
        case IDC_COLOUR1_LIST:
        case IDC_COLOUR2_LIST:
            if (selectionChanged)
                OnPairColourSelected(dialog, id, byUser);
            break;
        case IDC_PALETTE_LIST:
            if (selectionChanged)
                OnPaletteSelected(dialog);
            break;
        case IDC_ADD_PAIR:
            OnAddPair(dialog);
            break;
        case IDC_CHANGE_COLOUR:
            OnChangeColour(dialog);
            break;
        case IDC_DELETE_PAIR:
            OnDeletePair(dialog);
            break;
        default:
            break;
    }
}

void OnInitDialog(HWND window, const ColoursDialogInput& input) {
    // Owned by the window: it is freed at WM_NCDESTROY after DWLP_USER is cleared.
    auto* dialog = new ColoursDialog(input, window);
    dialog->pairList = GetDlgItem(window, IDC_PAIR_LIST);
    dialog->colour1List = GetDlgItem(window, IDC_COLOUR1_LIST);
    dialog->colour2List = GetDlgItem(window, IDC_COLOUR2_LIST);
    dialog->paletteList = GetDlgItem(window, IDC_PALETTE_LIST);
    // Stored before filling, because FillCarList's notifications reach this procedure at once and
    // find the state through DialogOf.
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    ApplyDialogTexts(window, ColoursDialogTexts(input.language));
    FillCarList(*dialog);
}

}  // namespace

INT_PTR CALLBACK ColoursDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        OnInitDialog(window, *reinterpret_cast<const ColoursDialogInput*>(lParam));
        return FALSE;  // the focus is already on the car list
    }
    // Messages before WM_INITDIALOG or after WM_NCDESTROY find no state and get the default
    // handling.
    ColoursDialog* dialog = DialogOf(window);
    if (!dialog) {
        return FALSE;
    }
    switch (message) {
        case WM_COMMAND:
            OnCommand(*dialog, LOWORD(wParam), HIWORD(wParam), lParam != 0);
            return FALSE;
        case WM_CLOSE:
            EndDialog(window, 0);
            return TRUE;  // handled: no Cancel command follows
        case WM_DRAWITEM:
            // TRUE only for items of the four owner-drawn lists, with something to draw.
            return DrawColourItem(dialog->colours(), *reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        case WM_NCDESTROY:
            SetWindowLongPtrW(window, DWLP_USER, 0);
            delete dialog;
            return FALSE;
        default:
            return FALSE;
    }
}

void RunColoursDialog(HINSTANCE instance, HWND owner, const ColoursDialogInput& input) {
    // Blocks until EndDialog. The input's address is read only at WM_INITDIALOG, where the dialog
    // copies it.
    DialogBoxParamW(instance, MAKEINTRESOURCEW(IDD_COLOURS), owner, ColoursDialogProc,
                    reinterpret_cast<LPARAM>(&input));
}

}  // namespace torqlet
