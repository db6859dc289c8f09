#pragma once

#include <windows.h>

#include <cstddef>

namespace torqlet {

// Empties a combo box and holds it for filling with many items: its storage is reserved at once
// and it does not redraw itself after each item, which under Wine takes longer than the items
// themselves. The combo redraws once when the filling ends.
class ComboFilling {
  public:
    ComboFilling(HWND combo, std::size_t items, std::size_t textBytes);
    ~ComboFilling();
    ComboFilling(const ComboFilling&) = delete;
    ComboFilling& operator=(const ComboFilling&) = delete;

    // The new item's index (the sorted place in a sorted combo).
    int Add(const char* text);

  private:
    HWND combo_;
};

}  // namespace torqlet
