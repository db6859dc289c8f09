#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace torqlet {

// Helpers for the combo boxes of the colours dialog. The owner-drawn lists hold no strings:
// each item's data is a reference to its record.

// Adds a record reference as an item of an owner-drawn list; returns its position.
LRESULT AddItemRecord(HWND list, const void* record);

// The record of the selected item, or null when nothing is selected.
template <typename Record>
Record* SelectedRecord(HWND list) {
    const LRESULT selected = SendMessageW(list, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) {
        return nullptr;
    }
    const LRESULT data = SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(selected), 0);
    return data == CB_ERR ? nullptr : reinterpret_cast<Record*>(data);
}

// Selects the item whose data is this very record; the selection stays when none is.
void SelectRecord(HWND list, const void* record);

// The 8-bit text of the selected item, or nothing when no item is selected.
std::optional<std::string> SelectedText(HWND list);

}  // namespace torqlet
