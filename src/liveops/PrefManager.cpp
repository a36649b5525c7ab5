/*
 * Wraps named preference keys in typed accessors; nothing is cached, so each call goes to the
 * store and a change shows on the next read.
 */
#include "liveops/PrefManager.h"

#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

std::string PrefManager::ActiveTheme() {
  return PlayerPrefs::GetString("ActiveTheme", "normal_theme");
}
void PrefManager::SetActiveTheme(const std::string& name) {
  PlayerPrefs::SetString("ActiveTheme", name);
}
bool PrefManager::IsThemeDevelopmentActive() {
  // A stored 1 is the one value that reads as true; an absent key or a 2 gives false.
  return PlayerPrefs::GetInt("IsThemeDevelopmentActive", 0) == 1;
}
bool PrefManager::IsHalloweenEventEnded() {
  return PlayerPrefs::GetInt("IsHalloweenEventEnded", 0) == 1;
}
void PrefManager::SetIsHalloweenEventEnded(bool ended) {
  PlayerPrefs::SetInt("IsHalloweenEventEnded", ended ? 1 : 0);
}
bool PrefManager::IsChristmasEventEnded() {
  return PlayerPrefs::GetInt("IsChristmasEventEnded", 0) == 1;
}
void PrefManager::SetIsChristmasEventEnded(bool ended) {
  // False is stored as 0, which reads the same as an absent key.
  PlayerPrefs::SetInt("IsChristmasEventEnded", ended ? 1 : 0);
}
bool PrefManager::IsSummerEventActive() {
  return PlayerPrefs::GetInt("IsSummerEventActive", 0) == 1;
}
