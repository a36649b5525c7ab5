#pragma once
// The UI of the process: the enabled root canvases, and the draw list built from them.
// The window backend calls BuildDrawList from its draw hook and draws the list; headless
// runs and tests may build and read it too.
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/ui/UIDrawList.h"

namespace engine {

class Canvas;

class UISystem {
 public:
  static UISystem& Current();

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  /// Root canvases (not under another canvas) of the current world, in drawing order:
  /// rising sorting order, then the order they were enabled. Valid until the next call.
  std::vector<Canvas*>& RootCanvases();

  /// Fills the draw list for a screen of `screenSize` pixels, back to front in hierarchy
  /// order, and returns it.
  const UIDrawList& BuildDrawList(const Vec2& screenSize);
  const UIDrawList& DrawList() const { return _drawList; }

 private:
  struct Entry {
    Ref<Canvas> canvas;
    long long order;
  };
  std::vector<Entry> _canvases;
  std::vector<Canvas*> _roots;
  long long _nextOrder = 0;
  UIDrawList _drawList;
};

}  // namespace engine
