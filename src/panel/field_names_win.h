#pragma once

#include <windows.h>

#include <string>

namespace torqlet {

// The English name of the number field that an edit of the main dialog stands for, for messages
// about it, whatever the interface's language: the column's title. The nine fields whose labels
// take the boat wording are named by their label, as the shown vehicle has it.
std::string NumberFieldName(HWND dialog, int controlId);

}  // namespace torqlet
