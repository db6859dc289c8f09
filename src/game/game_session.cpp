#include "game/game_session.h"

#include "base/content_digest.h"
#include "colours/colour_reader.h"
#include "definitions/definition_reader.h"
#include "game/lost_content.h"
#include "handling/handling_reader.h"

namespace torqlet {
namespace {

// Keeps a file's findings, at most kFindingsPerLine of them for one line: a line of a hundred
// thousand bad pairs tells of the first ones and how many more there are, so that what is held
// stays a small multiple of the file.
class FileFindingList final : public FindingSink {
  public:
    static constexpr int kFindingsPerLine = 20;

    explicit FileFindingList(bool wantsKept) : wantsKept_(wantsKept) {}

    bool WantsKept() const override { return wantsKept_; }

    void Add(Finding finding) override {
        if (finding.line > 0 && !findings.empty() && findings.back().line == finding.line) {
            if (++sameLine_ > kFindingsPerLine) {
                ++more_;
                moreRemoved_ = moreRemoved_ || finding.fate == LineFate::Removed;
                moreAbout_ = std::move(finding);
                return;
            }
        } else {
            CloseLine();
            sameLine_ = 1;
        }
        findings.push_back(std::move(finding));
    }

    // Tells how many findings of the last line were left out.
    void CloseLine() {
        if (more_ == 0)
            return;
        Finding summary = std::move(moreAbout_);
        summary.reason = std::to_string(more_) + " more findings on this line";
        summary.fate = moreRemoved_ ? LineFate::Removed : LineFate::KeptNotEditable;
        more_ = 0;
        moreRemoved_ = false;
        findings.push_back(std::move(summary));
        sameLine_ = 0;
    }

    std::vector<Finding> findings;

  private:
    bool wantsKept_;
    int sameLine_ = 0;
    std::size_t more_ = 0;
    bool moreRemoved_ = false;
    Finding moreAbout_;
};

// Reads one data file once: its bytes go to the reader and, when findings are wanted, to the
// search for what the reader keeps quiet about; what the file held goes to onDisk, when given,
// to notice changes.
template <typename Read>
FileState ReadDataFile(const std::string& path, DataFileKind kind, FindingSink* sink,
                       KnownContent* onDisk, Read read) {
    std::string bytes;
    const FileState state = LoadFileBytes(path, bytes);
    if (onDisk)
        *onDisk = state == FileState::Loaded ? ContentOf(bytes) : KnownContent{};
    if (state != FileState::Loaded)
        return state;
    if (!sink) {
        read(bytes, FileFindings());
        return state;
    }
    FileFindingList found(sink->WantsKept());
    read(bytes, FileFindings(&found, path));
    FindContentSaveLoses(bytes, kind, found.findings, FileFindings(&found, path));
    found.CloseLine();
    for (Finding& finding : found.findings) {
        sink->Add(std::move(finding));
    }
    return state;
}

}  // namespace

KnownContent ContentOf(std::string_view bytes) {
    return {true, bytes.size(), ContentDigest(bytes)};
}

bool ChangedOnDisk(const std::string& path, const KnownContent& known) {
    std::string bytes;
    switch (LoadFileBytes(path, bytes)) {
        case FileState::Missing:
            return known.present;
        case FileState::Unreadable:
            return false;
        case FileState::Loaded:
            break;
    }
    return ContentOf(bytes) != known;
}

bool NoGameFilesFound(const GameSession& data) {
    return data.handlingFileState == FileState::Missing &&
           data.definitionFileState == FileState::Missing &&
           data.colourFileState == FileState::Missing;
}

void LoadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings,
                  HandlingBackup backup) {
    data.backupFailures.clear();
    data.paths = PrepareGameFiles(gameDir, &data.backupFailures);
    ReadGameFiles(data, findings, backup);
}

void ReadGameData(GameSession& data, std::string_view gameDir, FindingSink* findings) {
    data.paths = GameFilePaths(gameDir);
    ReadGameFiles(data, findings);
}

void ReadGameFiles(GameSession& data, FindingSink* findings, HandlingBackup backup) {
    // Built while the handling file is read, then used to link the definitions to its vehicles.
    VehicleIndex vehicles(data.CurrentSet.HandlingList);
    const auto kept = [&](KnownContent& onDisk) {
        return data.keepsContentOnDisk ? &onDisk : nullptr;
    };
    data.colourFileState = ReadDataFile(data.paths.ColourFile, DataFileKind::Colours, findings,
                                        kept(data.coloursOnDisk),
                                        [&](std::string_view bytes, const FileFindings& found) {
                                            ReadColourText(bytes, data.colours, found);
                                        });
    data.handlingFileState = ReadDataFile(
        data.paths.HandlingFile, DataFileKind::Handling, findings, kept(data.handlingOnDisk),
        [&](std::string_view bytes, const FileFindings& found) {
            ReadHandlingText(bytes, data.CurrentSet, vehicles, found);
        });
    // The backup is never saved: only its reader's findings count.
    if (backup == HandlingBackup::Read) {
        data.handlingBackupState =
            ReadHandlingFile(data.paths.HandlingBackup, data.BackupSet, findings);
    }
    data.definitionFileState = ReadDataFile(
        data.paths.DefinitionFile, DataFileKind::Definitions, findings,
        kept(data.definitionsOnDisk), [&](std::string_view bytes, const FileFindings& found) {
            ReadDefinitionText(bytes, data.definitions, vehicles, found);
        });
}

}  // namespace torqlet
