#include "game/game_save.h"

#include "colours/colour_writer.h"
#include "definitions/definition_writer.h"
#include "game/game_session.h"
#include "handling/handling_writer.h"

namespace torqlet {
namespace {

std::string Capitalised(std::string_view name) {
    std::string text(name);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

}  // namespace

WriteResult SaveDataFile(const DataFileSave& file) {
    if (file.stateAtStartup == FileState::Unreadable) {
        return {false, Capitalised(file.name) + " could not be read at start-up; it was not saved"};
    }
    switch (WriteFileAtomically(file.path, file.text())) {
        case WriteFailure::None:
            return {};
        case WriteFailure::CannotOpen:
            return {false, "Unable to open " + std::string(file.name) + " for writing"};
        case WriteFailure::CannotWrite:
            break;
    }
    return {false, "Unable to write " + std::string(file.name)};
}

std::vector<std::string> SaveGameData(const GameSession& data) {
    const DataFileSave files[] = {
        {data.paths.HandlingFile, data.handlingFileState,
         [&] { return HandlingFileText(data.CurrentSet); }, "handling file"},
        {data.paths.DefinitionFile, data.definitionFileState,
         [&] { return DefinitionFileText(data.definitions); }, "vehicle definition file"},
        {data.paths.ColourFile, data.colourFileState, [&] { return ColourFileText(data.colours); },
         "colour file"},
    };
    std::vector<std::string> failures;
    for (const DataFileSave& file : files) {
        const WriteResult result = SaveDataFile(file);
        if (!result.ok)
            failures.push_back(result.message);
    }
    return failures;
}

}  // namespace torqlet
