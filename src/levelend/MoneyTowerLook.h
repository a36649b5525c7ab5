#pragma once
// The money tower as the player sees it: bundles of banknotes with paper bands, stacked
// crosswise like bricks, a loose pile on top and a few notes fluttering off it. Built by
// code: one banknote picture, one bundle mesh, the stack in identical chunks (one draw for
// all of them).
#include <memory>

#include "platform/GameObject.h"

namespace engine {
class Texture;
}  // namespace engine

/// Dresses `tower` (which the level end raises): the pile stands on its origin and the stack
/// runs `stackHeight` below it, so only the part that has risen above the floor shows.
void BuildMoneyTowerLook(engine::GameObject& tower, float stackHeight);

/// The banknote picture: a note's face above, the edges of a stack of notes below left, the
/// paper band below right.
std::shared_ptr<engine::Texture> BanknoteTexture();
