#pragma once
// Scenes are built by code: each build index has a function that creates its objects.
// Loading a scene replaces the game scene at the end of the frame; objects marked to
// survive scene loads stay.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

/// A background scene load. Progress stays at 0.9 while activation is held.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }

 private:
  friend class World;
  friend class SceneManager;
  int _buildIndex = 0;
  int _framesLeft = 0;
  float _progress = 0;
  bool _allowActivation = true;
  bool _done = false;
};

class SceneManager {
 public:
  using Builder = std::function<void()>;

  void Register(int buildIndex, std::string name, Builder build);
  bool IsRegistered(int buildIndex) const { return _scenes.count(buildIndex) != 0; }
  const std::string& SceneName(int buildIndex) const;

  /// Replaces the game scene with `buildIndex` at the end of this frame.
  void LoadScene(int buildIndex);
  /// Starts a background load; the scene replaces the game scene once the load is done and
  /// activation is allowed.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
  int ActiveSceneIndex() const { return _activeScene; }

  /// How many frames a background load takes before it reaches 0.9 (simulated load time).
  void SetLoadFrames(int frames) { _loadFrames = frames; }

 private:
  friend class World;
  struct Definition {
    std::string name;
    Builder build;
  };
  std::unordered_map<int, Definition> _scenes;
  std::shared_ptr<AsyncOperation> _pending;
  int _activeScene = -1;
  int _loadFrames = 2;
};

}  // namespace engine
