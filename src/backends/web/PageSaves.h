#pragma once
// Saves that outlive the page. The game writes its files into the page's memory; the folder
// they live in is a mount of the browser's IndexedDB, read in before the game starts
// (page/pre.js). After every atomic write, and when the page is hidden or left, the folder
// is written back to IndexedDB.
namespace web {

class PageSaves {
 public:
  /// The data folder in the page's file system (the IndexedDB mount of page/pre.js).
  static constexpr const char* kFolder = "/saves";

  /// Sets the files layer's after-write hook and the page's hide and leave handlers.
  static void Install();
  /// Writes the folder back to IndexedDB now (a write already under way is followed by one
  /// more, so the last bytes always land).
  static void Persist();
};

}  // namespace web
