/*
 * Tells whether the session differs from what the game files hold by comparing the texts the
 * writers make now with texts recorded at load or save. SaveTexts renders the three files, and
 * FilesHoldingTexts reads them back to see which ones really hold what was written.
 * SavedTexts::Accept folds changes the user did not make into the recorded texts line by line.
 * Saved replaces a recorded text only for a file found to hold it.
 */
#include "game/unsaved_changes.h"

#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "colours/colour_writer.h"
#include "definitions/definition_writer.h"
#include "handling/handling_writer.h"

namespace torqlet {
namespace {

// The lines of a text, each with its line feed.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    // A last line without a line feed is still taken; an empty text gives no lines.
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, next - start));
        start = next;
    }
    return lines;
}

void AcceptLines(std::string& saved, const std::string& before, const std::string& after) {
    if (before == after)
        return;
    const std::vector<std::string_view> savedLines = Lines(saved);
    const std::vector<std::string_view> beforeLines = Lines(before);
    const std::vector<std::string_view> afterLines = Lines(after);
    // Merging pairs lines by index, so it needs equal counts in all three texts. Otherwise the
    // change is taken whole, but only where nothing was edited since, that is where saved equals
    // before.
    if (savedLines.size() != beforeLines.size() || beforeLines.size() != afterLines.size()) {
        if (saved == before)
            saved = after;
        return;
    }
    std::string accepted;
    accepted.reserve(after.size());
    for (std::size_t i = 0; i < savedLines.size(); ++i) {
        const bool onlyThisChanged =
            beforeLines[i] != afterLines[i] && savedLines[i] == beforeLines[i];
        accepted += onlyThisChanged ? afterLines[i] : savedLines[i];
    }
    saved = std::move(accepted);
}

bool FileHolds(const std::string& path, const std::string& text) {
    std::string bytes;
    // A file that cannot be loaded counts as not holding the text, so Saved leaves its recorded
    // text as it was.
    return LoadFileBytes(path, bytes) == FileState::Loaded && bytes == text;
}

}  // namespace

GameTexts SaveTexts(const GameSession& data) {
    return {HandlingFileText(data.CurrentSet), DefinitionFileText(data.definitions),
            ColourFileText(data.colours)};
}

FilesHolding FilesHoldingTexts(const KeptPaths& paths, const GameTexts& texts) {
    return {FileHolds(paths.HandlingFile, texts.handling),
            FileHolds(paths.DefinitionFile, texts.definitions),
            FileHolds(paths.ColourFile, texts.colours)};
}

void SavedTexts::Accept(const GameTexts& before, const GameTexts& after) {
    AcceptLines(texts_.handling, before.handling, after.handling);
    AcceptLines(texts_.definitions, before.definitions, after.definitions);
    AcceptLines(texts_.colours, before.colours, after.colours);
}

void SavedTexts::Saved(const GameTexts& written, const FilesHolding& files) {
    if (files.handling)
        texts_.handling = written.handling;
    if (files.definitions)
        texts_.definitions = written.definitions;
    if (files.colours)
        texts_.colours = written.colours;
}

}  // namespace torqlet
