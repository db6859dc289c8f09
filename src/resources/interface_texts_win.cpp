/*
 * Holds the interface captions in Russian and English and applies them to windows. The main
 * dialog, colours dialog and menu commands each have a pair of tables mapping a control or command
 * id to UTF-8 text, and the menu bar has a pair of plain text lists. Each accessor returns the
 * English table for English and the Russian table for anything else. ApplyDialogTexts and
 * ApplyMenuTexts convert each text from UTF-8 to UTF-16 and set it through the wide Win32 calls,
 * so Cyrillic captions do not depend on the system code page.
 */
#include "resources/interface_texts_win.h"

#include <string>

#include "handling/vehicle_columns.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

// The English label of a column is its title in the column table.
consteval InterfaceText Titled(int id, std::string_view columnName) {
    // Runs at compile time, so a label stays equal to its column's title in the column table.
    return {id, ColumnNamed(columnName).title};
}

// clang-format off
// The main dialog's template captions. The nine boat-worded labels are English in both languages
// (ShowRecord sets them), but before the first vehicle is shown they hold these.
constexpr InterfaceText kMainRussian[] = {
    {IDC_LABEL_CAR, "Тачка"},
    {IDC_LABEL_CLASS, "Класс"},
    {IDC_GROUP_DESIGN, "Дизайн"},
    {IDC_LABEL_MASS, "Масса"},
    {IDC_LABEL_PERCENT_SUBMERGED, "Процент оседания"},
    {IDC_LABEL_SEAT_OFFSET_DISTANCE, "Смещение расстояния"},
    {IDC_GROUP_DIMENSIONS, "Измерения"},
    {IDC_GROUP_CENTRE_OF_MASS, "Центр массы"},
    {IDC_GROUP_TRACTION, "Тяга и управление"},
    {IDC_LABEL_TRACTION_MULTIPLIER, "Усилитель тяги"},
    {IDC_LABEL_TRACTION_LOSS, "Потеря тяги"},
    {IDC_LABEL_TRACTION_BIAS, "Смещение тяги"},
    {IDC_LABEL_STEERING_LOCK, "Замок"},
    {IDC_GROUP_TRANSMISSION, "Трансмиссия"},
    {IDC_LABEL_NUMBER_OF_GEARS, "Номер механизма"},
    {IDC_LABEL_MAX_VELOCITY, "Макс. скорость"},
    {IDC_LABEL_ENGINE_ACCELERATION, "Разгон двигателя"},
    {IDC_LABEL_DRIVE_TYPE, "Тип двигателя"},
    {IDC_LABEL_ENGINE_TYPE, "Тип топлива"},
    {IDC_GROUP_SUSPENSION, "Подвеска"},
    {IDC_LABEL_SUSPENSION_FORCE_LEVEL, "Сила торможения"},
    {IDC_LABEL_SUSPENSION_DAMPING_LEVEL, "Полная остановка"},
    {IDC_LABEL_SUSPENSION_UPPER_LIMIT, "Подъём подвески"},
    {IDC_LABEL_SUSPENSION_LOWER_LIMIT, "Оседание подвески"},
    {IDC_LABEL_SUSPENSION_BIAS, "Прогиб передней/задней подвески"},
    {IDC_LABEL_SUSPENSION_ANTI_DIVE, "Увеличение прогиба подвески"},
    {IDC_GROUP_BRAKES, "Тормоза"},
    {IDC_LABEL_BRAKE_DECELERATION, "Замедление тормоза"},
    {IDC_LABEL_BRAKE_BIAS, "Уклон тормоза"},
    {IDC_ABS, "Замок"},
    {IDC_GROUP_WHEELS, "Колёса"},
    {IDC_LABEL_FRONT_LIGHTS, "Передние фары"},
    {IDC_LABEL_REAR_LIGHTS, "Задние фары"},
    {IDC_LABEL_COLLISION_DAMAGE, "Повреждаемость"},
    {IDC_LABEL_MONETARY_VALUE, "Стоимость машины"},
    {IDC_LABEL_WHEEL_SIZE, "Размер колёс"},
    {IDC_LABEL_WHEEL_TYPE, "Тип колёс"},
    {IDC_GROUP_FLAGS, "Флажки"},
};

