#pragma once

#include <windows.h>

#include <optional>
#include <span>
#include <string_view>

namespace torqlet {

// The languages of the interface: the menu and the captions of both dialogs. The templates hold
// the Russian captions; the English ones are set over them. The editor's messages, the boat
// wording and the special-data labels are English in both.
enum class Language { Russian, English };

// "ru" and "en", as the setting stores them; none for any other text.
std::optional<Language> LanguageFromCode(std::string_view code);
const char* LanguageCode(Language language);

// The English name of the wheel size, a field of the vehicle definition rather than a column.
inline constexpr const char* kWheelSizeTitle = "Wheel Size";

// One caption of a control or menu command, in UTF-8.
struct InterfaceText {
    int id;
    const char* text;
};

// The captions of the main dialog's controls, of the colours dialog's (with the dialog's own
// caption under id 0), and of the menu's commands.
std::span<const InterfaceText> MainDialogTexts(Language language);
std::span<const InterfaceText> ColoursDialogTexts(Language language);
std::span<const InterfaceText> MenuCommandTexts(Language language);
// The menu bar's entries, left to right.
std::span<const char* const> MenuBarTexts(Language language);

// Sets the captions of a dialog's controls from a table; id 0 stands for the dialog itself.
void ApplyDialogTexts(HWND dialog, std::span<const InterfaceText> texts);

// Sets the menu's entries and commands to the language, ticks its language item and redraws the
// menu bar.
void ApplyMenuTexts(HWND window, Language language);

}  // namespace torqlet
