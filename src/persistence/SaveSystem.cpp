/*
 * Loads the player's record once at construction and writes it whole at each save. The load does
 * not write; it leaves flags that tell the next write what has to happen first. Write refuses at
 * once if the file could not be opened, else lets PrepareToWrite move or copy the old contents
 * aside, and only then replaces the file. A step that fails leaves its flag set, so the next save
 * tries it again, while the record in memory stays current.
 */
#include "persistence/SaveSystem.h"

#include <cassert>
#include <exception>

#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/DataDirectory.h"
#include "platform/json/JsonRecord.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kLevelSequenceNotFound = "Level Sequence not found";
}

// SAVE_FOLDER is declared before _filePath, so it is ready when the path is built from it; keep
// that order. The folder ends in a slash and the file name begins with one: lexically_normal turns
// "/Saves//app_data.dat" into "/Saves/app_data.dat".
SaveSystem::SaveSystem()
    : SAVE_FOLDER(engine::DataDirectory::Path().string() + "/Saves/"),
      _filePath(fs::path(SAVE_FOLDER + SAVE_FILE).lexically_normal()) {
  std::error_code ec;
  fs::create_directories(_filePath.parent_path(), ec);
  // Not fatal: PrepareToWrite tries to create the folder again before each write.
  if (ec) {
    ReportWriteFailure("cannot create the folder " + SAVE_FOLDER + ": " + ec.message());
  }

  if (std::optional<SaveData> loaded = LoadSaveData()) {
    _saveData = std::make_shared<SaveData>(std::move(*loaded));
    if (_rewriteAfterLoad) Write();
  } else {
    // Reached with no file, a damaged one or one that cannot be opened. The write is right for the
    // first two, and Write itself refuses the third.
    _saveData = std::make_shared<SaveData>();
    Write();
  }
}

bool SaveSystem::SaveTheData(SaveData& dataToSaveData) {
  // For the current record only the write is needed. A copy would make another object current and
  // leave the holders of SharedData() with a stale one.
  if (&dataToSaveData != _saveData.get()) {
    _saveData = std::make_shared<SaveData>(dataToSaveData);
  }
  return Write();
}

bool SaveSystem::SaveTheData(std::shared_ptr<SaveData> dataToSaveData) {
  assert(dataToSaveData &&
         "SaveTheData needs a record: pass Data() or std::make_shared<SaveData>()");
  // With NDEBUG the assert is gone; a null is then refused here, because Data() dereferences the
  // record without a check.
  if (!dataToSaveData) return false;
  _saveData = std::move(dataToSaveData);
  return Write();
}

std::optional<SaveData> SaveSystem::LoadSaveData() {
  _rewriteAfterLoad = false;
  engine::CleanTemporaryFiles(_filePath.parent_path(), _filePath.filename().string());

  std::error_code ec;
  // symlink_status looks at the entry itself, so a link with a missing target still counts as
  // present. A permission error goes on to the read, which reports it; taken for "no file", it
  // would let a fresh record be written.
  if (!fs::exists(fs::symlink_status(_filePath, ec)) && ec != std::errc::permission_denied) {
    return std::nullopt;
  }
  std::string error;
  std::optional<std::string> text = engine::ReadFile(_filePath, &error);
  if (!text) {
    // Not damaged, only out of reach: the player's progress may well be in it.
    _fileUnreadable = true;
    engine::Log::Error("save file: " + error +
                       "; playing on with progress kept in memory, and the file is left as it is");
    return std::nullopt;
  }
  nlohmann::json json = engine::ParseJson(*text, &error);
  if (json.is_discarded()) {
    SetAside("is not JSON (" + error + ")");
    return std::nullopt;
  }
  if (!json.is_object()) {
    SetAside("is not a JSON object");
    return std::nullopt;
  }

  // Starts from the defaults, which stay wherever a key is not read. Correction comes second,
  // since a value of the right type can still be out of range: a levelNumber of 0 is read, then
  // raised to 1, and that one correction is enough to ask for a rewrite.
  SaveData data;
  engine::JsonReader reader(json, "save file");
  const int rejected = data.ReadFrom(reader);
  const int corrected = data.CorrectValues();
  if (rejected + corrected > 0) {
    // The rewrite drops what was rejected; keep the file as it was next to it.
    _pendingCopy = std::move(*text);
    _rewriteAfterLoad = true;
  }
  return data;
}

