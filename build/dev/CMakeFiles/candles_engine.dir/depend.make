# Empty dependencies file for candles_engine.
# This may be replaced when dependencies are built.
