#pragma once
// Owns the player's record and its file, SAVE_FOLDER + SAVE_FILE under the data directory.
//
// Sharing: the record lives in a std::shared_ptr. Data() is the current record for use
// within a call; anything that keeps the record across frames (level loader, session,
// item manager) keeps SharedData() instead. A full reset makes another object current and
// the holders of the old one keep a valid, if stale, record until they are rebuilt, so no
// holder can ever dangle.
//
// Never loses progress: the file is replaced atomically; a file that cannot be parsed is
// moved aside as "app_data.dat.bad-<time>" before a fresh record is written; a file with
// rejected or corrected values is copied aside the same way before it is rewritten. A
// failed write logs one line, keeps the record in memory and is retried by the next save.
// A file that exists but cannot be opened (no permission) is not damaged: it is reported
// once and never moved or written over, and the run plays on with a record in memory.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "persistence/LevelSequenceData.h"
#include "persistence/SaveData.h"

class SaveSystem {
 public:
  /// Creates the folder, loads the file or writes a fresh record.
  SaveSystem();
  SaveSystem(const SaveSystem&) = delete;
  SaveSystem& operator=(const SaveSystem&) = delete;

  /// The data directory followed by "/Saves/".
  const std::string SAVE_FOLDER;
  static inline const std::string SAVE_FILE = "/app_data.dat";

  /// The current record; the reference is valid until a full reset replaces the record.
  SaveData& Data() { return *_saveData; }
  /// The current record for holders that keep it.
  const std::shared_ptr<SaveData>& SharedData() const { return _saveData; }

  /// Makes `dataToSaveData` the current record (a copy of it, unless it already is the
  /// current record) and writes the file at once. False when the write failed.
  bool SaveTheData(SaveData& dataToSaveData);
  /// Makes that very object the current record (full reset) and writes the file at once.
  bool SaveTheData(std::shared_ptr<SaveData> dataToSaveData);

  /// Parses the save file; nothing when there is none or it had to be moved aside.
  std::optional<SaveData> LoadSaveData();

  /// Parses the shipped level-sequence text; nothing, with "Level Sequence not found", when
  /// no text is given (or the file does not exist), and nothing when it does not parse.
  static std::optional<LevelSequenceData> LoadLevelSequence(
      const std::optional<std::string>& levelSequenceFile);
  static std::optional<LevelSequenceData> LoadLevelSequenceFile(
      const std::filesystem::path& levelSequenceFile);

  /// SAVE_FOLDER + SAVE_FILE as a file-system path.
  const std::filesystem::path& FilePath() const { return _filePath; }

 private:
  void SetAside(const std::string& reason);
  std::string PrepareToWrite();
  bool Write();
  void ReportWriteFailure(const std::string& error);

  std::filesystem::path _filePath;
  std::shared_ptr<SaveData> _saveData;
  bool _writeFailing = false;               // its error line is out; later failures stay quiet
  bool _rewriteAfterLoad = false;           // the loaded file had rejected or corrected values
  bool _damagedFileInTheWay = false;        // must be moved aside before the next write
  bool _fileUnreadable = false;             // exists but cannot be opened: never written over
  std::optional<std::string> _pendingCopy;  // original bytes to keep before the next write
};