std::optional<LevelSequenceData> SaveSystem::LoadLevelSequence(
    const std::optional<std::string>& levelSequenceFile) {
  if (!levelSequenceFile) {
    engine::Log::Warning(kLevelSequenceNotFound);
    return std::nullopt;
  }
  return LevelSequenceData::FromJsonText(*levelSequenceFile, "level sequence");
}

std::optional<LevelSequenceData> SaveSystem::LoadLevelSequenceFile(
    const fs::path& levelSequenceFile) {
  // A file that cannot be read arrives as an empty optional and takes the "not found" path.
  return LoadLevelSequence(engine::ReadFile(levelSequenceFile));
}

void SaveSystem::SetAside(const std::string& reason) {
  engine::FileResult moved = engine::MoveAside(_filePath);
  if (moved) {
    engine::Log::Warning("save file: " + _filePath.string() + " " + reason + "; moved it to " +
                         moved.path.filename().string() + " and starting a fresh record");
    return;
  }
  // Writing now would destroy the only copy: hold the fresh record in memory and try to
  // move the file again before every write.
  _damagedFileInTheWay = true;
  ReportWriteFailure(_filePath.string() + " " + reason + " and " + moved.error);
}

// Returns an empty text when the file may be written, else the error. Each flag is cleared only
// after its step has succeeded, so a failed step is repeated by the next write and a finished one
// is not.
std::string SaveSystem::PrepareToWrite() {
  std::error_code ec;
  fs::create_directories(_filePath.parent_path(), ec);
  if (ec) return "cannot create the folder " + SAVE_FOLDER + ": " + ec.message();
  if (_damagedFileInTheWay) {
    engine::FileResult moved = engine::MoveAside(_filePath);
    if (!moved) return moved.error;
    engine::Log::Warning("save file: moved the unreadable file to " +
                         moved.path.filename().string());
    _damagedFileInTheWay = false;
  }
  if (_pendingCopy) {
    engine::FileResult copied = engine::CopyAside(_filePath, *_pendingCopy);
    if (!copied) return copied.error + " (keeping the file as it was before rewriting it)";
    engine::Log::Warning("save file: kept the file as it was in " +
                         copied.path.filename().string());
    _pendingCopy.reset();
  }
  return {};
}

bool SaveSystem::Write() {
  if (_fileUnreadable) {
    engine::Log::Debug("save file: not written over the file that cannot be read");
    return false;
  }
  std::string error;
  // An exception, from building the text for example, becomes an ordinary failed write, so the
  // caller gets false and the run goes on.
  try {
    error = PrepareToWrite();
    if (error.empty()) {
      engine::FileResult written = engine::WriteFileAtomically(_filePath, _saveData->ToJsonText());
      if (!written) error = written.error;
    }
  } catch (const std::exception& e) {
    error = std::string("cannot write ") + _filePath.string() + ": " + e.what();
  }
  if (!error.empty()) {
    ReportWriteFailure(error);
    return false;
  }
  if (_writeFailing) engine::Log::Info("save file: written again");
  // Ends the failing stretch, so a later failure is reported in full again.
  _writeFailing = false;
  return true;
}

void SaveSystem::ReportWriteFailure(const std::string& error) {
  // One error line per failing stretch; a data folder that stays unwritable would otherwise
  // add a line at every level end.
  if (_writeFailing) {
    engine::Log::Debug("save file: still failing: " + error);
    return;
  }
  _writeFailing = true;
  const std::string line =
      "save file: " + error + "; progress is kept in memory and saved again with the next change";
  // An unwritable data directory has been reported once for everyone already.
  if (engine::DataDirectory::KnownUnwritable()) {
    engine::Log::Debug(line);
  } else {
    engine::Log::Error(line);
  }
}
