/*
 * Moves numbers, check states and combo selections between dialog controls and values, formatting
 * and parsing through the project's locale-free number helpers. Every setter first compares with
 * what the control shows and sends nothing when it already matches. Handles are reached through
 * DialogControl, which caches them per dialog and id. The typed readers take a value by reference,
 * change it only on a clean parse, and otherwise show it again and return the rejected text for
 * RejectedTextsMessage.
 */
#include "panel/control_text_win.h"

#include <map>
#include <string>
#include <utility>

#include "base/numbers.h"

namespace torqlet {
namespace {

std::string FloatText(float value, int decimals) {
    std::string text;
    // Any negative decimals, not only -1, gives six.
    AppendFixed(text, value, decimals < 0 ? 6 : decimals);
    return text;
}

}  // namespace

std::string WholeText(HWND control) {
    // Nearly every text fits a small buffer, and is read with one message instead of two.
    char small[256];
    // GetWindowTextA returns the characters copied, without the terminating null.
    const int read = GetWindowTextA(control, small, static_cast<int>(sizeof small));
    // A read of 254 or fewer surely holds the whole text; 255 fills the buffer and may be cut
    // short, so a 300-character text takes the longer path.
    if (read >= 0 && static_cast<std::size_t>(read) + 1 < sizeof small)
        return std::string(small, static_cast<std::size_t>(read));
    // One extra byte for the terminator that GetWindowTextA writes.
    std::string text(static_cast<std::size_t>(GetWindowTextLengthA(control)) + 1, '\0');
    const int length = GetWindowTextA(control, text.data(), static_cast<int>(text.size()));
    // Shrinks to the count actually copied, which may be fewer if the text shrank between the two
    // calls; a failed read gives an empty string.
    text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
    return text;
}

HWND DialogControl(HWND dialog, int controlId) {
    // One entry per dialog and id ever asked for; entries are reused, never removed.
    static std::map<std::pair<HWND, int>, HWND> found;
    HWND& control = found[{dialog, controlId}];
    // A destroyed or reused handle fails the parent or id check and is looked up again, as is a
    // cached null from a control that was not found.
    if (!control || GetParent(control) != dialog || GetDlgCtrlID(control) != controlId)
        control = GetDlgItem(dialog, controlId);
    return control;
}

void SetFloatText(HWND dialog, int controlId, float value, int decimals) {
    SetTextUnlessShown(DialogControl(dialog, controlId), FloatText(value, decimals).c_str());
}

void SetIntText(HWND dialog, int controlId, std::int32_t value) {
    std::string text;
    AppendInt(text, value);
    SetTextUnlessShown(DialogControl(dialog, controlId), text.c_str());
}

float GetFloatText(HWND dialog, int controlId) {
    return GetWindowFloat(DialogControl(dialog, controlId));
}

std::int32_t GetIntText(HWND dialog, int controlId) {
    // Parses the whole text, so long texts are read in full.
    return ParseLeadingInt(WholeText(DialogControl(dialog, controlId)));
}

void SetWindowFloat(HWND control, float value, int decimals) {
    SetTextUnlessShown(control, FloatText(value, decimals).c_str());
}

float GetWindowFloat(HWND control) {
    return ParseLeadingFloat(WholeText(control));
}

// Returns nullopt when the value was taken; on failure the value is untouched and the returned
// text is what the edit held.
std::optional<std::string> ReadTypedFloat(HWND control, float& value, int decimals) {
    std::string text = WholeText(control);
    if (const std::optional<float> typed = ParseTypedFloat(text)) {
        value = *typed;
        return std::nullopt;
    }
    // Shows the kept value, formatted as the show path formats it, replacing the rejected text.
    SetWindowFloat(control, value, decimals);
    return text;
}

std::optional<std::string> ReadTypedInt(HWND control, std::int32_t& value) {
    std::string text = WholeText(control);
    if (const std::optional<std::int32_t> typed = ParseTypedInt(text)) {
        value = *typed;
        return std::nullopt;
    }
    // Unlike the float path, the kept integer is set with SetWindowTextA directly, without
    // comparing with the shown text.
    std::string shown;
    AppendInt(shown, value);
    SetWindowTextA(control, shown.c_str());
    return text;
}

std::string RejectedTextsMessage(const RejectedTexts& rejected) {
    std::string message =
        "These fields keep their values, because what they hold is not a number they can take:\n";
    for (const RejectedText& field : rejected) {
        // Each field goes on its own line after a blank line, e.g. Mass: "abc".
        message += "\n" + field.field + ": \"" + field.text + "\"";
    }
    return message;
}

void SetTextUnlessShown(HWND control, const char* text) {
    // One read of the text is cheaper than a needless set and its redraw.
    if (WholeText(control) != text)
        SetWindowTextA(control, text);
}

void SetCheck(HWND dialog, int controlId, int state) {
    HWND box = DialogControl(dialog, controlId);
    // Any nonzero state counts as checked, so 2 checks the box and the indeterminate state is
    // never set.
    const LRESULT wanted = state != 0 ? BST_CHECKED : BST_UNCHECKED;
    if (SendMessageA(box, BM_GETCHECK, 0, 0) != wanted)
        SendMessageA(box, BM_SETCHECK, static_cast<WPARAM>(wanted), 0);
}

int IsChecked(HWND dialog, int controlId) {
    return SendMessageA(DialogControl(dialog, controlId), BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0;
}

void SelectComboItem(HWND dialog, int controlId, int item) {
    HWND combo = DialogControl(dialog, controlId);
    // With no selection CB_GETCURSEL returns CB_ERR, -1, so asking for item -1 then sends nothing;
    // otherwise CB_SETCURSEL with -1 clears the selection.
    if (SendMessageA(combo, CB_GETCURSEL, 0, 0) != item)
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(item), 0);
}

int SelectedComboItem(HWND dialog, int controlId) {
    const LRESULT item = SendMessageA(DialogControl(dialog, controlId), CB_GETCURSEL, 0, 0);
    // Any failure from CB_GETCURSEL is reported as -1, the same as no selection.
    return item == CB_ERR ? -1 : static_cast<int>(item);
}

void ClearCombo(HWND dialog, int controlId) {
    SendMessageA(DialogControl(dialog, controlId), CB_RESETCONTENT, 0, 0);
}

int AddComboItem(HWND dialog, int controlId, const char* text) {
    return static_cast<int>(SendMessageA(DialogControl(dialog, controlId), CB_ADDSTRING, 0,
                                         reinterpret_cast<LPARAM>(text)));
}

}  // namespace torqlet
