#include "levelend/BusinessController.h"

#include "platform/Transform.h"

std::vector<engine::Vec3> BusinessController::GetCandlePoints(int count) const {
  return std::vector<engine::Vec3>(static_cast<size_t>(count > 0 ? count : 0),
                                   transform().Position());
}