// Group boxes and a few labels have fixed texts here. The rest use Titled, so they stay equal to
// the column table's titles.
constexpr InterfaceText kMainEnglish[] = {
    {IDC_LABEL_CAR, "Vehicle"},
    {IDC_LABEL_CLASS, "Class"},
    {IDC_GROUP_DESIGN, "Body"},
    Titled(IDC_LABEL_MASS, "fMass"),
    Titled(IDC_LABEL_PERCENT_SUBMERGED, "nPercentSubmerged"),
    Titled(IDC_LABEL_SEAT_OFFSET_DISTANCE, "fSeatOffsetDistance"),
    {IDC_GROUP_DIMENSIONS, "Dimensions"},
    {IDC_GROUP_CENTRE_OF_MASS, "Centre of Mass"},
    {IDC_GROUP_TRACTION, "Traction and Steering"},
    Titled(IDC_LABEL_TRACTION_MULTIPLIER, "fTractionMultiplier"),
    Titled(IDC_LABEL_TRACTION_LOSS, "fTractionLoss"),
    Titled(IDC_LABEL_TRACTION_BIAS, "fTractionBias"),
    Titled(IDC_LABEL_STEERING_LOCK, "fSteeringLock"),
    {IDC_GROUP_TRANSMISSION, "Transmission"},
    Titled(IDC_LABEL_NUMBER_OF_GEARS, "TransmissionData.nNumberOfGears"),
    Titled(IDC_LABEL_MAX_VELOCITY, "TransmissionData.fMaxVelocity"),
    Titled(IDC_LABEL_ENGINE_ACCELERATION, "TransmissionData.fEngineAcceleration"),
    Titled(IDC_LABEL_DRIVE_TYPE, "TransmissionData.nDriveType"),
    Titled(IDC_LABEL_ENGINE_TYPE, "TransmissionData.nEngineType"),
    {IDC_GROUP_SUSPENSION, "Suspension"},
    Titled(IDC_LABEL_SUSPENSION_FORCE_LEVEL, "fSuspensionForceLevel"),
    Titled(IDC_LABEL_SUSPENSION_DAMPING_LEVEL, "fSuspensionDampingLevel"),
    Titled(IDC_LABEL_SUSPENSION_UPPER_LIMIT, "fSuspensionUpperLimit"),
    Titled(IDC_LABEL_SUSPENSION_LOWER_LIMIT, "fSuspensionLowerLimit"),
    Titled(IDC_LABEL_SUSPENSION_BIAS, "fSuspensionBias"),
    Titled(IDC_LABEL_SUSPENSION_ANTI_DIVE, "fSuspensionAntiDiveMultiplier"),
    {IDC_GROUP_BRAKES, "Brakes"},
    Titled(IDC_LABEL_BRAKE_DECELERATION, "fBrakeDeceleration"),
    Titled(IDC_LABEL_BRAKE_BIAS, "fBrakeBias"),
    Titled(IDC_ABS, "bABS"),
    {IDC_GROUP_WHEELS, "Wheels"},
    Titled(IDC_LABEL_FRONT_LIGHTS, "nFrontLights"),
    Titled(IDC_LABEL_REAR_LIGHTS, "nRearLights"),
    Titled(IDC_LABEL_COLLISION_DAMAGE, "fCollisionDamageMultiplier"),
    Titled(IDC_LABEL_MONETARY_VALUE, "nMonetaryValue"),
    {IDC_LABEL_WHEEL_SIZE, kWheelSizeTitle},
    {IDC_LABEL_WHEEL_TYPE, "Wheel Type"},
    Titled(IDC_GROUP_FLAGS, "nFlags"),
};

// Id 0 is the colours dialog's own title bar, which ApplyDialogTexts handles separately.
constexpr InterfaceText kColoursRussian[] = {
    {0, "Цвета машин"},
    {IDC_COLOURS_EXIT, "В&ыход"},
    {IDC_LABEL_COLOURS_CAR, "Тачка"},
    {IDC_LABEL_PAIR, "Цветовая пара"},
    {IDC_LABEL_COLOUR1, "Цвет 1"},
    {IDC_LABEL_COLOUR2, "Цвет 2"},
    {IDC_GROUP_CAR_COLOURS, "Цвета машин"},
    {IDC_GROUP_PALETTE, "Доступные цвета"},
    {IDC_ADD_PAIR, "Добавить пару"},
    {IDC_DELETE_PAIR, "Удалить пару"},
    {IDC_SAME_COLOURS, "Одинаковые"},
    {IDC_LABEL_PALETTE_COLOUR, "Цвет"},
    {IDC_LABEL_DESCRIPTION, "Описание"},
    {IDC_LABEL_NAME, "Название"},
    {IDC_CHANGE_COLOUR, "Изменение"},
};

constexpr InterfaceText kColoursEnglish[] = {
    {0, "Car Colours"},
    {IDC_COLOURS_EXIT, "E&xit"},
    {IDC_LABEL_COLOURS_CAR, "Vehicle"},
    {IDC_LABEL_PAIR, "Colour Pair"},
    {IDC_LABEL_COLOUR1, "Colour 1"},
    {IDC_LABEL_COLOUR2, "Colour 2"},
    {IDC_GROUP_CAR_COLOURS, "Car Colours"},
    {IDC_GROUP_PALETTE, "Available Colours"},
    {IDC_ADD_PAIR, "Add Pair"},
    {IDC_DELETE_PAIR, "Delete Pair"},
    {IDC_SAME_COLOURS, "Same Colours"},
    {IDC_LABEL_PALETTE_COLOUR, "Colour"},
    {IDC_LABEL_DESCRIPTION, "Description"},
    {IDC_LABEL_NAME, "Name"},
    {IDC_CHANGE_COLOUR, "Change"},
};

