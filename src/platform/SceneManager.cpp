/*
 * Keeps the table of scenes and the one pending load. Loading here only records a request; no
 * builder is run.
 */
#include "platform/SceneManager.h"

#include "platform/Log.h"

namespace engine {

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
  // Registering an index again replaces its name and builder.
  _scenes[buildIndex] = Definition{std::move(name), std::move(build)};
}

const std::string& SceneManager::SceneName(int buildIndex) const {
  static const std::string none;
  auto it = _scenes.find(buildIndex);
  return it == _scenes.end() ? none : it->second.name;
}

void SceneManager::LoadScene(int buildIndex) {
  auto op = LoadSceneAsync(buildIndex);
  // An immediate load is a background load with no frames left to wait.
  if (op) op->_framesLeft = 0;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
  if (!IsRegistered(buildIndex)) {
    Log::Error("cannot load scene " + std::to_string(buildIndex) + ": it is not registered");
    return nullptr;
  }
  if (_pending) Log::Warning("a scene load replaces one still in progress");
  // The replaced operation stays alive for whoever holds it, but the manager no longer tracks it.
  _pending = std::make_shared<AsyncOperation>();
  _pending->_buildIndex = buildIndex;
  _pending->_framesLeft = _loadFrames;
  return _pending;
}

}  // namespace engine
