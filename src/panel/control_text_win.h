#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace torqlet {

// Moving numbers and states between the main dialog's controls and the records. Texts are 8-bit
// and go through the A messages; numbers are formatted and read without the locale.

// The control's whole text: a huge value shown with its decimals takes more than 31 characters,
// and reading fewer would change the value merely because it was shown.
std::string WholeText(HWND control);

// The dialog's child window with the id, as GetDlgItem finds it. Under Wine each GetDlgItem is a
// round trip to the server, and showing a vehicle touches well over a hundred controls, so a
// handle once found is kept and only checked (same parent, same id) when it is used again.
HWND DialogControl(HWND dialog, int controlId);

// Sets the control's text to the value with the given number of decimals; -1 gives six, as "%f".
// A control that shows that text already is left as it is.
void SetFloatText(HWND dialog, int controlId, float value, int decimals);
void SetIntText(HWND dialog, int controlId, std::int32_t value);

// Reads the control's whole text as a leading number (atof, atoi rules): no number gives 0.
float GetFloatText(HWND dialog, int controlId);
std::int32_t GetIntText(HWND dialog, int controlId);

// The same for a control known by its handle (the special-data slots).
void SetWindowFloat(HWND control, float value, int decimals);
float GetWindowFloat(HWND control);

// Numbers typed by the user, read by the strict rules (ParseTypedFloat, ParseTypedInt): the value
// changes only when the edit's whole text is one number it can hold. Otherwise the value stays,
// the edit shows it again (floats with the given decimals) and the rejected text is returned.
std::optional<std::string> ReadTypedFloat(HWND control, float& value, int decimals);
std::optional<std::string> ReadTypedInt(HWND control, std::int32_t& value);

// A text that a read-back did not take, and the field it was typed into.
struct RejectedText {
    std::string field;
    std::string text;
};
using RejectedTexts = std::vector<RejectedText>;

// The one message about all of them: each field with the text it held.
std::string RejectedTextsMessage(const RejectedTexts& rejected);

// Sets a control's text unless it shows that text already. Most switches between vehicles keep
// most texts (labels, and many values that vehicles share), and each text set costs a redraw,
// which under Wine is a round trip to the window system.
void SetTextUnlessShown(HWND control, const char* text);

// A box or combo that shows the state or item already is left as it is, as a text is.
void SetCheck(HWND dialog, int controlId, int state);
int IsChecked(HWND dialog, int controlId);

// Combo boxes: selection by item index; -1 is no selection.
void SelectComboItem(HWND dialog, int controlId, int item);
int SelectedComboItem(HWND dialog, int controlId);
// Empties the combo; AddComboItem returns the new item's index.
void ClearCombo(HWND dialog, int controlId);
int AddComboItem(HWND dialog, int controlId, const char* text);

}  // namespace torqlet