// The language items are the same in both: each language's name in its own language.
constexpr InterfaceText kMenuRussian[] = {
    {IDM_SAVE, "&Сохранить\tCtrl+S"},
    {IDM_EXIT, "В&ыход"},
    {IDM_COLOURS, "&Цвета"},
    {IDM_REVERT, "&По умолчанию"},
    {IDM_UNREADABLE_LINES, "&Нечитаемые строки..."},
    {IDM_SET_GAME_DIRECTORY, "Указать каталог Palmport"},
    {IDM_LANGUAGE_ENGLISH, "&English"},
    {IDM_LANGUAGE_RUSSIAN, "&Русский"},
};

constexpr InterfaceText kMenuEnglish[] = {
    {IDM_SAVE, "&Save\tCtrl+S"},
    {IDM_EXIT, "E&xit"},
    {IDM_COLOURS, "&Colours..."},
    {IDM_REVERT, "&Revert to Original"},
    {IDM_UNREADABLE_LINES, "&Unreadable lines..."},
    {IDM_SET_GAME_DIRECTORY, "Palmport &Directory..."},
    {IDM_LANGUAGE_ENGLISH, "&English"},
    {IDM_LANGUAGE_RUSSIAN, "&Русский"},
};

// Indexed by menu bar position from the left, as ApplyMenuTexts sets them.
constexpr const char* kMenuBarRussian[] = {"&Файл", "&Правка", "Н&астройки"};
constexpr const char* kMenuBarEnglish[] = {"&File", "&Edit", "&Settings"};
// clang-format on

std::wstring Widened(const char* utf8) {
    // With -1 as the input length, the count includes the terminating zero. For "Class" this is 6,
    // and a failed conversion returns 0.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    // On failure the string still gets one zero character, so the pop_back below leaves it empty
    // instead of popping from an empty string.
    std::wstring wide(length > 0 ? static_cast<std::size_t>(length) : 1, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), length);
    // For "Class", 6 characters become 5, which is the caption without its terminator.
    wide.pop_back();  // the terminating zero
    return wide;
}

// byPosition chooses whether item is a zero-based position or a command id.
void SetMenuItemText(HMENU menu, UINT item, BOOL byPosition, const char* text) {
    std::wstring wide = Widened(text);
    MENUITEMINFOW info = {};
    info.cbSize = sizeof info;
    info.fMask = MIIM_STRING;
    // dwTypeData points into wide, which must stay alive until SetMenuItemInfoW returns.
    info.dwTypeData = wide.data();
    SetMenuItemInfoW(menu, item, byPosition, &info);
}

}  // namespace

// Any other code, including the empty string, gives no language.
std::optional<Language> LanguageFromCode(std::string_view code) {
    if (code == "ru")
        return Language::Russian;
    if (code == "en")
        return Language::English;
    return std::nullopt;
}

const char* LanguageCode(Language language) {
    // Every value other than English maps to "ru", matching the accessors' fallback below.
    return language == Language::English ? "en" : "ru";
}

std::span<const InterfaceText> MainDialogTexts(Language language) {
    if (language == Language::English)
        return kMainEnglish;
    return kMainRussian;
}

std::span<const InterfaceText> ColoursDialogTexts(Language language) {
    if (language == Language::English)
        return kColoursEnglish;
    return kColoursRussian;
}

std::span<const InterfaceText> MenuCommandTexts(Language language) {
    if (language == Language::English)
        return kMenuEnglish;
    return kMenuRussian;
}

std::span<const char* const> MenuBarTexts(Language language) {
    if (language == Language::English)
        return kMenuBarEnglish;
    return kMenuBarRussian;
}

// Each entry is converted and set in table order. An id with no matching control in the dialog
// does not stop the loop.
void ApplyDialogTexts(HWND dialog, std::span<const InterfaceText> texts) {
    for (const InterfaceText& text : texts) {
        const std::wstring wide = Widened(text.text);
        // Id 0 sets the dialog's own caption instead of a control's.
        if (text.id == 0) {
            SetWindowTextW(dialog, wide.c_str());
        } else {
            SetDlgItemTextW(dialog, text.id, wide.c_str());
        }
    }
}

void ApplyMenuTexts(HWND window, Language language) {
    HMENU menu = GetMenu(window);
    // A window without a menu is left unchanged.
    if (!menu)
        return;
    const std::span<const char* const> bar = MenuBarTexts(language);
    // Bar entries have no command ids, so they are set by position 0, 1 and 2.
    for (UINT position = 0; position < bar.size(); ++position) {
        SetMenuItemText(menu, position, TRUE, bar[position]);
    }
    for (const InterfaceText& text : MenuCommandTexts(language)) {
        // Commands are addressed by id, so items inside the drop-down menus are found wherever
        // they sit.
        SetMenuItemText(menu, static_cast<UINT>(text.id), FALSE, text.text);
    }
    const UINT chosen = language == Language::English ? IDM_LANGUAGE_ENGLISH : IDM_LANGUAGE_RUSSIAN;
    // Ticks the chosen language as a radio item and clears the other one in the id range between
    // the two language commands.
    CheckMenuRadioItem(menu, IDM_LANGUAGE_ENGLISH, IDM_LANGUAGE_RUSSIAN, chosen, MF_BYCOMMAND);
    // Changed bar entries are not repainted until the bar is redrawn.
    DrawMenuBar(window);
}

}  // namespace torqlet
