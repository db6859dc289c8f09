/*
 * Saves the handling, definition and colour files together in two passes. First, each file not
 * kept is written in full to a pending write beside the old file. Then, only when none of those
 * writes failed, the pending writes are committed one after another. A file that was unreadable at
 * start-up is skipped with a message rather than overwritten. When the session keeps content on
 * disk, each file's size and digest are taken while it is written and recorded after its commit,
 * for FilesChangedOnDisk to compare later.
 */
#include "game/game_save.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/content_digest.h"
#include "base/text_sink.h"
#include "colours/colour_writer.h"
#include "definitions/definition_writer.h"
#include "game/game_session.h"
#include "handling/handling_writer.h"

namespace torqlet {
namespace {

// Upper-cases only an ASCII first letter: "handling file" gives "Handling file".
std::string Capitalised(std::string_view name) {
    std::string text(name);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

std::string FailureMessage(WriteFailure failure, std::string_view name) {
    if (failure == WriteFailure::CannotOpen)
        return "Unable to open " + std::string(name) + " for writing";
    return "Unable to write " + std::string(name);
}

std::string NotReadMessage(std::string_view name) {
    return Capitalised(name) + " could not be read at start-up; it was not saved";
}

}  // namespace

// A file that was unreadable at start-up is never reported as changed, since it is never saved;
// ChangedOnDisk compares present, size and digest.
DataFileFlags FilesChangedOnDisk(const GameSession& data) {
    const auto changed = [](const std::string& path, FileState state, const KnownContent& known) {
        return state != FileState::Unreadable && ChangedOnDisk(path, known);
    };
    return {changed(data.paths.HandlingFile, data.handlingFileState, data.handlingOnDisk),
            changed(data.paths.DefinitionFile, data.definitionFileState, data.definitionsOnDisk),
            changed(data.paths.ColourFile, data.colourFileState, data.coloursOnDisk)};
}

std::vector<std::string> SaveGameData(GameSession& data, DataFileFlags keep) {
    struct File {
        const std::string& path;
        FileState stateAtStartup;
        bool kept;
        std::function<void(TextSink&)> writeText;
        std::string_view name;
        KnownContent& onDisk;
        // write holds the pending file opened on path; written is set only once its bytes are
        // finished, and it marks the file for the commit pass.
        PendingWrite write{};
        std::optional<KnownContent> written{};
    };
    File files[] = {
        {data.paths.HandlingFile, data.handlingFileState, keep.handling,
         [&](TextSink& sink) { WriteHandlingText(data.CurrentSet, sink); }, kHandlingFileName,
         data.handlingOnDisk},
        {data.paths.DefinitionFile, data.definitionFileState, keep.definitions,
         [&](TextSink& sink) { WriteDefinitionText(data.definitions, sink); }, kDefinitionFileName,
         data.definitionsOnDisk},
        {data.paths.ColourFile, data.colourFileState, keep.colours,
         [&](TextSink& sink) { WriteColourText(data.colours, sink); }, kColourFileName,
         data.coloursOnDisk},
    };
    // First every file's new bytes, complete and on the disk beside the old file...
    std::vector<std::string> failures;
    // Counts files fully written; the nothing-saved message is added only when at least one of
    // them was ready but is now dropped.
    std::size_t prepared = 0;
    bool writeFailed = false;
    for (File& file : files) {
        if (file.kept)
            continue;
        // A skipped unreadable file does not set writeFailed, so the other files are still saved.
        if (file.stateAtStartup == FileState::Unreadable) {
            failures.push_back(NotReadMessage(file.name));
            continue;
        }
        WriteFailure failure = file.write.Open(file.path);
        // The text goes to the file in pieces as it is written, never whole in memory.
        ContentDigester digester;
        std::size_t size = 0;
        if (failure == WriteFailure::None) {
            TextSink sink([&](std::string_view piece) {
                file.write.Write(piece);
                size += piece.size();
                if (data.keepsContentOnDisk)
                    digester.Add(piece);
            });
            file.writeText(sink);
            failure = file.write.Finish();
        }
        if (failure != WriteFailure::None) {
            failures.push_back(FailureMessage(failure, file.name));
            writeFailed = true;
            continue;
        }
        // Without kept content, the old known content is carried over, so the commit leaves onDisk
        // as it was.
        file.written =
            data.keepsContentOnDisk ? KnownContent{true, size, digester.Finish()} : file.onDisk;
        ++prepared;
    }
    if (writeFailed) {
        // ...so that the three files never disagree because one of them could not be written.
        if (prepared > 0)
            failures.push_back(kNothingSavedMessage);
        return failures;
    }
    // ...then the renames, one right after the other.
    for (File& file : files) {
        if (!file.written)
            continue;
        // A failed commit does not undo earlier ones; onDisk is updated only for files that were
        // actually put in place.
        if (file.write.Commit()) {
            file.onDisk = *file.written;
        } else {
            failures.push_back(FailureMessage(WriteFailure::CannotWrite, file.name));
        }
    }
    return failures;
}

}  // namespace torqlet
