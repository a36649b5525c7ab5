#pragma once
// The runner as the player sees it: a low-poly factory worker in a hard hat and a hi-vis
// vest, leaning into the chain of candles it pushes. Built by code from joined meshes (one
// draw per material), with pivots at the hips and shoulders that RunnerAnimator swings.
#include "platform/GameObject.h"

class RunnerAnimator;

/// Adds the worker under `runner` (which stands on the track at its feet, facing +Z) and its
/// animator, as looks (see CosmeticScope), and hides the runner's box. The look has no
/// colliders: the runner's own box collider stays what the game touches.
RunnerAnimator& BuildRunnerLook(engine::GameObject& runner);
