file(REMOVE_RECURSE
  "libcandles_game.a"
)
