# Empty compiler generated dependencies file for candles.
# This may be replaced when dependencies are built.
