#pragma once

/// What one level attempt keeps: the money shown while it runs.
struct SessionData {
  int CoinsCollected = 0;
};
