/*
 * Ties combo box items to model records. Each record's address goes in as the item when it is
 * added; the selection is found again by comparing CB_GETITEMDATA values, or read back as text.
 */
#include "colours/combo_items_win.h"

namespace torqlet {

LRESULT AddItemRecord(HWND list, const void* record) {
    return SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(record));
}

void SelectRecord(HWND list, const void* record) {
    // A linear search by address; a record not in the list leaves the selection unchanged.
    const LRESULT count = SendMessageW(list, CB_GETCOUNT, 0, 0);
    for (LRESULT at = 0; at < count; ++at) {
        const LRESULT data = SendMessageW(list, CB_GETITEMDATA, static_cast<WPARAM>(at), 0);
        if (reinterpret_cast<const void*>(data) == record) {
            SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(at), 0);
            return;
        }
    }
}

std::optional<std::string> SelectedText(HWND list) {
    const LRESULT selected = SendMessageA(list, CB_GETCURSEL, 0, 0);
    if (selected == CB_ERR) {
        return std::nullopt;
    }
    const LRESULT length = SendMessageA(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length == CB_ERR) {
        return std::nullopt;
    }
    // One byte more than the length makes room for the terminating zero; the text is then cut to
    // the count copied, or to empty on error.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(list, CB_GETLBTEXT, static_cast<WPARAM>(selected),
                                        reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return text;
}

}  // namespace torqlet
