/*
 * Fills the wheel-type combo and the view's lookups from wheel entries to items and model ids,
 * then shows and reads back the class, wheel size and wheel type of the current vehicle's
 * definition. FillWheelTypes must run before the other two, as both translate between combo items
 * and wheel entries only through wheelsByItem and wheelsById. A selection that maps to nothing, or
 * a stored value with no item, leaves the definition's value as it was.
 */
#include "panel/definition_fields_win.h"

#include <string>

#include "definitions/vehicle_def.h"
#include "panel/combo_filling_win.h"
#include "panel/control_map_win.h"
#include "panel/control_text_win.h"
#include "panel/field_names_win.h"
#include "resources/resource_ids.h"

namespace torqlet {
namespace {

const ObjectDef* WheelOfItem(const PanelView& view, int item) {
    const std::size_t index = static_cast<std::size_t>(item);
    // A negative item or one past the table gives null, so -1 (no selection) never indexes the
    // vector.
    return item >= 0 && index < view.wheelsByItem.size() ? view.wheelsByItem[index] : nullptr;
}

const ObjectDef* WheelOfId(const PanelView& view, std::int32_t modelId) {
    const auto found = view.wheelsById.find(modelId);
    return found == view.wheelsById.end() ? nullptr : found->second;
}

// Linear search over the twelve class words; an unknown or empty class gives -1.
int ClassItem(const std::string& vehicleClass) {
    for (std::size_t item = 0; item < ClassNames.size(); ++item) {
        if (vehicleClass == ClassNames[item])
            return static_cast<int>(item);
    }
    return -1;
}

void ShowNothing(HWND dialog) {
    SelectComboItem(dialog, IDC_CLASS, -1);
    SetTextUnlessShown(DialogControl(dialog, IDC_WHEEL_SIZE), "");
    SelectComboItem(dialog, IDC_WHEEL_TYPE, -1);
    // Disables the three controls after clearing them, so an empty view cannot be edited.
    for (int id : {IDC_CLASS, IDC_WHEEL_SIZE, IDC_WHEEL_TYPE}) {
        EnableWindow(DialogControl(dialog, id), FALSE);
    }
}

}  // namespace

// Counts the wheel entries first, so the combo can reserve room for all of them before the first
// item is added.
void FillWheelTypes(PanelView& view) {
    const RecordList<ObjectDef>& objects = view.session.definitions.ObjectDefList;
    std::size_t wheels = 0;
    std::size_t textBytes = 0;
    for (const ObjectDef& object : objects) {
        if (IsWheelEntry(object)) {
            ++wheels;
            // Each string needs its length plus a terminator in the combo's storage.
            textBytes += object.ModelName.size() + 1;
        }
    }
    // The filling lives to the end of the function, so redraw comes back only after the last item.
    ComboFilling list(DialogControl(view.mainWindow, IDC_WHEEL_TYPE), wheels, textBytes);
    // Sizes the item table to the wheel count, with every slot empty until an entry claims it.
    view.wheelsByItem.assign(wheels, nullptr);
    view.wheelsById.clear();
    for (ObjectDef& object : view.session.definitions.ObjectDefList) {
        if (!IsWheelEntry(object))
            continue;
        // The index CB_ADDSTRING returned, or a negative error code, is stored on the entry.
        object.nWheelItem = list.Add(std::string(object.ModelName).c_str());
        const std::size_t item = static_cast<std::size_t>(object.nWheelItem);
        // Failed or out-of-range indexes are skipped, and a slot already claimed keeps its first
        // entry.
        if (object.nWheelItem >= 0 && item < wheels && !view.wheelsByItem[item])
            view.wheelsByItem[item] = &object;
        // try_emplace keeps the first entry for a model id that several wheel entries share.
        view.wheelsById.try_emplace(object.nModelId, &object);
    }
}

void ShowDefinitionFields(PanelView& view) {
    HWND dialog = view.mainWindow;
    // ShowRecord checks CurrentRecord for null before calling this.
    const VehicleDef* definition = view.CurrentRecord->pVehicleDef;
    if (!definition) {
        ShowNothing(dialog);
        return;
    }
    const bool isCar = definition->nVehicleType == kVehicleCar;
    EnableWindow(DialogControl(dialog, IDC_WHEEL_SIZE), isCar);
    if (isCar) {
        SetFloatText(dialog, IDC_WHEEL_SIZE, definition->fWheelSize, kShownDecimals);
    } else {
        // The disabled box shows a placeholder; read-back reads wheel size only for cars, so this
        // text is never parsed.
        SetTextUnlessShown(DialogControl(dialog, IDC_WHEEL_SIZE), "No Data");
    }

    // Only cars have wheels to pick; other types keep the combo as it was, disabled.
    EnableWindow(DialogControl(dialog, IDC_WHEEL_TYPE), isCar);
    if (isCar) {
        // An id that no wheel entry has shows no item, so reading back keeps it.
        const ObjectDef* wheel = WheelOfId(view, definition->nWheelModelId);
        // Uses the item noted by FillWheelTypes, so the combo must have been filled for this
        // session's entries.
        SelectComboItem(dialog, IDC_WHEEL_TYPE, wheel ? wheel->nWheelItem : -1);
    }

    // A class that is not one of ClassNames shows no item, so reading back keeps it.
    EnableWindow(DialogControl(dialog, IDC_CLASS), TRUE);
    // Class is enabled for every vehicle type that has a definition, undoing ShowNothing.
    SelectComboItem(dialog, IDC_CLASS, ClassItem(definition->VehicleClass));
}

void ReadDefinitionFields(PanelView& view, int classItem, RejectedTexts& rejected) {
    HWND dialog = view.mainWindow;
    VehicleDef* definition = view.CurrentRecord->pVehicleDef;
    // A vehicle without a definition reads nothing back, matching the empty controls ShowNothing
    // left.
    if (!definition)
        return;
    if (definition->nVehicleType == kVehicleCar) {
        const int wheelItem = SelectedComboItem(dialog, IDC_WHEEL_TYPE);
        // No selection keeps the stored model id rather than clearing it.
        if (wheelItem >= 0) {
            if (const ObjectDef* wheel = WheelOfItem(view, wheelItem)) {
                definition->nWheelModelId = wheel->nModelId;
            }
        }
        if (std::optional<std::string> typed = ReadTypedFloat(
                DialogControl(dialog, IDC_WHEEL_SIZE), definition->fWheelSize, kShownDecimals)) {
            rejected.push_back({NumberFieldName(dialog, IDC_WHEEL_SIZE), std::move(*typed)});
        }
    }
    // -1 (no item, e.g. an unknown class shown) or any out-of-range item keeps the stored class.
    if (classItem >= 0 && classItem < static_cast<int>(ClassNames.size())) {
        definition->VehicleClass = ClassNames[classItem];
    }
}

}  // namespace torqlet
