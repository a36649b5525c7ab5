file(REMOVE_RECURSE
  "libcandles_engine.a"
)
