# Empty compiler generated dependencies file for candles_game.
# This may be replaced when dependencies are built.
